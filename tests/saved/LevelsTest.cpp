/*
 * Checks the Levels service, which joins two sources: the catalogue, giving worlds, levels and
 * scene names, and ProgressStore, holding the cleared marks under each level's identification. The
 * tests go from names, counts and menu lists through lookups in both directions to the saved marks
 * and the search for the next level. Worlds and levels count from 1 because index 0 of each list
 * is a placeholder. Lookups by an unknown name answer with "" or 0, while a world number or menu
 * number out of range is a contract violation.
 */
#include "engine/Contract.h"
#include "engine/Log.h"
#include "saved/Levels.h"
#include "saved/ProgressStore.h"
#include "tests/data/CatalogueTestSupport.h"
#include "tests/support/TempContent.h"

namespace {

using KestroSavedData::Levels;
using Strings = std::vector<std::string>;

// Fixture catalogue: [placeholder, World 1 with levels Forest-1..3 (level 3 and the
// placeholder startUnlocked), World 2 with Cave-1 and Forest-2 again].
class LevelsTest : public CatalogueTest {
  protected:
    // Marks the levels through Levels itself, so the tests depend on no key format here. The marks
    // stay in the store and add up over several calls within a test.
    static void ClearAll(const Strings& identifications) {
        for (const auto& id : identifications) Levels::SetLevelCleared(id, true);
    }
};

TEST_F(LevelsTest, IdentificationIsWorldAndLevelNumberInDecimal) {
    EXPECT_EQ(Levels::ConvertToLevelIdentification(2, 10), "World 2 - Level 10");
    EXPECT_EQ(Levels::ConvertToLevelIdentification(1, 2), "World 1 - Level 2");
}

TEST_F(LevelsTest, CountsAndMenuListsSkipThePlaceholders) {
    // The world count includes the placeholder at index 0, and the four levels of World 1 include
    // its own. The total counts real levels only: 3 + 2 = 5.
    EXPECT_EQ(Levels::GetNumberOfWorlds(), 3);
    EXPECT_EQ(Levels::GetNumberOfLevelsOfWorld(1), 4);
    EXPECT_EQ(Levels::GetNumberOfLevels(), 5);
    EXPECT_EQ(Levels::GetListOfWorlds(), (Strings{"Select a world", "World 1", "World 2"}));
    EXPECT_EQ(Levels::GetListOfLevelIdentifications(),
              (Strings{"Select a level", "World 1 - Level 1", "World 1 - Level 2", "World 1 - Level 3",
                       "World 2 - Level 1", "World 2 - Level 2"}));
    // Entry 0 of the menu list is the prompt, and real levels are numbered across the worlds:
    // World 1 takes 1 to 3, so number 4 is the first level of World 2.
    EXPECT_EQ(Levels::GetLevelIdentificationOfNumberOfList(0), "Select a level");
    EXPECT_EQ(Levels::GetLevelIdentificationOfNumberOfList(4), "World 2 - Level 1");
    EXPECT_EQ(Levels::GetSceneNameOfNumberOfList(4), "Cave-1");
    // The scene lookup answers "" for the prompt and also for 6, one past the last entry. The
    // identification lookup throws for that same 6, as the next test shows.
    EXPECT_EQ(Levels::GetSceneNameOfNumberOfList(0), "");
    EXPECT_EQ(Levels::GetSceneNameOfNumberOfList(6), "");
}

TEST_F(LevelsTest, ListNumberOutsideTheMenuListLogsAndFails) {
    const char* message =
        "Error: Some script is trying to access to a level that does not exist. Please reset the saved data "
        "or add "
        "the level that was recently deleted from the Levels Manager.";
    // The list holds the prompt and five levels, so 6 is the first number past its end. The log
    // capture is made anew in each round, so every bad number has to log the message itself.
    for (int listNumber : {6, 99, -1}) {
        engine::LogCapture log;
        EXPECT_THROW(Levels::GetLevelIdentificationOfNumberOfList(listNumber), engine::ContractViolation);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, message)) << listNumber;
    }
}

