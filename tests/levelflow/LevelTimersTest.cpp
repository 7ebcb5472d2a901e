/*
 * Tests how a level's time is shown, counted, stopped and saved. LoadTimer puts a text and a timer
 * on one object named Clock beside a player and a controller; a test then sets player states, runs
 * frames with Step and reads the text, the timer's fields and the stored scores. States and stored
 * values are reached through static calls and are not part of the scene, which is why tests that
 * load a scene per case call FreshDevice first.
 */
#include "engine/ui/Text.h"
#include "levelflow/ConvertTextOfNumberToTime.h"
#include "levelflow/GameOverManager.h"
#include "levelflow/GameTimeDown.h"
#include "levelflow/GameTimeDown_Increaser.h"
#include "levelflow/GameTimeUpScore.h"
#include "levelflow/TimeFormat.h"
#include "saved/Scores.h"
#include "tests/life/LevelFixture.h"

namespace {

using KestroSavedData::Player::PlayerStats;
using KestroSavedData::Scores::Accumulated;
using KestroSavedData::Scores::Score;
using nlohmann::json;

constexpr const char* kLevel = "World 1 - Level 1";
// Scene JSON names player states by number, so these have to match the values of the State enum.
constexpr int kPlayerStartedToMove = 11;
constexpr int kPlayerWinLevel = 10;

TEST(TimeFormatTest, TimesAreShownInTheThreeFormats) {
    struct Case {
        float seconds;
        LevelTimeFormat format;
        const char* text;
    };
    // Times are cut, not rounded: 125.9 shows 125, and 125.437 is 2 minutes, 5 seconds and 43
    // hundredths. The third part counts hundredths, whatever the format's name says. 0.29 as a
    // float is slightly less than 0.29, yet it has to show 29 and not 28. Minutes do not roll over
    // into hours, so 6000 seconds give 100:00.
    const Case cases[] = {
        {125.437f, LevelTimeFormat::showMinutesAndSeconds, "02:05"},
        {125.437f, LevelTimeFormat::showOnlySeconds, "125"},
        {125.437f, LevelTimeFormat::ShowMinutesSecondsAndMilliseconds, "02:05:43"},
        {125.9f, LevelTimeFormat::showOnlySeconds, "125"},
        {5, LevelTimeFormat::showOnlySeconds, "5"},
        {0.29f, LevelTimeFormat::ShowMinutesSecondsAndMilliseconds, "00:00:29"},
        {6000, LevelTimeFormat::showMinutesAndSeconds, "100:00"},
        {0, LevelTimeFormat::showMinutesAndSeconds, "00:00"},
    };
    for (const Case& c : cases) {
        std::string text = "old";
        EXPECT_TRUE(FormatLevelTime(c.seconds, c.format, text));
        EXPECT_EQ(text, c.text) << c.seconds;
    }
    std::string text = "old";
    // A format outside the three returns false and leaves the text alone.
    EXPECT_FALSE(FormatLevelTime(3, static_cast<LevelTimeFormat>(7), text));
    EXPECT_EQ(text, "old");
}

class LevelTimersTest : public LevelFixture {
  protected:
    // Takes the timer by value and adds what the timer tests share, overwriting those keys. Score
    // index 0 is the one under which tests look up their results. With timerFirst the clock comes
    // before the player and the controller in the scene.
    void LoadTimer(const char* type, json timer, bool timerFirst = false) {
        timer["type"] = type;
        timer["timeCounterText"] = "Clock";
        timer["ScoreType"] = {{"Index", 0}};
        json clock = {{"name", "Clock"}, {"components", {{{"type", "Text"}}, timer}}};
        json player = PlayerObject({{"fillLenghtOfLife", true}, {"immunityTime", 5}});
        Load(timerFirst ? json::array({clock, player, Controller()})
                        : json::array({player, Controller(), clock}));
    }
    std::string Shown() { return Get<engine::Text>("Clock").text; }
    GameTimeDown& Countdown() { return Get<GameTimeDown>("Clock"); }
    GameTimeUpScore& Stopwatch() { return Get<GameTimeUpScore>("Clock"); }
};

TEST_F(LevelTimersTest, TheCountdownWaitsForItsStartStateThenCountsDown) {
    // The first second must not count, as the start state is not set. After it, 2.5 seconds leave
    // 27.5: the text cuts this to 27 while the stored score keeps the fraction.
    LoadTimer("GameTimeDown", {{"timeOfCounter", 30}, {"eventToStartTimer", kPlayerStartedToMove}});
    Step(10, 0.1f);
    EXPECT_EQ(Shown(), "00:30");
    PlayerStates::SetPlayerStateValue(State::PlayerStartedToMove, true);
    Step(10, 0.25f);
    EXPECT_EQ(Shown(), "00:27");
    EXPECT_FLOAT_EQ(Score::GetScoreOfLevel(0), 27.5f);
}

TEST_F(LevelTimersTest, TheCountdownFreezesWhileTheLevelIsLostOrWon) {
    LoadTimer("GameTimeDown", {{"timeOfCounter", 30}});
    // One second passes under each end state without a change; once the state is cleared, the same
    // countdown goes on and loses one second.
    for (State end : {State::PlayerLoseLevel, State::PlayerWinLevel}) {
        PlayerStates::SetPlayerStateValue(end, true);
        Step(4, 0.25f);
        EXPECT_EQ(Countdown().timeOfCounter, 30);
        PlayerStates::SetPlayerStateValue(end, false);
    }
    Step(4, 0.25f);
    EXPECT_EQ(Countdown().timeOfCounter, 29);
}

TEST_F(LevelTimersTest, AtZeroTheCountdownTakesHealthOnceAndShowsNoNegativeTime) {
    struct Case {
        json timer;
        bool immune;
        float health;
        int lives;
    };
    // The player begins with 3 health and 3 lives. The last case ends with health 3 because the
    // lost life refills it.
    const Case cases[] = {
        {{{"healthPointsToReduce", 1}}, false, 2, 3},
        {{{"healthPointsToReduce", 3}}, true, 3, 3},  // a result of 0 is not stored during immunity
        {{{"reduceAllHealth", true}}, true, 3, 2},    // all health costs a life even then
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer.dump());
        FreshDevice();
        json timer = c.timer;
        timer["timeOfCounter"] = 0.3;
        timer["timeFormat"] = 2;
        LoadTimer("GameTimeDown", timer);
        PlayerStats::_immunityTimeActivated = c.immune;
        Step(4, 0.25f);  // 0.3 s run out within the second frame, then nothing more
        EXPECT_TRUE(Countdown().finishTime);
        // 0.3 less two frames of 0.25 is -0.2, so only the shown text stops at zero.
        EXPECT_LT(Countdown().timeOfCounter, 0);
        EXPECT_EQ(Shown(), "00:00:00");
        EXPECT_EQ(Health(), c.health);
        EXPECT_EQ(Lives(), c.lives);
    }
}

