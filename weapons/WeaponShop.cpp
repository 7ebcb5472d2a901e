/*
 * Searches the whole scene to put a weapon into the player's hand and to redraw the weapon
 * displays. The two steps are separate calls, and the redraw belongs after the change because the
 * displays read the saved state.
 */
#include "weapons/WeaponShop.h"

#include "engine/Engine.h"
#include "player/Player.h"
#include "saved/WeaponInventory.h"
#include "weapons/UseWeapon.h"
#include "weapons/WeaponDisplays.h"

namespace WeaponShop {

void PutIntoThePlayersHands(int weapon) {
    // Saved even if no weapon user below belongs to the player.
    KestroSavedData::WeaponInventory::Weapons::SetWeaponThatIsUsing(weapon);
    for (UseWeapon* user : engine::Engine::Current().FindObjectsOfType<UseWeapon>()) {
        engine::GameObject& owner = user->gameObject();
        if (owner.compareTag("Player") || owner.GetComponent<Player>()) user->ChangeWeapon(weapon);
    }
}

void RefreshWeaponDisplays() {
    engine::Engine& engine = engine::Engine::Current();
    for (WeaponBox* box : engine.FindObjectsOfType<WeaponBox>()) box->RefreshSelection();
    for (ShowUnlockedWeapons* display : engine.FindObjectsOfType<ShowUnlockedWeapons>()) display->Refresh();
}

}  // namespace WeaponShop
