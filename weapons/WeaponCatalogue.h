#pragma once
#include <string_view>

#include "data/WeaponFactory.h"

/// Checked reads of the weapon catalogue and of the saved weapon inventory. Weapon positions
/// come from saved progress and from level data, either of which may be wrong: a bad position
/// reads as no weapon instead of stopping the hook that asked.
namespace WeaponCatalogue {

/// The weapon at `index`, or null when the catalogue has none there.
const WeaponData* Weapon(int index);
/// The bullet kind the gun fires, or null (a melee weapon, or a bad bulletToShoot).
const BulletData* BulletOf(const WeaponData& weapon);
bool WeaponExists(int index);
/// The saved weapon in use; a position the catalogue lacks logs a warning and reads as -1.
int WeaponInUse();
/// The saved bullets of a weapon the catalogue has (0 for one it lacks).
int BulletCount(int gun);
/// Writes a weapon's bullets, never below 0; nothing for a weapon the catalogue lacks.
void SetBullets(int gun, int count);
void AddBullets(int gun, int count);
/// Owned, or free: the catalogue's starting gun when the game starts with one.
bool WeaponIsOwnedOrFree(int index);
/// Logs an error naming the component, its object and the field with the bad position and says
/// false, unless the catalogue has that weapon.
bool CheckWeaponIndex(int index, std::string_view component, std::string_view object, std::string_view field);

}  // namespace WeaponCatalogue