TEST_F(LevelTimersTest, ACountdownStartingAtZeroHurtsThePlayerAtLevelStart) {
    // The countdown comes first in the scene: the life manager's defaults must still be set.
    LoadTimer("GameTimeDown", {{"timeOfCounter", 0}, {"healthPointsToReduce", 1}}, true);
    // Checked without a Step: loading alone has to take the health, 3 - 1 = 2.
    EXPECT_EQ(Health(), 2);
    EXPECT_EQ(Lives(), 3);
    EXPECT_TRUE(Countdown().finishTime);
}

TEST_F(LevelTimersTest, TimePickUpsAddToTheCountdownEachTime) {
    // The start state is not set here, so the time changes only through the pick-ups: 30 + 5 + 5 =
    // 40.
    LoadTimer("GameTimeDown", {{"timeOfCounter", 30}, {"eventToStartTimer", kPlayerStartedToMove}});
    engine::GameObject* pickUp = engine().CreateObject("Clock+5");
    auto* increaser = pickUp->AddComponent<GameTimeDown_Increaser>();
    increaser->timeToIncrease = 5;
    increaser->destroyItWhenItIsObtained = true;
    increaser->delayToDestroy = 1;
    increaser->onTriggerEnter(Touch("Player"));
    increaser->onContactBegin(Touch("Player"));  // not its event
    increaser->onTriggerEnter(Touch("Player"));
    EXPECT_EQ(Countdown().timeOfCounter, 40);
}

