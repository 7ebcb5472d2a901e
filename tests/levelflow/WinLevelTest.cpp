/*
 * Covers the two ways to win a level: touching a WinLevel goal and meeting the conditions of a
 * WinWithScore watcher. Conditions are three parallel lists that give the kind of value, the score
 * index and the minimum. The goal tests them when it is touched or called, the watcher only after
 * a ShowScore display has redrawn. Tests raise ShowScore::refreshScores to ask for that redraw and
 * then step frames, as the watcher reacts one frame later.
 */
#include "levelflow/WinLevel.h"

#include "levelflow/GameOverManager.h"
#include "levelflow/WinWithScore.h"
#include "saved/Scores.h"
#include "scores/ShowScore.h"
#include "tests/life/LevelFixture.h"

namespace {

using KestroSavedData::Scores::Score;
using nlohmann::json;

class WinLevelTest : public LevelFixture {
  protected:
    void LoadGoal(json goal) {
        goal["type"] = "WinLevel";
        Load(json::array({PlayerObject(),
                          Controller(),
                          {{"name", "Goal"}, {"components", {goal}}},
                          {{"name", "Hint"}, {"active", false}},
                          {{"name", "Horse"}, {"tag", "Mount"}},
                          {{"name", "Rock"}}}));
    }
    WinLevel& Goal() { return Get<WinLevel>("Goal"); }
    bool Won() {
        // Both must hold: the controller has finished the level, and the player state says that it
        // was won.
        return Get<GameOverManager>("FinishLevelController").finishLevel && Flag(State::PlayerWinLevel);
    }
};

// Activator 0 answers to the trigger event and 1 to the contact event, and each ignores the other.
// The horse wins without the riding state being set, whereas the rock, which is neither player nor
// mount, does not.
TEST_F(WinLevelTest, TheGoalWinsOnItsEventForThePlayerOrAnyMount) {
    struct Case {
        int activator;
        const char* toucher;
        bool trigger, won;
    };
    const Case cases[] = {{0, "Player", true, true},  {0, "Horse", true, true},
                          {0, "Rock", true, false},   {0, "Player", false, false},
                          {1, "Player", false, true}, {1, "Player", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.activator << c.toucher << c.trigger);
        FreshDevice();
        LoadGoal({{"actionActivator", c.activator}});
        if (c.trigger)
            Goal().onTriggerEnter(Touch(c.toucher));
        else
            Goal().onContactBegin(Touch(c.toucher));
        EXPECT_EQ(Won(), c.won);
    }
}

// A score of 9.5 is refused and 10 is accepted, so the minimum itself is enough. A refused touch
// leaves the goal usable for the next one.
TEST_F(WinLevelTest, WithoutTheScoresTheGoalShowsTheHintForAMoment) {
    LoadGoal({{"needScoreToWin", true},
              {"objToActivateIfDontHaveScores", "Hint"},
              {"dataTypeSeleced", {1}},
              {"indexOfScoreselected", {0}},
              {"minimumScore", {10}}});
    Score::SetScoreOfLevel(0, 9.5f);
    Goal().onTriggerEnter(Touch("Player"));
    EXPECT_FALSE(Won());
    EXPECT_TRUE(Object("Hint").activeSelf());
    Step(16, 0.1f);  // 1.6 s
    EXPECT_TRUE(Object("Hint").activeSelf());
    // The hint is still up after 1.6 s and has to be gone by 1.8 s.
    Step(2, 0.1f);
    EXPECT_FALSE(Object("Hint").activeSelf());
    Score::SetScoreOfLevel(0, 10);
    Goal().onTriggerEnter(Touch("Player"));
    EXPECT_TRUE(Won());
}

// All four cases ask for 20 of score index 1 and differ only in the kind. Kind 0 reads the
// starting currency of 25 and wins; the others find no value that reaches 20.
TEST_F(WinLevelTest, ScoreConditionsReadTheirKindOfValue) {
    struct Case {
        int kind;
        bool won;
    };
    // Gems: a currency of 25 to start, no level score, no best score; threshold 20.
    const Case cases[] = {{0, true}, {1, false}, {2, false}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        FreshDevice();
        LoadGoal({{"needScoreToWin", true},
                  {"dataTypeSeleced", {c.kind}},
                  {"indexOfScoreselected", {1}},
                  {"minimumScore", {20}}});
        // Called directly without a touch, and the conditions still apply.
        Goal().WinTheLevel();
        EXPECT_EQ(Won(), c.won);
    }
}

class WinWithScoreTest : public LevelFixture {
  protected:
    void LoadWatchers(json conditions) {
        conditions["type"] = "WinWithScore";
        // The watcher waits for a display to redraw, so the scene needs one. The object has no
        // Text, hence dontShowText.
        json display = {{"type", "ShowScore"}, {"whatToShowSelected", 1}, {"dontShowText", true}};
        Load(json::array({PlayerObject(),
                          Controller(),
                          {{"name", "Watcher"}, {"components", {conditions}}},
                          {{"name", "Display"}, {"components", {display}}}}));
    }
    bool Won() { return Flag(State::PlayerWinLevel); }
};

// Empty lists leave nothing to fail, yet three frames pass without a win because no redraw has
// happened.
TEST_F(WinWithScoreTest, EmptyConditionsWinAtTheFirstScoreRedraw) {
    LoadWatchers(json::object());
    Step(3);
    EXPECT_FALSE(Won());
    ShowScore::refreshScores = true;
    Step(1);
    EXPECT_FALSE(Won());  // the display redraws now; the watcher tests in the next frame
    Step(1);
    EXPECT_TRUE(Won());
}

// The score equals the minimum of 5 from the start, and five frames still do not win. After the
// request one frame goes to the redraw and the next to the test.
TEST_F(WinWithScoreTest, ConditionsAreTestedAfterEachRedraw) {
    LoadWatchers({{"dataTypeSeleced", {1}}, {"indexOfScoreselected", {0}}, {"minimumScore", {5}}});
    Score::SetScoreOfLevel(0, 5);
    Step(5);
    EXPECT_FALSE(Won());  // met, but nothing was redrawn
    ShowScore::refreshScores = true;
    Step(2);
    EXPECT_TRUE(Won());
}

TEST_F(WinWithScoreTest, EveryWatcherTestsAfterARedraw) {
    LoadWatchers({{"dataTypeSeleced", {1}}, {"indexOfScoreselected", {0}}, {"minimumScore", {5}}});
    // A second watcher that always wins, after the first one in scene order.
    engine::GameObject* second = engine().CreateObject("Second");
    // It has no conditions, while the first watcher wants a score of 5 that is not set here. The
    // win must come from this one, which shows that the first watcher's test does not use up the
    // redraw.
    second->AddComponent<WinWithScore>();
    ShowScore::refreshScores = true;
    Step(3);
    EXPECT_TRUE(Won());
}

}  // namespace
