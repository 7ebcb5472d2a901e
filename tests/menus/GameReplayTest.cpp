/*
 * Plays the shipped menus and levels from input to saved result: clicks, keys and mouse events go
 * in, and player states, visible windows, saved progress and the player's x position are read
 * back. A level is run by holding right with a list of jump places until a win or loss flag is set
 * or the time limit ends the run. The windows that follow a win or a loss come with a delay, so
 * the tests let more time pass before they look for them. Where a rewarded video is needed, the
 * test decides when its load and its show finish.
 */
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "menus/AdsMediation.h"
#include "player/PlayerStates.h"
#include "saved/Levels.h"
#include "saved/PlayerProgress.h"
#include "saved/SavePoints.h"
#include "saved/Scores.h"
#include "tests/menus/ScriptedRewardedVideo.h"
#include "tests/support/ShippedContentTest.h"

namespace {

using KestroSavedData::Levels;
using KestroSavedData::Scores::Accumulated;
using KestroSavedData::Scores::Score;
using State = KestroEnumerations::PlayerStatesEnum;

/// Plays the shipped game with the keyboard: holds a direction and taps jump at chosen places.
class GameReplayTest : public ShippedContentTest {
  protected:
    // Asking before the state tables have been made gives false instead of a lookup in them.
    static bool Flag(State s) { return PlayerStates::tablesMade() && PlayerStates::GetPlayerStateValue(s); }

    /// The level's mediation plays videos from the test's provider from now on.
    ScriptedRewardedVideo& UseScriptedVideos() const {
        // The mediation object comes from the running scene, so the level has to be started before
        // this is called.
        engine::GameObject& ads = Object("AdsMediation");
        auto* scripted = ads.AddComponent<ScriptedRewardedVideo>();
        AdsMediation& mediation = *ads.GetComponent<AdsMediation>();
        mediation.provider = ScriptedRewardedVideo::kTypeName;
        // The mediation was already enabled under its earlier provider. Switching it off and on
        // takes it through its enable step again, now with the new name set and the scripted
        // component already in place.
        mediation.setEnabled(false);
        mediation.setEnabled(true);
        return *scripted;
    }
};

TEST_F(GameReplayTest, FromTheStartMenuThroughTheLevelSelectionLevelOneIsWonAndSaved) {
    Start("Start");
    Run(0.1f);
    ASSERT_TRUE(Click("Levels"));
    ASSERT_TRUE(Click("World1"));
    Run(0.1f);
    ASSERT_TRUE(Shown("Level1Open")) << "level 1 is the one to play on a fresh device";
    ASSERT_TRUE(Click("Level1Open"));
    EXPECT_TRUE(Shown("LoadingScreen"));
    ASSERT_TRUE(RunUntilScene("World1-Level1"));

    Run(0.2f);
    // Errors are counted from here on, so nothing logged by the menus or by loading the level can
    // fail the check below.
    engine::LogCapture log;
    // The run ends as soon as the win flag is set; 20 is only the limit for a player who gets
    // stuck.
    const bool won = RunRight(JumpsOf("World1-Level1"), 20, [] { return Flag(State::PlayerWinLevel); });
    ASSERT_TRUE(won) << "the player stopped at x " << PlayerX();
    Run(1.5f);
    EXPECT_TRUE(Shown("LevelFinishedWindow"));

    EXPECT_TRUE(Levels::IsLevelCleared("World 1 - Level 1"));
    EXPECT_EQ(Levels::GetSceneNameOfNextLevel(), "World1-Level2");
    const float coins = Accumulated::GetAccumulated(0);
    EXPECT_GE(coins, 10) << "coins on the way and the crate's five";
    // On a fresh device this is the first level to pay anything, so the total and the level's best
    // score are the same number.
    EXPECT_EQ(Score::GetBestScoreOfLevel(0, "World 1 - Level 1"), coins);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);

    ASSERT_TRUE(Click("NextLevelButton"));
    EXPECT_TRUE(RunUntilScene("World1-Level2"));
}