TEST_F(LevelsTest, WorldNumberOutsideTheWorldListIsAContractViolation) {
    // Three worlds, placeholder included, make 0 to 2 the valid range, so 3 tests the upper edge
    // and -1 the lower.
    EXPECT_THROW(Levels::GetNumberOfLevelsOfWorld(3), engine::ContractViolation);
    EXPECT_THROW(Levels::GetNumberOfLevelsClearedOfWorld(-1), engine::ContractViolation);
    EXPECT_THROW(Levels::DisableAllLevelsClearedOfAWorld(3), engine::ContractViolation);
}

TEST_F(LevelsTest, SceneConversionsAnswerForTheFirstLevelInPlayOrder) {
    // Forest-2 is level 2 of both worlds. World 1 comes first in play order, so the lookup by
    // scene never answers with World 2.
    EXPECT_EQ(Levels::SceneNameToWorldNumber("Forest-2"), 1);
    EXPECT_EQ(Levels::GetLevelNumberOfSceneName("Forest-2"), 2);
    EXPECT_EQ(Levels::GetLevelIdentificationOfSceneName("Forest-2"), "World 1 - Level 2");
    EXPECT_EQ(Levels::GetLevelIdentificationOfSceneName("Cave-1"), "World 2 - Level 1");
    // The placeholders' empty scene name is no level, nor is a menu scene.
    EXPECT_EQ(Levels::GetLevelIdentificationOfSceneName(""), "");
    EXPECT_EQ(Levels::GetLevelIdentificationOfSceneName("Start"), "");
    EXPECT_EQ(Levels::SceneNameToWorldNumber("Start"), 0);
    EXPECT_EQ(Levels::GetLevelNumberOfSceneName("Start"), 0);
}

// Going by identification keeps the two Forest-2 entries apart, which the scene name can't do.
TEST_F(LevelsTest, IdentificationConversionsFindOnlyLevelsOfTheCatalogue) {
    EXPECT_EQ(Levels::GetSceneNameOfLevelIdentification("World 2 - Level 2"), "Forest-2");
    EXPECT_EQ(Levels::LevelIdentificationToWorldNumber("World 2 - Level 2"), 2);
    // Level 0 exists in the catalogue as a placeholder but has no scene. World 3 is past the end,
    // and the lower case name shows that the match is exact.
    EXPECT_EQ(Levels::GetSceneNameOfLevelIdentification("World 1 - Level 0"), "");
    EXPECT_EQ(Levels::LevelIdentificationToWorldNumber("World 3 - Level 1"), 0);
    EXPECT_EQ(Levels::LevelIdentificationToWorldNumber("world 1 - level 1"), 0);
}

// The same scene has to get a new identification once the catalogue changes, so an answer or a
// pointer kept from the first lookup would show up here.
TEST_F(LevelsTest, TheCurrentLevelIsFoundAgainInAReloadedCatalogue) {
    testsupport::TempContent content;
    content.WriteScene("Forest-2", R"({"objects": []})");
    ASSERT_TRUE(StartEngine("Forest-2"));
    EXPECT_EQ(Levels::CurrentLevelIdentification(), "World 1 - Level 2");
    // This catalogue has a single real level, so Forest-2 moves from level 2 of World 1 to level
    // 1. Its index is counted after the placeholder.
    Serve("Data/LevelsManager",
          std::string(R"({"world": [{"level": [{"startUnlocked": false, "sceneName": ""}]},
        {"level": [{"startUnlocked": true, "sceneName": ""}, {"startUnlocked": false, "sceneName": "Forest-2"}]}]})"));
    LevelsManager::ResetForTests();  // the new copy may take the old one's place in memory
    EXPECT_EQ(Levels::CurrentLevelIdentification(), "World 1 - Level 1");
}

