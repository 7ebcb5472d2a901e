/*
 * Drives offer walls with a scripted video provider and checks when their buttons show, when they
 * ask for a video and which wall a reward pays. The usual scene has two walls on the same ad unit,
 * so provider events concern both, and TempAd marks the wall that started the running show. Load,
 * click and finished show are triggered by hand in that order, while polling advances with game
 * time as frames run. Requests and coins are compared with counts taken earlier in the same test.
 */
#include "menus/OfferWall.h"

#include "engine/Time.h"
#include "player/PlayerStates.h"
#include "saved/Scores.h"
#include "scores/ShowScore.h"
#include "tests/menus/MenuSceneTest.h"
#include "tests/menus/ScriptedRewardedVideo.h"

namespace {

using KestroSavedData::Scores::Accumulated;

// A comma is already placed before `fields`, so it must hold at least one field and begin without
// a comma.
std::string Wall(const std::string& name, const std::string& button, const std::string& fields) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "OfferWall", "ScoreType": {"Index": 0},
        "offerWallButton": ")" +
           button + "\", " + fields + "}]}";
}

// Two offer walls paying currency 0, each with its own button; "Thanks" is the reward panel.
std::string Menu(const std::string& firstFields = R"("RewardedVideo": 2, "EnabeOfferWall": true)",
                 const std::string& secondFields = R"("RewardedVideo": 2, "EnabeOfferWall": true)") {
    // Only the first wall has a reward panel, and it starts inactive, so seeing it means that a
    // reward opened it. The string of other objects ends in a comma because UiScene adds the
    // canvas right behind it.
    return UiScene(
        ButtonObject("Video", "") + "," + ButtonObject("Video2", "", 200) +
            R"(, {"name": "Thanks", "active": false, "components": [{"type": "RectTransform"}]})",
        R"({"name": "Ads", "components": [{"type": "AdsMediation", "_rewardedVideoAdUnits": ["unit-A"]},
                        {"type": "ScriptedRewardedVideo"}]},)" +
            Wall("Wall", "Video", firstFields + R"(, "offerWallPanel": "Thanks")") + "," +
            Wall("Wall2", "Video2", secondFields) + ",");
}

class OfferWallTest : public MenuSceneTest {
  protected:
    ScriptedRewardedVideo& Provider() const { return *Object("Ads").GetComponent<ScriptedRewardedVideo>(); }
    OfferWall& WallNamed(const char* name) const { return *Object(name).GetComponent<OfferWall>(); }
    size_t Requests() const { return Provider().loadRequests.size(); }
    static float Coins() { return Accumulated::GetAccumulated(0); }
    /// Loads a video, and plays it from the first wall's button.
    void WatchFromFirstWall() {
        // The load has to finish before the click, since a press without a loaded video starts no
        // show.
        Provider().FinishLoad("unit-A");
        ASSERT_TRUE(Click("Video"));
        ASSERT_TRUE(WallNamed("Wall").TempAd);
    }
};

TEST_F(OfferWallTest, TheButtonShowsOnlyWhileAVideoIsLoadedAndACompletedVideoPaysFifty) {
    content.WriteScene("Menu", Menu());
    Start("Menu");
    EXPECT_FALSE(Shown("Video"));
    const size_t atStart = Requests();
    EXPECT_EQ(atStart, 2u) << "each wall asks for a video when it is created";
    // Just over one interval of 2 seconds, so each of the two walls polls once: 2 requests at the
    // start become 4.
    Run(2.05f);
    EXPECT_EQ(Requests(), atStart + 2) << "each hidden button polls every 2 seconds";

    const float before = Coins();
    const uint64_t refreshes = ShowScore::refreshScores.requests();
    WatchFromFirstWall();
    EXPECT_TRUE(Shown("Video2")) << "every wall hears of the loaded video";
    // A label and an amount unlike the wall's own pay show which of the two is credited.
    Provider().FinishShow("unit-A", "Gold", 7);
    EXPECT_EQ(Coins(), before + 50) << "the reported amount is not used";
    EXPECT_GT(ShowScore::refreshScores.requests(), refreshes);
    EXPECT_TRUE(Shown("Thanks"));
    EXPECT_FALSE(WallNamed("Wall").TempAd);
    EXPECT_FALSE(Shown("Video")) << "hidden until the next video has loaded";
    EXPECT_FALSE(Shown("Video2"));
    const size_t afterReward = Requests();
    Run(2.05f);
    EXPECT_GT(Requests(), afterReward) << "polling again";
    Provider().FinishLoad("unit-A");
    EXPECT_TRUE(Shown("Video"));
}