TEST_F(LevelTimersTest, TheResultIsRecordedOnceAsTheBiggestTimeAndAddedToTheCurrency) {
    LoadTimer("GameTimeDown", {{"timeOfCounter", 30}, {"saveWhenWin", true}, {"saveTheBiggestTime", true}});
    Step(4, 0.25f);
    PlayerStates::SetPlayerStateValue(State::PlayerWinLevel, true);
    // Three frames see the win, but the result counts once: 29 is added, not 87.
    Step(3, 0.25f);
    EXPECT_EQ(Score::GetBestScoreOfLevel(0, kLevel), 29);
    EXPECT_EQ(Accumulated::GetAccumulated(0), 29);
    EXPECT_TRUE(Countdown().bestScoreSaved);
}

TEST_F(LevelTimersTest, TheStopwatchStopsOnAStateAndKeepsTheShortestTime) {
    struct Case {
        float storedBest;
        float best;
    };
    const Case cases[] = {{0, 1.25f}, {0.5f, 0.5f}, {3, 1.25f}};  // nothing stored yet: the first time counts
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedBest);
        FreshDevice();
        LoadTimer("GameTimeUpScore", {{"whenStop", {kPlayerWinLevel}},
                                      {"saveWhenWin", true},
                                      {"saveTheShortestTime", true},
                                      {"timeFormat", 1}});
        if (c.storedBest > 0) Score::SetBestScoreOfLevel(0, kLevel, c.storedBest);
        Step(4, 0.25f);
        PlayerStates::SetPlayerStateValue(State::PlayerWinLevel, true);
        Step(4, 0.25f);
        EXPECT_TRUE(Stopwatch().finishTime);
        EXPECT_FLOAT_EQ(Stopwatch().timeOfCounter, 1.25f);  // the frame that saw the win still counted
        EXPECT_EQ(Shown(), "1");
        EXPECT_FLOAT_EQ(Score::GetBestScoreOfLevel(0, kLevel), c.best);
    }
}

TEST_F(LevelTimersTest, AContinueRestartsTheStopwatchOrResumesItFromTheSavedTime) {
    struct Case {
        bool restart, resume;
        float time;
    };
    // Eight frames of 0.25 bring the time to 2, which stays when neither flag is set. Restart
    // alone gives 0; resume gives the saved 8 and wins when both are set.
    const Case cases[] = {{true, false, 0}, {true, true, 8}, {false, true, 8}, {false, false, 2}};
    for (const Case& c : cases) {
        FreshDevice();
        LoadTimer("GameTimeUpScore", {{"restartTime", c.restart}, {"continueWithLastSavedTime", c.resume}});
        Step(8, 0.25f);
        KestroSavedData::SavePoints::SetCurrentTimeOfSavePoint(8);
        // Set by hand, to show that a continue also wakes a timer that had finished.
        Stopwatch().finishTime = true;
        GameOverManager::ResumeLevelTimersAfterContinue();
        EXPECT_EQ(Stopwatch().timeOfCounter, c.time) << c.restart << c.resume;
        EXPECT_FALSE(Stopwatch().finishTime);
    }
}

TEST_F(LevelTimersTest, ANumberInATextIsShownAsATimeEveryTenthOfASecond) {
    Load(json::array({{{"name", "Best"},
                       {"components",
                        {{{"type", "Text"}, {"text", "125.437"}},
                         {{"type", "ConvertTextOfNumberToTime"}, {"timeCounterText", "Best"}}}}},
                      {{"name", "Bad"},
                       {"components",
                        {{{"type", "Text"}, {"text", "12s"}},
                         {{"type", "ConvertTextOfNumberToTime"}, {"timeCounterText", "Bad"}}}}}}));
    Step(6, 0.02f);
    EXPECT_EQ(Get<engine::Text>("Best").text, "02:05");
    EXPECT_EQ(Get<engine::Text>("Bad").text, "00:00");
    // The number comes from the first text: what is written later is replaced by the same time
    // again, and the converted 02:05 is not parsed as a new number.
    Get<engine::Text>("Best").text = "999";
    Step(6, 0.02f);
    EXPECT_EQ(Get<engine::Text>("Best").text, "02:05");
}

TEST_F(LevelTimersTest, ATextThatIsNoNumberIsReported) {
    engine::LogCapture log;
    Load(json::array({{{"name", "Bad"},
                       {"components",
                        {{{"type", "Text"}, {"text", "12s"}},
                         {{"type", "ConvertTextOfNumberToTime"}, {"timeCounterText", "Bad"}}}}}}));
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "String cannot be parsed. The text can have only numbers."));
}

}  // namespace
