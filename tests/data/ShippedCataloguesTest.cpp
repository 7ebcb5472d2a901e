/*
 * Loads the catalogues that ship with the game and pins the content other parts rely on: no
 * errors, the order of levels and scenes, how each score is kept, and the keyboard bindings. The
 * fixture switches resource loading from the test files to the content folder and puts the old
 * root back afterwards. An intended change to the shipped catalogues may need the matching
 * expectation changed here.
 */
#include <string>
#include <vector>

#include "data/ClothingFactory.h"
#include "data/InputControlsManager.h"
#include "data/LevelsManager.h"
#include "data/OptionsOfPowers.h"
#include "data/PlayersManager.h"
#include "data/ScoreTypesManager.h"
#include "data/WeaponFactory.h"
#include "engine/Log.h"
#include "saved/Levels.h"
#include "tests/data/CatalogueTestSupport.h"

namespace {

// The game's own catalogue files, read from the content folder.
class ShippedCataloguesTest : public CatalogueTest {
  protected:
    // The base class installs a provider that serves the test fixtures, so it has to run first;
    // the empty provider then takes that one out. The old root is saved before it is replaced.
    void SetUp() override {
        CatalogueTest::SetUp();
        previousRoot_ = engine::Content::Root();
        engine::Resources::SetProvider({});
        engine::Content::SetRoot(std::string(KESTRO_SOURCE_DIR) + "/content");
    }
    // The content root outlives the test object, so leaving it changed would affect later tests in
    // the same process.
    void TearDown() override {
        engine::Content::SetRoot(previousRoot_);
        CatalogueTest::TearDown();
    }
    std::string previousRoot_;
};

TEST_F(ShippedCataloguesTest, EveryCatalogueLoadsWithoutErrors) {
    engine::LogCapture log;
    LevelsManager::instance();
    PlayersManager::instance();
    ScoreTypesManager::instance();
    WeaponFactory::instance();
    ClothingFactory::instance();
    OptionsOfPowers::instance();
    InputControlsManager::instance();
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(ShippedCataloguesTest, TheWorldsListTheirLevelsWithTheirScenes) {
    using KestroSavedData::Levels;
    // The levels of all worlds in one running list, without the placeholders.
    const std::vector<std::string> scenes = {
        "World1-Level1", "World1-Level2", "World1-Level3", "World1-Level4", "World2-Level1",
        "World2-Level2", "World2-Level3", "World2-Level4", "World2-Level5", "Endless"};
    // The placeholder world is counted: it, World 1, World 2 and the endless run make 4.
    EXPECT_EQ(Levels::GetNumberOfWorlds(), 4) << "the endless run is a world of its own";
    // Stops the test on a mismatch, because the loop below uses the level count to index scenes.
    ASSERT_EQ(Levels::GetNumberOfLevels(), static_cast<int>(scenes.size()));
    // List numbers start at 1 and scenes at 0. Number 5 is the first level of World 2, after the
    // four of World 1.
    for (int l = 1; l <= Levels::GetNumberOfLevels(); ++l)
        EXPECT_EQ(Levels::GetSceneNameOfNumberOfList(l), scenes[static_cast<size_t>(l - 1)]);
    EXPECT_EQ(Levels::GetLevelIdentificationOfNumberOfList(5), "World 2 - Level 1");
}

TEST_F(ShippedCataloguesTest, CoinsAndGemsAreTheCurrenciesTimeAndDistanceOnlyLevelScores) {
    const auto& scores = ScoreTypesManager::instance().ScoresData;
    // The checks below index up to 3, so a shorter list must end the test here.
    ASSERT_EQ(scores.size(), 4u);
    EXPECT_EQ(scores[0].scoreName, "Coins");
    EXPECT_TRUE(scores[0].accumulative);
    EXPECT_FALSE(scores[0].accumulateOnlyIfWin);
    EXPECT_EQ(scores[1].scoreName, "Gems");
    EXPECT_TRUE(scores[1].accumulative);
    // This is where gems differ from coins: they are added to the total only after a win.
    EXPECT_TRUE(scores[1].accumulateOnlyIfWin);
    EXPECT_EQ(scores[2].scoreName, "Time");
    EXPECT_FALSE(scores[2].accumulative);
    // The timers keep the best time themselves (the shortest, for a count-up); the level end
    // keeping the biggest as well would undo that.
    EXPECT_FALSE(scores[2].saveBestByLevel);
    EXPECT_FALSE(scores[2].saveBestOnlyIfWin);
    EXPECT_EQ(scores[3].scoreName, "Distance") << "the endless run's: kept by level at any end of a run";
    EXPECT_FALSE(scores[3].accumulative);
    EXPECT_TRUE(scores[3].saveBestByLevel);
    EXPECT_FALSE(scores[3].saveBestOnlyIfWin);
}

TEST_F(ShippedCataloguesTest, MovementControlsAreBoundToArrowKeys) {
    const InputControlsManager& controls = InputControlsManager::instance();
    // The lists run in parallel: a control's position in inputNames selects its code in keyCodePC,
    // and that code is a position in the key-name table. Code 91, for example, gives "left".
    auto keyOf = [&](const std::string& control) {
        auto it = std::find(controls.inputNames.begin(), controls.inputNames.end(), control);
        EXPECT_NE(it, controls.inputNames.end()) << control;
        // EXPECT_NE doesn't stop the lambda, so it returns an empty name here and avoids indexing
        // with the end position.
        if (it == controls.inputNames.end()) return std::string();
        return InputControlsManager::CustomKeyCodesPC().at(static_cast<size_t>(
            controls.keyCodePC.at(static_cast<size_t>(it - controls.inputNames.begin()))));
    };
    EXPECT_EQ(keyOf("Left"), "left");
    EXPECT_EQ(keyOf("Right"), "right");
    EXPECT_EQ(keyOf("Jump"), "space");
    EXPECT_EQ(keyOf("Crouch"), "down");
    EXPECT_EQ(keyOf("Attack"), "x");
}

}  // namespace
