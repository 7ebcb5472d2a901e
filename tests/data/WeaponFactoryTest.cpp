/*
 * Checks how the weapon catalogue is read and how its first load puts the starting weapons into
 * the saved inventory. The stored flag WasInitializedDefaultWeapons limits that to once per
 * device, even when there are no weapons to give.
 */
#include "data/WeaponFactory.h"
#include "saved/ProgressStore.h"
#include "saved/WeaponInventory.h"
#include "tests/data/CatalogueTestSupport.h"

namespace {

using KestroSavedData::WeaponInventory::Weapons;

class WeaponFactoryTest : public CatalogueTest {};

TEST_F(WeaponFactoryTest, FirstLoadPutsTheStartingWeaponsIntoTheInventoryOnce) {
    WeaponFactory::instance();
    EXPECT_TRUE(Weapons::IsWeaponInInventory(0));
    EXPECT_FALSE(Weapons::IsWeaponInInventory(1));
    EXPECT_TRUE(Weapons::IsWeaponInInventory(2));
    EXPECT_EQ(ProgressStore::GetInt("WasInitializedDefaultWeapons"), 1);

    // Removes a weapon that seeding handed out; it would be back after the restart if seeding ran
    // again.
    Weapons::DeleteWeaponOfInventory(2);
    RestartGame();
    WeaponFactory::instance();
    EXPECT_FALSE(Weapons::IsWeaponInInventory(2));
}

TEST_F(WeaponFactoryTest, CatalogueWithoutWeaponsStillRecordsTheSeeding) {
    nlohmann::json document = Fixture("Data/WeaponFactory");
    // Both lists are emptied together because the names must match the weapons in number.
    document["weaponsData"] = nlohmann::json::array();
    document["weaponNames"] = nlohmann::json::array();
    Serve("Data/WeaponFactory", document);
    EXPECT_TRUE(WeaponFactory::instance().weaponsData.empty());
    EXPECT_EQ(ProgressStore::GetInt("WasInitializedDefaultWeapons"), 1);
}

TEST_F(WeaponFactoryTest, DefaultCatalogueHasTheSingleCategoryDefault) {
    // Constructed directly and not through instance(), so it shows the type's own defaults, not
    // the fixture's values.
    const WeaponFactory catalogue;
    EXPECT_EQ(catalogue.weaponCategories, std::vector<std::string>{"Default"});
    EXPECT_FALSE(catalogue.startWithGunTheFirsTime);
    EXPECT_EQ(catalogue.savingTypeOfBullets,
              WeaponFactory::TypeSave::RestartBulletsOfCurrentGunWhenRestartLevel);
}

TEST_F(WeaponFactoryTest, FixtureRowsAreReadIntoTheirFields) {
    // Row 2 sets many fields to something other than their defaults, such as 0.1 where
    // timeToNextShot falls back to 0, so a skipped field would be noticed.
    const WeaponData& rifle = WeaponFactory::instance().weaponsData.at(2);
    EXPECT_EQ(rifle.weaponGameObject.name, "Rifle");
    EXPECT_EQ(rifle.defaultBulletQuantity, 40);
    EXPECT_FLOAT_EQ(rifle.timeToNextShot, 0.1f);
    EXPECT_EQ(rifle.weaponType, WeaponFactory::WeaponType::Gun);
    EXPECT_EQ(rifle.weaponCategory, 1);
    EXPECT_TRUE(rifle.iUseACustomMovementScript);
    EXPECT_EQ(rifle.movementScript, "HoverMovement");
    EXPECT_FLOAT_EQ(rifle.delayTimeBeforeShotActivation, 0.05f);
    EXPECT_EQ(WeaponFactory::instance().savingTypeOfBullets,
              WeaponFactory::TypeSave::SaveTheQuantityOfBullets);
}

}  // namespace
