/*
 * Checks how the first load of the level catalogue on a device marks the startUnlocked levels as
 * cleared in the saved progress. A stored flag, levelsInitializedLikeCleared, keeps this from
 * happening twice, and a file with mistakes must not set it. RestartGame stands for the next run:
 * catalogues are loaded again while saved progress stays.
 */
#include "data/LevelsManager.h"
#include "saved/Levels.h"
#include "saved/ProgressStore.h"
#include "tests/data/CatalogueTestSupport.h"

namespace {

using KestroSavedData::Levels;

class LevelsManagerTest : public CatalogueTest {};

TEST_F(LevelsManagerTest, FirstLoadOnADeviceMarksExactlyTheStartUnlockedLevelsCleared) {
    LevelsManager::instance();
    // Placeholders take part: world 1's placeholder is startUnlocked in the fixture.
    EXPECT_EQ(ProgressStore::GetInt("World 1 - Level 0", -1), 1);
    EXPECT_EQ(ProgressStore::GetInt("World 1 - Level 3", -1), 1);
    // These levels must have no key at all; a stored 0 would fail too.
    for (const char* untouched : {"World 0 - Level 0", "World 1 - Level 1", "World 1 - Level 2",
                                  "World 2 - Level 0", "World 2 - Level 1", "World 2 - Level 2"})
        EXPECT_FALSE(ProgressStore::HasKey(untouched)) << untouched;
    EXPECT_EQ(ProgressStore::GetInt("levelsInitializedLikeCleared"), 1);
}

TEST_F(LevelsManagerTest, SeedingHappensOncePerDevice) {
    LevelsManager::instance();
    // Level 3 was seeded as cleared; if the next start seeded again, it would be cleared once
    // more.
    Levels::SetLevelCleared("World 1 - Level 3", false);
    RestartGame();
    LevelsManager::instance();
    EXPECT_FALSE(Levels::IsLevelCleared("World 1 - Level 3"));
}

TEST_F(LevelsManagerTest, SeedingIsSkippedWhenTheDeviceFlagIsAlreadySet) {
    ProgressStore::SetInt("levelsInitializedLikeCleared", 1);
    LevelsManager::instance();
    EXPECT_FALSE(ProgressStore::HasKey("World 1 - Level 3"));
}

TEST_F(LevelsManagerTest, AFileWithMistakesDoesNotSpendTheFirstLoadSeeding) {
    nlohmann::json broken = Fixture("Data/LevelsManager");
    broken["world"][1]["level"][1]["sceneName"] = 7;  // a mistake elsewhere in the file
    // Level 3 is no longer a start level in the broken file. Had that load set the flag, the
    // mended file could never hand the level out.
    broken["world"][1]["level"][3]["startUnlocked"] = false;
    Serve("Data/LevelsManager", broken);
    LevelsManager::instance();
    EXPECT_FALSE(ProgressStore::HasKey("levelsInitializedLikeCleared"));

    // The file is mended: the next start still hands out the start levels.
    Serve("Data/LevelsManager", Fixture("Data/LevelsManager"));
    RestartGame();
    LevelsManager::instance();
    EXPECT_TRUE(Levels::IsLevelCleared("World 1 - Level 3"));
    EXPECT_EQ(ProgressStore::GetInt("levelsInitializedLikeCleared"), 1);
}

TEST_F(LevelsManagerTest, EmptyCatalogueFileStillHasThePlaceholderWorld) {
    // The empty list is filled with a placeholder world holding one placeholder level.
    // Placeholders don't count as playable, hence 0 levels.
    Serve("Data/LevelsManager", nlohmann::json{{"world", nlohmann::json::array()}});
    EXPECT_EQ(LevelsManager::instance().world.size(), 1u);
    EXPECT_EQ(LevelsManager::instance().world[0].level.size(), 1u);
    EXPECT_EQ(Levels::GetNumberOfLevels(), 0);
}

}  // namespace
