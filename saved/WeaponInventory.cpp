/*
 * Saves which weapons are owned, which one is in hand and how many bullets each gun has. Ownership
 * is the presence of a weapon's key, while the other two are saved numbers whose defaults come
 * from WeaponFactory at each read and are not written back.
 */
#include "saved/WeaponInventory.h"

#include <string>

#include "data/WeaponFactory.h"
#include "engine/Contract.h"
#include "saved/ProgressStore.h"

namespace KestroSavedData::WeaponInventory {
namespace {
std::string InventoryKey(int weaponNumber) { return "WeaponInInventory" + std::to_string(weaponNumber); }
std::string BulletsKey(int gunNumber) { return "BulletsOfGun" + std::to_string(gunNumber); }
}  // namespace

// The 1 is not read back: IsWeaponInInventory tests only that the key exists, so saving 0 would
// still mean owned. Taking a weapon away needs DeleteWeaponOfInventory.
void Weapons::SetWeaponToInventory(int weaponNumber) { ProgressStore::SetInt(InventoryKey(weaponNumber), 1); }

bool Weapons::IsWeaponInInventory(int weaponNumber) {
    return ProgressStore::HasKey(InventoryKey(weaponNumber));
}

void Weapons::DeleteWeaponOfInventory(int weaponNumber) {
    ProgressStore::DeleteKey(InventoryKey(weaponNumber));
}

void Weapons::SetWeaponThatIsUsing(int weaponNumber) { ProgressStore::SetInt("WeaponInUse", weaponNumber); }

int Weapons::GetWeaponThatIsUsing() {
    const WeaponFactory& catalogue = WeaponFactory::instance();
    // This default counts only while no weapon is saved. A saved -1 is a value like any other, so
    // an emptied hand is not given the starting gun again.
    int defaultWeapon = catalogue.startWithGunTheFirsTime ? catalogue.gunToStartByFirstTime : -1;
    return ProgressStore::GetInt("WeaponInUse", defaultWeapon);
}

void Bullets::SetBulletsToGun(int gunNumber, int newValue) {
    ProgressStore::SetInt(BulletsKey(gunNumber), newValue);
}

int Bullets::GetBulletsOfGun(int gunNumber) {
    const auto& weapons = WeaponFactory::instance().weaponsData;
    int defaultQuantity = engine::At(weapons, gunNumber, "weapon index").defaultBulletQuantity;
    return ProgressStore::GetInt(BulletsKey(gunNumber), defaultQuantity);
}

}  // namespace KestroSavedData::WeaponInventory