TEST_F(GameReplayTest, ALossWithLivesLeftContinuesAtTheSavePointForFree) {
    Start("World1-Level2");
    Run(0.1f);
    // With no jump places the player just keeps running right, which is how the level is lost on
    // purpose.
    const bool lost = RunRight({}, 10, [] { return Flag(State::PlayerLoseLevel); });
    ASSERT_TRUE(lost) << "the player stopped at x " << PlayerX();
    EXPECT_TRUE(KestroSavedData::SavePoints::ExistSavePoint());
    EXPECT_EQ(KestroSavedData::Player::PlayerStats::GetTotalLives(), 2);
    Run(1.2f);
    ASSERT_TRUE(Shown("ContinueWindow"));
    EXPECT_FALSE(Shown("ContinueByVideo")) << "lives remain: no video is asked for";
    ASSERT_TRUE(Click("ContinueButton"));
    Run(0.2f);
    EXPECT_FALSE(Shown("ContinueWindow"));
    EXPECT_FALSE(Flag(State::PlayerLoseLevel));
    EXPECT_NEAR(PlayerX(), Object("SavePoint1").transform().position().x, 0.5);
    const float from = PlayerX();
    // The condition never holds, so the player runs for the full half second.
    RunRight({}, 0.5f, [] { return false; });
    EXPECT_GT(PlayerX(), from + 1) << "the player runs again";
}

TEST_F(GameReplayTest, ALossOfTheLastLifeContinuesAtTheSavePointWithARewardedVideo) {
    Start("World1-Level2");
    Run(0.1f);
    ScriptedRewardedVideo& videos = UseScriptedVideos();
    // Set before the run, so that the coming loss takes the last life and the free continue is no
    // longer offered.
    KestroSavedData::Player::PlayerStats::SetTotalLives(1);

    const bool lost = RunRight({}, 10, [] { return Flag(State::PlayerLoseLevel); });
    ASSERT_TRUE(lost) << "the player stopped at x " << PlayerX();
    EXPECT_TRUE(KestroSavedData::SavePoints::ExistSavePoint());
    Run(1.2f);
    ASSERT_TRUE(Shown("ContinueWindow"));
    EXPECT_FALSE(Shown("ContinueFree")) << "the last life is gone: the continue is not free";
    EXPECT_FALSE(Shown("VideoContinue")) << "no video loaded yet";

    // The video button has to appear within this call, as no frame runs before the next check.
    videos.FinishLoad(AdsMediation::Instance->RewardedUnit());
    ASSERT_TRUE(Shown("VideoContinue"));
    ASSERT_TRUE(Click("VideoContinue"));
    ASSERT_EQ(videos.shows.size(), 1u);
    Run(0.5f);
    EXPECT_TRUE(Shown("ContinueWindow")) << "nothing happens before the video has paid";
    videos.FinishShow(AdsMediation::Instance->RewardedUnit());
    Run(0.2f);

    EXPECT_FALSE(Shown("ContinueWindow"));
    EXPECT_FALSE(Flag(State::PlayerLoseLevel));
    // The player is back at the save point, as after a free continue, which shows that the video
    // leads to the same place.
    EXPECT_NEAR(PlayerX(), Object("SavePoint1").transform().position().x, 0.5);
}

}  // namespace

namespace {

TEST_F(GameReplayTest, EveryLevelOfWorldOneCanBeWonWithTheKeyboard) {
    for (const testsupport::LevelPlan& plan : testsupport::WorldOnePlans()) {
        // Progress is wiped before each level, so the cleared mark read below can only come from
        // this run.
        FreshDevice();
        Start(plan.scene);
        Run(0.2f);
        const bool won = RunRight(plan.jumpAt, 30, [] { return Flag(State::PlayerWinLevel); });
        // EXPECT lets the loop go on to the remaining levels after a failure, so one run reports
        // each level that can't be won.
        EXPECT_TRUE(won) << plan.scene << ": the player stopped at x " << PlayerX();
        EXPECT_TRUE(Levels::IsLevelCleared(plan.identification)) << plan.scene;
    }
}

}  // namespace

