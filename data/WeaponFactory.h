#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>
#include "data/CatalogueInstance.h"

#include "engine/Template.h"

/// One bullet kind.
struct BulletData {
    enum class Type : int { NormalBullet = 0, Grenade = 1 };
    /// When a grenade's countdown starts.
    enum class ActivationMode : int { WhenCollides = 0, WhenItIsInstantiated = 1 };

    engine::TemplateRef bulletGameObject;
    engine::TemplateRef collisionEffectGameObject;
    float bulletVelocity = 0;
    float maxDistance = 0;
    Type bulletType = Type::NormalBullet;
    /// A grenade's fuse, seconds of game time.
    float countdownToActivateGranade = 0;
    engine::TemplateRef explosionOfGrenadeGameObject;
    ActivationMode activationMode = ActivationMode::WhenCollides;

    static constexpr std::array<std::string_view, 2> kTypeNames = {"NormalBullet", "Grenade"};
    static constexpr std::array<std::string_view, 2> kActivationModeNames = {"WhenCollides",
                                                                             "WhenItIsInstantiated"};
};

/// The weapons and bullets of the game, addressed by position.
class WeaponFactory {
  public:
    enum class WeaponType : int { Gun = 0, MeleeWeapon = 1 };
    /// How bullet counts survive restarts.
    enum class TypeSave : int {
        RestartBulletsOfCurrentGunWhenRestartLevel = 0,
        RestartBulletsOfAllGunsWhenRestartLevel = 1,
        SaveTheQuantityOfBullets = 2,
    };
    static constexpr std::array<std::string_view, 2> kWeaponTypeNames = {"Gun", "MeleeWeapon"};
    static constexpr std::array<std::string_view, 3> kTypeSaveNames = {
        "RestartBulletsOfCurrentGunWhenRestartLevel", "RestartBulletsOfAllGunsWhenRestartLevel",
        "SaveTheQuantityOfBullets"};

    /// One weapon. Times are seconds of game time.
    struct WeaponData {
        engine::TemplateRef weaponGameObject;
        engine::TemplateRef shootingEffectGameObject;
        int defaultBulletQuantity = 0;
        bool infiniteBullets = false;
        float timeToNextShot = 0;
        /// Index into bulletData of the bullet this gun fires.
        int bulletToShoot = 0;
        bool startInWeaponInventory = false;
        WeaponType weaponType = WeaponType::Gun;
        float attackDuration = 0;
        /// Index into weaponCategories.
        int weaponCategory = 0;
        bool stopMovementWhenAttack = false;
        bool iUseACustomMovementScript = false;
        std::string movementScript;
        float stoppingTime = 0;
        float delayTimeBeforeAttack = 0;
        float delayTimeBeforeShotActivation = 0;
    };

    std::vector<std::string> weaponCategories{"Default"};
    std::vector<BulletData> bulletData;
    std::vector<WeaponData> weaponsData;
    /// Display names parallel to bulletData.
    std::vector<std::string> bulletNames;
    /// Display names parallel to weaponsData; its length is the number of weapons.
    std::vector<std::string> weaponNames;
    /// Weapon in the player's hand when no weapon in use has been saved yet.
    int gunToStartByFirstTime = 0;
    bool startWithGunTheFirsTime = false;
    TypeSave savingTypeOfBullets = TypeSave::RestartBulletsOfCurrentGunWhenRestartLevel;

    static constexpr std::string_view kResourcePath = "Data/WeaponFactory";
    /// The file was there and read without a single mistake; a catalogue with mistakes does not
    /// spend the once-per-device seeding of saved progress.
    bool loadedCleanly = false;

    /// The catalogue, loaded on first use; the first load on a device puts the
    /// startInWeaponInventory weapons into the inventory.
    static const WeaponFactory& instance();
    static WeaponFactory Load();
    static void ResetForTests() { CatalogueInstance<WeaponFactory>::Reset(); }
};

using WeaponData = WeaponFactory::WeaponData;
