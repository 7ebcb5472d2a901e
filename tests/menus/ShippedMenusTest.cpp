/*
 * Walks through the shipped scenes the way a player does, by clicking buttons by name, and checks
 * which panels, level boxes and scenes come up. A test starts a scene, runs a short while so that
 * its components are ready, and then clicks. Progress is written straight into the saved data
 * instead of being played for, and it has to be there before the objects that read it start.
 */
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "saved/Levels.h"
#include "saved/Scores.h"
#include "tests/support/ShippedContentTest.h"

namespace {

class ShippedMenusTest : public ShippedContentTest {
  protected:
    static void ClearLevel1() { KestroSavedData::Levels::SetLevelCleared("World 1 - Level 1", true); }
};

TEST_F(ShippedMenusTest, EverySceneOfTheGameLoadsAndRunsWithoutAComplaint) {
    for (const char* scene :
         {"Splash", "Start", "Store", "World1-Level1", "World1-Level2", "World1-Level3", "World1-Level4",
          "World2-Level1", "World2-Level2", "World2-Level3", "World2-Level4", "World2-Level5", "Endless"}) {
        // Made anew for each scene and before it starts, so that messages logged during loading
        // are caught too and a complaint is put down to the right scene.
        engine::LogCapture log;
        Start(scene);
        Run(2);
        for (const auto& line : log.lines())
            EXPECT_EQ(line.level, engine::LogLevel::Info) << scene << ": " << line.text;
    }
}

TEST_F(ShippedMenusTest, TheSplashOpensTheStartMenu) {
    Start("Splash");
    Run(3);
    EXPECT_EQ(SceneName(), "Start");
}

TEST_F(ShippedMenusTest, TheLevelsButtonLeadsToTheWorldAndItsLevelBoxes) {
    Start("Start");
    Run(0.1f);
    ASSERT_TRUE(Click("Levels"));
    EXPECT_FALSE(Shown("MainPanel"));
    // Saved while the level boxes are still closed. They read the progress when they start, so
    // after the click on World1 it would come too late.
    ClearLevel1();
    ASSERT_TRUE(Click("World1"));
    Run(0.05f);  // the boxes take their looks when they start
    EXPECT_TRUE(Shown("LevelsPanel"));
    EXPECT_TRUE(Shown("Level1Cleared"));
    EXPECT_TRUE(Shown("Level2Open"));
    EXPECT_TRUE(Shown("Level3Locked"));
    EXPECT_FALSE(Shown("Level3Open"));
    EXPECT_NEAR(Object("NextMarker").GetComponent<engine::RectTransform>()->anchoredPosition.x,
                Object("Level2").GetComponent<engine::RectTransform>()->anchoredPosition.x, 1e-3)
        << "the marker sits over the next level";
    ASSERT_TRUE(Click("LevelsBack"));
    ASSERT_TRUE(Click("WorldBack"));
    EXPECT_TRUE(Shown("MainPanel"));
}

// The star marks the next level to play, on one page at a time. With 2 levels of World 1 cleared
// it is over Level3; with all 4 cleared it leaves that page for World2Level1; with 3 more cleared
// in World 2 it is over World2Level4; with everything cleared neither page has one.
TEST_F(ShippedMenusTest, EachWorldsPageShowsItsStarOverItsOwnNextLevelOnly) {
    struct Case {
        int world1Cleared, world2Cleared;
        const char* world1Star;  // the box under the star, or nullptr: no star
        const char* world2Star;
    };
    const Case cases[] = {
        {0, 0, "Level1", nullptr},       {2, 0, "Level3", nullptr}, {4, 0, nullptr, "World2Level1"},
        {4, 3, nullptr, "World2Level4"}, {4, 5, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // An empty store for each case, so that its cleared levels are exactly those in its row,
        // whatever the order of the table.
        engine::InstallStore(engine::MakeMemoryStore());
        for (int l = 1; l <= c.world1Cleared; ++l)
            KestroSavedData::Levels::SetLevelCleared("World 1 - Level " + std::to_string(l), true);
        for (int l = 1; l <= c.world2Cleared; ++l)
            KestroSavedData::Levels::SetLevelCleared("World 2 - Level " + std::to_string(l), true);
        Start("Start");
        Run(0.1f);
        // World 2's page first, so both pages' boxes are in the scene when World 1's opens.
        ASSERT_TRUE(Click("Levels"));
        ASSERT_TRUE(Click("World2"));
        Run(0.05f);
        ASSERT_TRUE(Click("World2LevelsBack"));
        ASSERT_TRUE(Click("World1"));
        Run(0.05f);
        const std::pair<const char*, const char*> pages[] = {{"NextMarker", c.world1Star},
                                                             {"World2NextMarker", c.world2Star}};
        for (const auto& [marker, box] : pages) {
            SCOPED_TRACE(std::string(marker) + " with " + std::to_string(c.world1Cleared) + " + " +
                         std::to_string(c.world2Cleared) + " levels cleared");
            // World 2's page is closed again by now, so its marker is judged by its own active
            // flag and not by being on the screen.
            ASSERT_EQ(Object(marker).activeSelf(), box != nullptr);
            if (!box) continue;
            // Only x is compared: the star belongs above its box, so their heights may differ.
            EXPECT_NEAR(Object(marker).GetComponent<engine::RectTransform>()->anchoredPosition.x,
                        Object(box).GetComponent<engine::RectTransform>()->anchoredPosition.x, 1e-3);
            EXPECT_TRUE(Object(std::string(box) + "Open").activeSelf()) << "the star is over a playable box";
        }
    }
}

TEST_F(ShippedMenusTest, TheCavesOpenWhenWorldOneIsClearedAndTheirFirstBoxLoadsTheirFirstLevel) {
    Start("Start");
    Run(0.1f);
    ASSERT_TRUE(Click("Levels"));
    Run(0.05f);
    EXPECT_TRUE(Shown("World2LockIcon"));
    ASSERT_TRUE(Click("World2"));
    Run(0.05f);
    EXPECT_TRUE(Shown("World2Level1Locked")) << "World 1 is not cleared yet";
    EXPECT_TRUE(Shown("World2LevelsHint"));
    ASSERT_TRUE(Click("World2LevelsBack"));
    for (int l = 1; l <= 4; ++l)
        KestroSavedData::Levels::SetLevelCleared("World 1 - Level " + std::to_string(l), true);
    // The scene is loaded again after the levels are saved, so that the lock icon, the hint and
    // the boxes start with the new progress.
    Start("Start");
    Run(0.1f);
    ASSERT_TRUE(Click("Levels"));
    Run(0.05f);
    EXPECT_FALSE(Shown("World2LockIcon"));
    ASSERT_TRUE(Click("World2"));
    Run(0.05f);
    EXPECT_TRUE(Shown("World2LevelsPanel"));
    ASSERT_TRUE(Shown("World2Level1Open"));
    EXPECT_FALSE(Shown("World2LevelsHint")) << "no call to clear World 1 once it is";
    EXPECT_TRUE(Shown("World2Level2Locked"));
    ASSERT_TRUE(Click("World2Level1Open"));
    Run(1.5f);
    EXPECT_EQ(SceneName(), "World2-Level1");
}

// The times follow the offline video: nothing to offer after 0.1 s, loaded by 2.1 s, still playing
// 0.5 s after the click and finished by 5.5 s after it.
TEST_F(ShippedMenusTest, TheFreeCoinsButtonPlaysTheOfflineVideoAndPaysFifty) {
    Start("Start");
    Run(0.1f);
    EXPECT_FALSE(Shown("FreeCoins")) << "no video loaded yet";
    Run(2);
    ASSERT_TRUE(Shown("FreeCoins"));
    ASSERT_TRUE(Click("FreeCoins"));
    Run(0.5f);
    EXPECT_TRUE(Shown("RewardedVideo"));
    Run(5);
    // A null result is the wanted one: the video's object has to be gone from the scene, not just
    // hidden.
    EXPECT_EQ(engine_->FindObjectByName("RewardedVideo"), nullptr);
    EXPECT_EQ(KestroSavedData::Scores::Accumulated::GetAccumulated(0), 50);
    EXPECT_TRUE(Shown("RewardPanel"));
    ASSERT_TRUE(Click("RewardPanelOk"));
    EXPECT_FALSE(Shown("RewardPanel"));
}

// The load ends while the settings are open, so the offer has to be picked up on the way back to
// the main screen and not only at the moment of loading.
TEST_F(ShippedMenusTest, TheFreeCoinsOfferComesBackAfterAVisitToTheSettingsBeforeTheVideoLoaded) {
    Start("Start");
    Run(0.1f);
    ASSERT_TRUE(Click("SettingsButton"));
    Run(3);  // the video loads meanwhile
    ASSERT_TRUE(Click("SettingsPanelBack"));
    Run(0.05f);
    EXPECT_TRUE(Shown("FreeCoins"));
}

TEST_F(ShippedMenusTest, TheStoreButtonAndTheStoreBackButtonGoBackAndForth) {
    Start("Start");
    Run(0.1f);
    ASSERT_TRUE(Click("StoreButton"));
    // The half second gives the scene change time to finish before the name is read.
    Run(0.5f);
    ASSERT_EQ(SceneName(), "Store");
    ASSERT_TRUE(Click("StoreBack"));
    Run(0.5f);
    EXPECT_EQ(SceneName(), "Start");
}

}  // namespace