namespace {

// Gives the point to press for an on-screen control. The object must have a RectTransform. A
// rectangle at x 100 with width 80 gives x 140.
engine::Vec2 ScreenCentre(const engine::GameObject& o) {
    const engine::Rect r = o.GetComponent<engine::RectTransform>()->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

TEST_F(GameReplayTest, TheOnScreenControlsAnswerTheMouse) {
    Start("World1-Level1");
    Run(0.2f);
    const float from = PlayerX();
    const engine::Vec2 right = ScreenCentre(Object("RightControl"));
    engine::Input::MouseButtonDown(0, right);
    Run(0.5f);
    EXPECT_GT(PlayerX(), from + 1.5f) << "held right";
    engine::Input::MouseButtonUp(0, right);
    // Gives the player time to come to rest, so the next stretch measures only whether it still
    // moves.
    Run(0.5f);
    const float stopped = PlayerX();
    Run(0.3f);
    EXPECT_NEAR(PlayerX(), stopped, 0.05f) << "released";

    const engine::Vec2 jump = ScreenCentre(Object("JumpControl"));
    engine::Input::MouseButtonDown(0, jump);
    Run(0.2f);
    engine::Input::MouseButtonUp(0, jump);
    // Read straight after the release with no frame in between, while the player is still in the
    // air.
    EXPECT_GT(Object("Player").transform().position().y, 1) << "jumped";
}

TEST_F(GameReplayTest, TheVirtualJoystickSteersWithAMouseDrag) {
    Start("World1-Level4");
    Run(0.2f);
    const float from = PlayerX();
    const engine::Vec2 centre = ScreenCentre(Object("Joystick"));
    engine::Input::MouseButtonDown(0, centre);
    // Lets the press be handled at the centre before the pointer moves, so that the move is a drag
    // away from that point.
    Frame();
    // Only x changes, by 120 to the right, so the drag steers without any vertical part.
    engine::Input::MouseMove({centre.x + 120, centre.y});
    Run(0.5f);
    EXPECT_GT(PlayerX(), from + 1.5f);
    engine::Input::MouseButtonUp(0, {centre.x + 120, centre.y});
    Run(0.1f);
}

}  // namespace

namespace {

TEST_F(GameReplayTest, ThePauseMenuStopsTheLevelResumesItAndGivesUp) {
    Start("World1-Level1");
    Run(0.2f);
    ASSERT_TRUE(Click("Pause"));
    EXPECT_TRUE(Shown("PauseMenu"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The key goes down during the pause and stays down past Resume. The same held key must first
    // move nothing and then move the player.
    Key("right", true);
    const float from = PlayerX();
    Run(0.5f);
    EXPECT_EQ(PlayerX(), from) << "nothing moves while paused";
    ASSERT_TRUE(Click("Resume"));
    EXPECT_FALSE(Shown("PauseMenu"));
    Run(0.5f);
    EXPECT_GT(PlayerX(), from + 1);
    Key("right", false);

    ASSERT_TRUE(Click("Pause"));
    ASSERT_TRUE(Click("PauseGiveUp"));
    EXPECT_FALSE(Shown("PauseMenu"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // Giving up has already set the time scale back to 1, so game time passes here and the
    // finished window can open.
    Run(1.5f);
    EXPECT_TRUE(Flag(State::PlayerLoseLevel));
    EXPECT_TRUE(Shown("LevelFinishedWindow"));
    EXPECT_FALSE(Levels::IsLevelCleared("World 1 - Level 1"));
    ASSERT_TRUE(Click("MenuButton"));
    EXPECT_TRUE(RunUntilScene("Start"));
}

}  // namespace

// The pause menu's two ways out to the menu: its level button opens the start menu at the
// choice of worlds, its menu button at the main panel, and a later start of the menu too.
TEST_F(GameReplayTest, ThePauseMenuLeadsToTheLevelSelectionOrTheMainMenu) {
    struct Case {
        const char* button;
        // Says which panel the start menu should open with; exactly one of the two may be shown.
        bool atTheWorlds;
    };
    // The level button goes first on purpose: if its request for the choice of worlds outlived
    // that visit, the second case would open there too.
    for (const Case& c : {Case{"PauseLevels", true}, Case{"PauseMenuButton", false}}) {
        SCOPED_TRACE(c.button);
        Start("World1-Level1");
        Run(0.2f);
        ASSERT_TRUE(Click("Pause"));
        ASSERT_TRUE(Click(c.button));
        ASSERT_TRUE(RunUntilScene("Start"));
        Run(0.1f);
        EXPECT_EQ(Shown("WorldPanel"), c.atTheWorlds);
        EXPECT_EQ(Shown("MainPanel"), !c.atTheWorlds);
        EXPECT_EQ(engine::Time::timeScale(), 1);
    }
    Start("Start");
    Run(0.1f);
    EXPECT_TRUE(Shown("MainPanel")) << "the ask was used up";
    EXPECT_FALSE(Shown("WorldPanel"));
}
