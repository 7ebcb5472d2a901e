/*
 * Pins the exact keys and value types under which the saved data services store progress, then
 * their defaults and lookup rules. The key tests write through a service and read through the
 * store's backend, so a key changed in both setter and getter is still caught. The other tests
 * start from an empty store or a few writes and use the services alone. Existing saves are found
 * only by these strings, so a changed key loses the player's progress.
 */
#include <functional>
#include <variant>

#include "data/ClothingFactory.h"
#include "data/KestroEnumerations.h"
#include "data/LevelsManager.h"
#include "data/WeaponFactory.h"
#include "engine/Contract.h"
#include "saved/ProgressStore.h"
#include "tests/data/CatalogueTestSupport.h"

namespace {

using namespace KestroSavedData;
using KestroEnumerations::PowersEnum;

// One service call and what it must leave in the store. The alternative held by the variant, int
// or float, also chooses the getter used to read it back.
struct KeyCase {
    std::function<void()> write;
    const char* key;
    std::variant<int, float> saved;
};

class SavedKeysTest : public CatalogueTest {};

TEST_F(SavedKeysTest, EveryServiceWritesItsExactKeyWithItsType) {
    // The literal's type matters: 1 expects an int and 7.0f a float. Numbers such as 10 and 12
    // show that indexes are written in plain decimal. The three instance() calls are here because
    // loading a catalogue for the first time saves a mark of its own. PutItem(3) saves the item
    // under its category, so the key ends in 0 and the value is 3.
    const KeyCase cases[] = {
        {[] { Levels::SetLevelCleared("World 1 - Level 2", true); }, "World 1 - Level 2", 1},
        {[] { LevelsManager::instance(); }, "levelsInitializedLikeCleared", 1},
        {[] { WeaponFactory::instance(); }, "WasInitializedDefaultWeapons", 1},
        {[] { ClothingFactory::instance(); }, "WasInitializedDefaultItems", 1},
        {[] { Scores::Score::SetBestScoreOfLevel(0, "World 1 - Level 2", 7); },
         "BestScoreOfLevel-World 1 - Level 2-0", 7.0f},
        {[] { Scores::Score::SetBestScoreOfLevel(12, "World 2 - Level 10", 3); },
         "BestScoreOfLevel-World 2 - Level 10-12", 3.0f},
        {[] { Scores::Accumulated::SetAccumulated(12, 30); }, "Accumulated-12", 30.0f},
        {[] { Player::PlayerStats::SetHealth(4.5f); }, "Health", 4.5f},
        {[] { Player::PlayerStats::SetTotalLives(3); }, "TotalLives", 3},
        {[] { Player::PlayerSelection::SetPlayerUnlocked(10); }, "PlayerUnlocked-10", 1},
        {[] { Player::PlayerSelection::SetPlayerSelected(2); }, "PlayerSelected", 2},
        {[] { WeaponInventory::Weapons::SetWeaponToInventory(10); }, "WeaponInInventory10", 1},
        {[] { WeaponInventory::Weapons::SetWeaponThatIsUsing(2); }, "WeaponInUse", 2},
        {[] { WeaponInventory::Bullets::SetBulletsToGun(10, 5); }, "BulletsOfGun10", 5},
        {[] { ClothingInventory::SetItemToInventory(10); }, "ClothingItem-10", 1},
        {[] { ClothingInventory::PutItem(3); }, "ItemPlaced-0", 3},
        {[] { SavePoints::SetSavePointOfScene("Forest-2", 4); }, "Forest-2SavedPoint", 4},
        {[] { SavePoints::SetCurrentTimeOfSavePoint(12.5f); }, "CurrentTimeOfSavePoint", 12.5f},
        {[] { ObjectsInGame::SetObjectObtained("Forest-1-3.5-2-Key"); }, "Forest-1-3.5-2-Key", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        c.write();
        // The backend's getters return an optional, so a missing key compares unequal instead of
        // passing as a default.
        auto& store = ProgressStore::Backend();
        if (std::holds_alternative<int>(c.saved))
            EXPECT_EQ(store.GetInt(c.key), std::get<int>(c.saved));
        else
            EXPECT_EQ(store.GetFloat(c.key), std::get<float>(c.saved));
    }
}

TEST_F(SavedKeysTest, EveryPowerHasItsOwnTimeUpgradeAndUseKeys) {
    // The three keys of a power follow no common pattern and differ from the enumerator's name:
    // FlyingPower uses "PowerToFlyTime" but "AmountOfUsesOfFly". They are therefore listed in full
    // and can't be built from the name.
    struct PowerCase {
        PowersEnum power;
        const char* time;
        const char* upgrades;
        const char* uses;
    };
    const PowerCase cases[] = {
        {PowersEnum::FlyingPower, "PowerToFlyTime", "PowerToFlyTimeUpgrades", "AmountOfUsesOfFly"},
        {PowersEnum::ObjectMagnet, "PowerCoinMagnetTime", "PowerCoinMagnetTimeUpgrades",
         "AmountOfUsesOfCoinMagnet"},
        {PowersEnum::ScoreDuplicator, "CoinsDuplicatorTime", "CoinsDuplicatorTimeUpgrades",
         "AmountOfUsesOfCoinsDuplicator"},
        {PowersEnum::ProtectorShield, "ProtectorShieldTime", "ProtectorShieldTimeUpgrades",
         "AmountOfUsesOfProtectorShield"},
        {PowersEnum::TrapsConverter, "TrapsConverterTime", "TrapsConverterTimeUpgrades",
         "AmountOfUsesOfTrapsConverter"},
        {PowersEnum::KillerShield, "KillerShieldTime", "KillerShieldTimeUpgrades",
         "AmountOfUsesOfKillerShield"},
        {PowersEnum::Jetpack, "JetpackTime", "JetpackTimeUpgrades", "AmountOfUsesOfJetpack"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        // Each power gets an empty store, so nothing written for an earlier one can satisfy its
        // checks.
        engine::InstallStore(engine::MakeMemoryStore());
        Player::PowerStats::UpgradeTimeOfPower(c.power, 100);
        Player::PowerStats::AddQuantityOfPower(c.power, 100);
        auto& store = ProgressStore::Backend();
        // The 100 is added to a catalogue time above zero, hence strictly greater. Uses may start
        // at 0, as for the jetpack, so exactly 100 is allowed there. A missing key becomes 0 and
        // fails.
        EXPECT_GT(store.GetFloat(c.time).value_or(0), 100.0f);
        EXPECT_EQ(store.GetInt(c.upgrades), 1);
        EXPECT_GE(store.GetInt(c.uses).value_or(0), 100);
    }
}

TEST_F(SavedKeysTest, FreshDeviceReadsTheCatalogueDefaults) {
    // Fixture: Gems start at 25, no gun in hand, Pistol has 12 bullets, character 1 by default.
    EXPECT_EQ(Scores::Accumulated::GetAccumulated(0), 0.0f);
    EXPECT_EQ(Scores::Accumulated::GetAccumulated(1), 25.0f);
    // -1 means that no gun is in hand, since 0 is a valid position in the catalogue.
    EXPECT_EQ(WeaponInventory::Weapons::GetWeaponThatIsUsing(), -1);
    EXPECT_EQ(WeaponInventory::Bullets::GetBulletsOfGun(1), 12);
    EXPECT_EQ(Player::PlayerSelection::GetPlayerSelected(), 1);
    EXPECT_FALSE(Player::PlayerSelection::PlayerIsUnlocked(0));
    EXPECT_EQ(ClothingInventory::GetItemPlacedInCategory(2), 0);
    EXPECT_EQ(Scores::Score::GetBestScoreOfLevel(0, "World 1 - Level 1"), 0.0f);
    EXPECT_EQ(Scores::Score::GetScoreOfLevel(0), 0.0f);
    // A scene without a save point reads as number 0, so ExistSavePointOfScene is the call that
    // tells whether there is one.
    EXPECT_EQ(SavePoints::GetSavePointNumberOfScene("Forest-1"), 0);
    EXPECT_FALSE(SavePoints::ExistSavePointOfScene("Forest-1"));
    EXPECT_EQ(SavePoints::GetLastTimeOfSavePoint(), 0.0f);
    EXPECT_FALSE(ObjectsInGame::IsThisObjectObtainedBefore("Forest-1-3.5-2-Key"));
    // These two come from the static defaults of PlayerStats, which other tests set, so they must
    // be back at zero when this test starts.
    EXPECT_EQ(Player::PlayerStats::GetHealth(), 0.0f);
    EXPECT_EQ(Player::PlayerStats::GetTotalLives(), 0);
}

TEST_F(SavedKeysTest, CatalogueWithAStartingGunPutsItInHand) {
    // Only one field differs from the fixture, so the step from -1 in the test above to gun 1
    // comes from that field alone. Its odd spelling is the key the catalogue is read by.
    nlohmann::json document = Fixture("Data/WeaponFactory");
    document["startWithGunTheFirsTime"] = true;
    Serve("Data/WeaponFactory", document);
    EXPECT_EQ(WeaponInventory::Weapons::GetWeaponThatIsUsing(), 1);
}

TEST_F(SavedKeysTest, CataloguePositionsTheCatalogueLacksAreContractViolations) {
    // Reading bullets needs the catalogue for the default, so the position must exist there.
    // Writing doesn't: the key test above saves bullets for gun 10.
    EXPECT_THROW(WeaponInventory::Bullets::GetBulletsOfGun(3), engine::ContractViolation);
    EXPECT_THROW(WeaponInventory::Bullets::GetBulletsOfGun(-1), engine::ContractViolation);
    EXPECT_THROW(ClothingInventory::PutItem(4), engine::ContractViolation);
    // This is the lowest int, written as a subtraction because 2147483648 doesn't fit an int and
    // its negation would have a wider type.
    EXPECT_THROW(ClothingInventory::PutItem(-2147483647 - 1), engine::ContractViolation);
    // The fixture has score types 0 and 1, so 2 is the first one past the end.
    EXPECT_THROW(Scores::Accumulated::GetAccumulated(2), engine::ContractViolation);
}

TEST_F(SavedKeysTest, InventoriesAnswerByPresenceOfTheKey) {
    WeaponInventory::Weapons::SetWeaponToInventory(1);
    EXPECT_TRUE(WeaponInventory::Weapons::IsWeaponInInventory(1));
    // Taking a weapon away has to remove its key. Saving 0 would leave it owned, as the clothing
    // check below shows for its own key.
    WeaponInventory::Weapons::DeleteWeaponOfInventory(1);
    EXPECT_FALSE(WeaponInventory::Weapons::IsWeaponInInventory(1));

    ProgressStore::SetInt("ClothingItem-2", 0);  // present with any value counts as owned
    EXPECT_TRUE(ClothingInventory::IsItemInInventory(2));
}

TEST_F(SavedKeysTest, SavePointsArePerSceneButTheirTimeIsShared) {
    SavePoints::SetSavePointOfScene("Forest-1", 2);
    SavePoints::SetSavePointOfScene("Cave-1", 5);
    SavePoints::SetCurrentTimeOfSavePoint(30);
    // There is one time for all scenes, so 41.5 replaces 30 even though two scenes have save
    // points.
    SavePoints::SetCurrentTimeOfSavePoint(41.5f);
    EXPECT_EQ(SavePoints::GetSavePointNumberOfScene("Forest-1"), 2);
    EXPECT_EQ(SavePoints::GetSavePointNumberOfScene("Cave-1"), 5);
    EXPECT_EQ(SavePoints::GetLastTimeOfSavePoint(), 41.5f);

    SavePoints::DeleteSavePointOfScene("Forest-1");
    // The second call finds no key and must do nothing, leaving the other scene's save point in
    // place.
    SavePoints::DeleteSavePointOfScene("Forest-1");
    EXPECT_FALSE(SavePoints::ExistSavePointOfScene("Forest-1"));
    EXPECT_TRUE(SavePoints::ExistSavePointOfScene("Cave-1"));
}

TEST_F(SavedKeysTest, LevelScoresLiveInTheProcessOnly) {
    Scores::Score::SetScoreOfLevel(1, 8);
    Scores::Score::SetScoreOfLevel(1, 9);
    EXPECT_EQ(Scores::Score::GetScoreOfLevel(1), 9.0f);
    // Setting a score again replaces it: 9 stands, not 17, and the map has one entry. The size
    // also relies on the map being empty when the test starts.
    EXPECT_EQ(Scores::Score::scoresInLevel.size(), 1u);
}

TEST_F(SavedKeysTest, TotalBestScoreOfAWorldSumsItsRealLevels) {
    Scores::Score::SetBestScoreOfLevel(0, "World 1 - Level 0", 1000);  // placeholder: not counted
    Scores::Score::SetBestScoreOfLevel(0, "World 1 - Level 1", 10);
    Scores::Score::SetBestScoreOfLevel(0, "World 1 - Level 3", 5);
    Scores::Score::SetBestScoreOfLevel(1, "World 1 - Level 2", 7);   // another score type
    Scores::Score::SetBestScoreOfLevel(0, "World 2 - Level 1", 20);  // another world
    // Only type 0 on the real levels of World 1 counts: 10 + 5 = 15. Each of the other three
    // writes would change the sum if its filter failed.
    EXPECT_EQ(Scores::Score::GetTotalBestScoreOfWorld(1, 0), 15.0f);
    EXPECT_THROW(Scores::Score::GetTotalBestScoreOfWorld(3, 0), engine::ContractViolation);
}

}  // namespace
