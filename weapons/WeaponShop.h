#pragma once

/// What the weapon shop's buttons share: putting a weapon into the player's hand and redrawing
/// every weapon box and weapon display of the scene.
namespace WeaponShop {

/// Saves `weapon` as the weapon in use and puts it into the hand of every weapon user of the
/// scene that belongs to the player (tagged "Player" or carrying the Player component).
void PutIntoThePlayersHands(int weapon);
/// Every WeaponBox and ShowUnlockedWeapons of the scene redraws.
void RefreshWeaponDisplays();

}  // namespace WeaponShop
