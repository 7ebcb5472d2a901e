/*
 * Hands out the weapons and bullets lying in the level when the player or a ridden mount touches
 * them. Both components take the same path: filter the contact, choose the weapon, write the
 * result to the saved inventory, then destroy their own object. The removal does not depend on the
 * outcome, so a pick-up with a bad weapon position gives nothing and still disappears.
 */
#include "weapons/WeaponPickUps.h"

#include <algorithm>

#include "engine/Engine.h"
#include "life/PlayerContact.h"
#include "player/Player.h"
#include "player/PlayerStates.h"
#include "saved/WeaponInventory.h"
#include "weapons/UseWeapon.h"
#include "weapons/WeaponCatalogue.h"

using KestroSavedData::WeaponInventory::Weapons;

KESTRO_REGISTER(ObtainWeapon_OnTrigger)
KESTRO_REGISTER(ObtainBullets_OnTrigger)

namespace {
void RemovePickUp(engine::Component& pickUp) { engine::Engine::Current().Destroy(&pickUp.gameObject()); }
}  // namespace

void ObtainWeapon_OnTrigger::Describe(engine::Fields<ObtainWeapon_OnTrigger>& f) {
    using P = ObtainWeapon_OnTrigger;
    f(KESTRO_FIELD(P, gunToObtain))(KESTRO_FIELD(P, saveInWeaponInventory))(KESTRO_FIELD(P, placeToPlayer))(
        KESTRO_FIELD(P, useOnlyForThisLevel))(KESTRO_FIELD(P, addBulletsIfItHaveTheGun))(
        KESTRO_FIELD(P, restartBulletsIfItHaveTheGun));
}

void ObtainWeapon_OnTrigger::onTriggerEnter(const engine::Collision& other) {
    if (!PlayerContact::IsPlayerOrRiddenMount(other)) return;
    Grant();
    RemovePickUp(*this);
}

void ObtainWeapon_OnTrigger::Grant() {
    // Runs before the position check, so the attack states are lowered even when gunToObtain is
    // bad.
    PlayerStates::SetStateValueForAllAttackCategories(false);
    const int gun = gunToObtain;
    if (!WeaponCatalogue::CheckWeaponIndex(gun, kTypeName, name(), "gunToObtain")) return;
    // Must come before the writes below: once the weapon is saved to the inventory or as the one
    // in use, a new weapon would look already held.
    if (Weapons::IsWeaponInInventory(gun) || WeaponCatalogue::WeaponInUse() == gun) {
        const int full = WeaponCatalogue::Weapon(gun)->defaultBulletQuantity;
        if (addBulletsIfItHaveTheGun) WeaponCatalogue::AddBullets(gun, full);
        // Comes last, so it wins when both flags are set: with 30 held and a default of 50, the
        // line above makes 80 and this one writes 50.
        if (restartBulletsIfItHaveTheGun) WeaponCatalogue::SetBullets(gun, full);
    }
    if (saveInWeaponInventory) Weapons::SetWeaponToInventory(gun);
    // An empty hand still takes the weapon: that is how a new player gets a first one.
    if (UseWeapon* hand = Player::playerWeapon.get(); hand && placeToPlayer) hand->ChangeWeapon(gun);
    if (!useOnlyForThisLevel) Weapons::SetWeaponThatIsUsing(gun);
}

void ObtainBullets_OnTrigger::Describe(engine::Fields<ObtainBullets_OnTrigger>& f) {
    using P = ObtainBullets_OnTrigger;
    f(KESTRO_FIELD(P, bulletsToGunThatIsUsing))(KESTRO_FIELD(P, weaponExceptions))(
        KESTRO_FIELD(P, gunIfException))(KESTRO_FIELD(P, giveBulletsToSpecificGun))(
        KESTRO_FIELD(P, specificGun))(KESTRO_FIELD(P, bulletsQuantity));
}

void ObtainBullets_OnTrigger::AddBulletsToGun(int gunNumber) {
    WeaponCatalogue::AddBullets(gunNumber, bulletsQuantity);
}

int ObtainBullets_OnTrigger::ReceivingWeapon() const {
    if (bulletsToGunThatIsUsing) {
        const int inUse = WeaponCatalogue::WeaponInUse();
        const bool excepted =
            std::find(weaponExceptions.begin(), weaponExceptions.end(), inUse) != weaponExceptions.end();
        // With weapon 3 in use and 3 among the exceptions the result is gunIfException; with
        // weapon 2 in use and not listed it is 2.
        return excepted || inUse == -1 ? gunIfException : inUse;
    }
    return giveBulletsToSpecificGun ? specificGun : -1;
}

void ObtainBullets_OnTrigger::onTriggerEnter(const engine::Collision& other) {
    if (!PlayerContact::IsPlayerOrRiddenMount(other)) return;
    const int gun = ReceivingWeapon();
    // WeaponInUse returns only -1 or a weapon the catalogue has, so in that mode a bad position
    // can come only from gunIfException.
    const char* field = bulletsToGunThatIsUsing ? "gunIfException" : "specificGun";
    if (gun != -1 && WeaponCatalogue::CheckWeaponIndex(gun, kTypeName, name(), field)) AddBulletsToGun(gun);
    // Follows the write, so that the hand's display can pick up the new count.
    if (UseWeapon* hand = Player::playerWeapon.get()) hand->RefreshUIWeapon();
    RemovePickUp(*this);
}