TEST_F(OfferWallTest, ARewardPaysOnlyTheWallThatStartedTheShowAndOnlyOnce) {
    content.WriteScene("Menu", Menu());
    Start("Menu");
    const float before = Coins();
    WatchFromFirstWall();
    Provider().SendReward("unit-B");  // another unit's reward while ours plays
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(WallNamed("Wall").TempAd) << "still waiting for its own reward";
    Provider().FinishShow("unit-A");
    // The show has ended by now and TempAd is off, so no wall is waiting for this reward.
    Provider().SendReward("unit-A");  // the network repeats itself
    EXPECT_EQ(Coins(), before + 50) << "the second wall and the repeated reward pay nothing";
}

TEST_F(OfferWallTest, APressWithoutALoadedVideoStartsNothingAndEarnsNothing) {
    content.WriteScene("Menu", Menu());
    Start("Menu");
    Object("Video").SetActive(true);  // shown, though nothing has loaded
    const size_t before = Requests();
    ASSERT_TRUE(Click("Video"));
    EXPECT_FALSE(WallNamed("Wall").TempAd);
    EXPECT_GT(Requests(), before) << "a load is requested instead";
    const float coins = Coins();
    // No show was started, so a reward for the right unit still belongs to no wall.
    Provider().SendReward("unit-A");
    EXPECT_EQ(Coins(), coins);
}

TEST_F(OfferWallTest, AWallHiddenWithItsScreenWhilePollingStillOffersTheVideoWhenShownAgain) {
    struct Case {
        bool loadsWhileHidden;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.loadsWhileHidden);
        content.WriteScene("Menu", Menu());
        Start("Menu");
        Run(0.5f);
        Object("Wall").SetActive(false);  // the player opened another menu screen
        if (c.loadsWhileHidden) Provider().FinishLoad("unit-A");
        // Longer than one poll interval, so a poll falls due while the wall is inactive. The wall
        // must not lose its polling for good because of that.
        Run(3);
        Object("Wall").SetActive(true);
        EXPECT_EQ(Shown("Video"), c.loadsWhileHidden) << "a video already there is offered at once";
        const size_t back = Requests();
        Run(2.05f);
        if (!c.loadsWhileHidden) {
            EXPECT_GT(Requests(), back) << "polling again";
            Provider().FinishLoad("unit-A");
            EXPECT_TRUE(Shown("Video"));
        }
    }
}

TEST_F(OfferWallTest, ThePollStandsStillWhileTheGameIsPaused) {
    content.WriteScene("Menu", Menu());
    Start("Menu");
    const size_t atStart = Requests();
    engine::Time::setTimeScale(0);
    // Two intervals' worth of frames, but at time scale 0 none of it counts as game time.
    Run(4.1f);
    EXPECT_EQ(Requests(), atStart) << "no video is asked for under the pause menu";
    engine::Time::setTimeScale(1);
    Run(2.05f);
    // Polls are not made up for after the pause: one interval of game time gives one request per
    // wall.
    EXPECT_EQ(Requests(), atStart + 2);
}

TEST_F(OfferWallTest, WithoutTheOfferWallSwitchTheButtonWaitsUntilTheFirstRewardStartsPolling) {
    content.WriteScene("Menu", Menu(R"("RewardedVideo": 2, "EnabeOfferWall": false)",
                                    R"("RewardedVideo": 2, "EnabeOfferWall": false)"));
    Start("Menu");
    const size_t atStart = Requests();
    Run(4.1f);
    EXPECT_EQ(Requests(), atStart) << "no polling";
    // Neither wall started a show, yet the event reaches both and starts their polling. One
    // interval later each has asked once, which makes the 2 extra requests.
    Provider().SendReward("unit-A");
    Run(2.05f);
    EXPECT_EQ(Requests(), atStart + 2) << "both walls poll after a reward event";
}

TEST_F(OfferWallTest, AContinueRewardOutsideALostLevelContinuesNothing) {
    content.WriteScene("Menu", [&] {
        // RewardedVideo 1 makes the first wall's reward a continue instead of coins, and
        // gameovermanager names the object that handles it. The second wall keeps its coin reward.
        std::string scene = Menu(R"("RewardedVideo": 1, "EnabeOfferWall": true, "gameovermanager": "Level")");
        // The first '[' opens the scene's object list, so the new object becomes its first entry
        // and needs the comma at its end.
        return scene.insert(scene.find('[') + 1,
                            R"({"name": "Level", "components": [{"type": "GameOverManager"}]},)");
    }());
    Start("Menu");
    PlayerStates::InicializeStates();  // a level that is being played, not lost
    const float before = Coins();
    engine::LogCapture log;
    WatchFromFirstWall();
    Provider().FinishShow("unit-A");
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "the level is not waiting for a continue"));
    EXPECT_EQ(Coins(), before);
    // The player states are static, so they are reset here to keep them out of later tests.
    PlayerStates::ResetForTests();
}

}  // namespace