TEST_F(LevelsTest, ClearedMeansASavedOne) {
    EXPECT_FALSE(Levels::IsLevelCleared("World 2 - Level 1"));
    // Only a saved 1 means cleared. A 2 counts as not cleared, although it isn't zero.
    ProgressStore::SetInt("World 2 - Level 1", 2);
    EXPECT_FALSE(Levels::IsLevelCleared("World 2 - Level 1"));
    Levels::SetLevelCleared("World 2 - Level 1", true);
    EXPECT_EQ(ProgressStore::GetInt("World 2 - Level 1"), 1);
    Levels::SetLevelCleared("World 2 - Level 1", false);
    // The default of -1 tells a saved 0 from a missing key: taking the mark away writes 0 and
    // keeps the key.
    EXPECT_EQ(ProgressStore::GetInt("World 2 - Level 1", -1), 0);
}

TEST_F(LevelsTest, NextLevelIsTheFirstOneNotClearedInPlayOrder) {
    // The first load marked World 1 - Level 3 cleared (startUnlocked).
    EXPECT_EQ(Levels::GetLevelIdentificationOfNextLevel(), "World 1 - Level 1");
    // With level 3 already marked by the load, this completes World 1 and the search moves on to
    // World 2. The cleared count of 3 is these two plus that one.
    ClearAll({"World 1 - Level 1", "World 1 - Level 2"});
    EXPECT_EQ(Levels::GetLevelIdentificationOfNextLevel(), "World 2 - Level 1");
    EXPECT_EQ(Levels::GetSceneNameOfNextLevel(), "Cave-1");
    EXPECT_EQ(Levels::GetCurrentWorldNumber(), 2);
    EXPECT_EQ(Levels::GetNumberOfLevelsClearedOfWorld(1), 3);
    EXPECT_EQ(Levels::GetTotalOfLevelsCleared(), 3);

    // Nothing is left to play now, so the next level and its scene are "" and the current world is
    // 0, which callers must be ready for.
    ClearAll({"World 2 - Level 1", "World 2 - Level 2"});
    EXPECT_EQ(Levels::GetLevelIdentificationOfNextLevel(), "");
    EXPECT_EQ(Levels::GetSceneNameOfNextLevel(), "");
    EXPECT_EQ(Levels::GetCurrentWorldNumber(), 0);
    EXPECT_EQ(Levels::GetTotalOfLevelsCleared(), 5);
}

TEST_F(LevelsTest, DisablingClearedLevelsKeepsStartUnlockedOnesAndPlaceholders) {
    // The first entry is the menu prompt, not a level. It is erased so that "Select a level" isn't
    // saved as a cleared level.
    Strings everyLevel = Levels::GetListOfLevelIdentifications();
    everyLevel.erase(everyLevel.begin());
    ClearAll(everyLevel);
    Levels::DisableAllLevelsCleared();
    // Five levels were cleared and only the startUnlocked World 1 - Level 3 is left. The
    // placeholder of World 1 keeps its mark too but isn't part of the total.
    EXPECT_EQ(Levels::GetTotalOfLevelsCleared(), 1);
    EXPECT_TRUE(Levels::IsLevelCleared("World 1 - Level 3"));
    EXPECT_TRUE(Levels::IsLevelCleared("World 1 - Level 0"));
    // Looks for the key rather than the value, since a 0 written for the placeholder would read as
    // not cleared as well.
    EXPECT_FALSE(ProgressStore::HasKey("World 2 - Level 0"));
}

TEST_F(LevelsTest, DisablingOneWorldLeavesTheOthers) {
    ClearAll({"World 1 - Level 1", "World 2 - Level 1"});
    Levels::DisableAllLevelsClearedOfAWorld(2);
    EXPECT_TRUE(Levels::IsLevelCleared("World 1 - Level 1"));
    EXPECT_FALSE(Levels::IsLevelCleared("World 2 - Level 1"));
}

}  // namespace
