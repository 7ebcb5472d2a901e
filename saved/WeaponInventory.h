#pragma once

namespace KestroSavedData::WeaponInventory {

/// Owned weapons and the weapon in hand; weaponNumber is a position in
/// WeaponFactory::weaponsData. The saved weapon in use may be corrupt: index the weapon
/// list with checked access.
struct Weapons {
    static void SetWeaponToInventory(int weaponNumber);
    static bool IsWeaponInInventory(int weaponNumber);
    static void DeleteWeaponOfInventory(int weaponNumber);
    static void SetWeaponThatIsUsing(int weaponNumber);
    /// -1: no weapon in hand. Defaults to gunToStartByFirstTime when the catalogue starts
    /// with a gun.
    static int GetWeaponThatIsUsing();
};

/// Bullets of each gun.
struct Bullets {
    static void SetBulletsToGun(int gunNumber, int newValue);
    /// Defaults to the weapon's defaultBulletQuantity; a weapon the catalogue lacks is a
    /// contract violation.
    static int GetBulletsOfGun(int gunNumber);
};

}  // namespace KestroSavedData::WeaponInventory
