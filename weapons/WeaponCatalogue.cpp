/*
 * Turns weapon positions into catalogue entries and puts the saved inventory behind the same
 * check. Weapon holds the one bounds test for weapon positions, and the other functions that take
 * a position go through it, so a bad one ends as null, false, 0 or a write that does not happen.
 * AddBullets is built from BulletCount and SetBullets, so their rules hold for it too.
 */
#include "weapons/WeaponCatalogue.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "saved/WeaponInventory.h"

using KestroSavedData::WeaponInventory::Bullets;
using KestroSavedData::WeaponInventory::Weapons;

namespace WeaponCatalogue {

const WeaponData* Weapon(int index) {
    const auto& weapons = WeaponFactory::instance().weaponsData;
    // The sign is tested before the cast, because a negative int becomes a huge size_t.
    if (index < 0 || static_cast<size_t>(index) >= weapons.size()) return nullptr;
    return &weapons[static_cast<size_t>(index)];
}

bool WeaponExists(int index) { return Weapon(index) != nullptr; }

const BulletData* BulletOf(const WeaponData& weapon) {
    if (weapon.weaponType != WeaponFactory::WeaponType::Gun) return nullptr;
    const auto& bullets = WeaponFactory::instance().bulletData;
    if (weapon.bulletToShoot < 0 || static_cast<size_t>(weapon.bulletToShoot) >= bullets.size())
        return nullptr;
    return &bullets[static_cast<size_t>(weapon.bulletToShoot)];
}

int WeaponInUse() {
    const int saved = Weapons::GetWeaponThatIsUsing();
    // A saved -1 means no weapon and passes without a warning.
    if (saved == -1 || WeaponExists(saved)) return saved;
    engine::Log::Warning("saved progress: \"WeaponInUse\" is " + std::to_string(saved) +
                         ", which is not a weapon of the catalogue; no weapon is in hand");
    return -1;
}

int BulletCount(int gun) { return WeaponExists(gun) ? std::max(0, Bullets::GetBulletsOfGun(gun)) : 0; }

void SetBullets(int gun, int count) {
    if (WeaponExists(gun)) Bullets::SetBulletsToGun(gun, std::max(0, count));
}

void AddBullets(int gun, int count) {
    // Summed in 64 bits so that int cannot overflow: 2147483647 held plus 10 is cut back to
    // 2147483647, and 5 held plus -8 gives 0.
    const long long sum = static_cast<long long>(BulletCount(gun)) + count;
    SetBullets(gun, static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max())));
}

bool WeaponIsOwnedOrFree(int index) {
    if (!WeaponExists(index)) return false;
    const WeaponFactory& catalogue = WeaponFactory::instance();
    // The starting gun needs no inventory entry, but counts only while startWithGunTheFirsTime is
    // set.
    return Weapons::IsWeaponInInventory(index) ||
           (catalogue.startWithGunTheFirsTime && catalogue.gunToStartByFirstTime == index);
}

bool CheckWeaponIndex(int index, std::string_view component, std::string_view object,
                      std::string_view field) {
    if (WeaponExists(index)) return true;
    engine::Log::Error(std::string(component) + " on \"" + std::string(object) + "\": " + std::string(field) +
                       " " + std::to_string(index) + " is not a weapon of the catalogue");
    return false;
}

}  // namespace WeaponCatalogue
