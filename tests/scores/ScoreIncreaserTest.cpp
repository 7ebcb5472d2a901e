/*
 * Checks how collected items and dying enemies turn into score. A touch or a death adds the item's
 * value, doubled where the duplicator applies, to the level score, raises the saved best score
 * when it is passed, and asks the displays to redraw. One score type is also added to the saved
 * currency at once, while the other leaves it alone until the win. The tests load a small scene
 * and call the contact callbacks directly, so no physics has to bring the bodies together.
 */
#include "scores/ScoreIncreaser.h"

#include "enemies/Enemy.h"
#include "powers/PlayerPowers.h"
#include "saved/Scores.h"
#include "scores/ShowScore.h"
#include "tests/life/LevelFixture.h"

namespace {

using KestroSavedData::Scores::Accumulated;
using KestroSavedData::Scores::Score;
using nlohmann::json;

// Best scores are saved under the level's identification, so this has to be the one that
// LevelFixture's scene answers to.
constexpr const char* kLevel = "World 1 - Level 1";

class ScoreIncreaserTest : public LevelFixture {
  protected:
    /// Coins (type 0) are saved as collected; Gems (type 1, 25 to start) wait for the win.
    void LoadItems(json item, bool withPowers = true, json duplicated = {0, 1}) {
        // Leaving the PlayerPowers component out also leaves out the list of score types that may
        // be doubled, which the test without powers needs.
        json powers = json::array();
        if (withPowers) powers.push_back({{"type", "PlayerPowers"}, {"ScoresToDuplicate", duplicated}});
        // "scoreType" is a shorthand of this helper, 0 when absent. It is erased so that it
        // doesn't reach the components as a field.
        const int scoreType = item.value("scoreType", 0);
        item.erase("scoreType");
        // Both components get the same fields, but the key for the score type is spelled with a
        // capital S in one and a small s in the other. Merging the two spellings would leave one
        // component without its score type.
        json trigger = item, collision = item;
        trigger["type"] = "ScoreIncreaser_OnTrigger";
        trigger["indexOfScoreSelected"] = scoreType;
        collision["type"] = "ScoreIncreaser_OnCollision";
        collision["indexOfScoreselected"] = scoreType;
        Load(json::array({PlayerObject({}, powers),
                          {{"name", "Coin"}, {"components", {trigger}}},
                          {{"name", "Block"}, {"components", {collision}}},
                          {{"name", "Horse"}, {"tag", "Mount"}}}));
    }
    // Looks the component up on each call, so it stays right after a case has loaded the scene
    // again.
    ScoreIncreaser_OnTrigger& Coin() { return Get<ScoreIncreaser_OnTrigger>("Coin"); }
};

TEST_F(ScoreIncreaserTest, AGainFollowsTheScoreTypeAndTheDuplicator) {
    // Level, currency and best are the three places a gain can reach. The duplicated list names
    // the score types that the duplicator may double.
    struct Case {
        const char* name;
        int type;
        bool duplicatorOn;
        json duplicated;
        float level, currency, best;
        int multiplyBy;
    };
    // A value of 5 becomes 10 only if the duplicator is on and the type is in its list. Gems leave
    // the currency at its starting 25 and the best score at 0 even when doubled, since both wait
    // for the win.
    const Case cases[] = {
        {"coins", 0, false, {0}, 5, 5, 5, 1},
        {"doubled coins", 0, true, {0}, 10, 10, 10, 2},
        {"coins the duplicator does not double", 0, true, {1}, 5, 5, 5, 1},
        {"gems wait for the win", 1, false, {1}, 5, 25, 0, 1},
        {"doubled gems", 1, true, {1}, 10, 25, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scores and saved values would add up from case to case without a fresh device before
        // each load.
        FreshDevice();
        LoadItems({{"scoreType", c.type}, {"valueToIncrease", 5}}, true, c.duplicated);
        // The flag is static and belongs to no loaded object, so every case sets it, to off as
        // well as on.
        PlayerPowers::ScoreDuplicatorActivated = c.duplicatorOn;
        Coin().onTriggerEnter(Touch("Player"));
        EXPECT_EQ(Score::GetScoreOfLevel(c.type), c.level);
        EXPECT_EQ(Accumulated::GetAccumulated(c.type), c.currency);
        EXPECT_EQ(Score::GetBestScoreOfLevel(c.type, kLevel), c.best);
        EXPECT_EQ(Coin().multiplyBy, c.multiplyBy);
    }
}

TEST_F(ScoreIncreaserTest, WithoutPlayerPowersNothingIsDuplicableAndNothingIsReported) {
    engine::LogCapture log;
    LoadItems({{"valueToIncrease", 5}}, false);
    // The duplicator is on, yet the gain stays at 5 because no list says that this type may be
    // doubled. A scene without powers is valid, so no error may be logged.
    PlayerPowers::ScoreDuplicatorActivated = true;
    Coin().onTriggerEnter(Touch("Player"));
    EXPECT_FALSE(Coin().isDuplicable);
    EXPECT_EQ(Score::GetScoreOfLevel(0), 5);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(ScoreIncreaserTest, TheBestScoreFollowsTheLevelScoreUpOnly) {
    Score::SetBestScoreOfLevel(0, kLevel, 7);
    LoadItems({{"valueToIncrease", 5}});
    Coin().onTriggerEnter(Touch("Player"));
    // The first touch brings the level score to 5, below the saved 7, which stays. The second
    // brings it to 10 and the best score follows.
    EXPECT_EQ(Score::GetBestScoreOfLevel(0, kLevel), 7);
    Coin().onTriggerEnter(Touch("Player"));
    EXPECT_EQ(Score::GetBestScoreOfLevel(0, kLevel), 10);
}

TEST_F(ScoreIncreaserTest, OnlyThePlayerOrTheRiddenMountCollects) {
    LoadItems({{"valueToIncrease", 1}});
    // The horse pays nothing until the riding state is set. After that the trigger and the
    // collision variant pay 1 each, which makes 2.
    Coin().onTriggerEnter(Touch("Horse"));
    EXPECT_EQ(Score::GetScoreOfLevel(0), 0);
    PlayerStates::SetPlayerStateValue(State::PlayerIsRidingAMount, true);
    Coin().onTriggerEnter(Touch("Horse"));
    Get<ScoreIncreaser_OnCollision>("Block").onContactBegin(Touch("Horse"));
    EXPECT_EQ(Score::GetScoreOfLevel(0), 2);
}

TEST_F(ScoreIncreaserTest, ItemsPayOnceOrUntilTheirDelayedDestruction) {
    struct Case {
        json flags;
        float afterTwoTouches;
        bool objectLeftAfterASecond;
    };
    // With canEnterOnlyOneTime the second touch pays nothing and the object stays. An item waiting
    // for its destruction can still be collected, so it pays 2 before it goes. Without flags it
    // pays on each touch.
    const Case cases[] = {
        {{{"canEnterOnlyOneTime", true}}, 1, true},
        {{{"destroyWhenItIsObtained", true}, {"delayToDestroy", 1}}, 2, false},
        {json::object(), 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags.dump());
        FreshDevice();
        json item = c.flags;
        item["valueToIncrease"] = 1;
        LoadItems(item);
        engine::GameObject& coin = Object("Coin");
        // The component is fetched again for each touch and may be null, so a case whose item is
        // already gone would show a lower score instead of crashing.
        for (int touch = 0; touch < 2; ++touch)
            if (auto* component = coin.GetComponent<ScoreIncreaser_OnTrigger>())
                component->onTriggerEnter(Touch("Player"));
        EXPECT_EQ(Score::GetScoreOfLevel(0), c.afterTwoTouches);
        // 55 steps of 0.02 s make 1.1 s, just past the delay of 1 s.
        Step(55, 0.02f);
        EXPECT_EQ(engine().FindObjectByName("Coin", true) != nullptr, c.objectLeftAfterASecond);
    }
}

TEST_F(ScoreIncreaserTest, AnEnemyPaysOnceWhenItDies) {
    Load(json::array({PlayerObject(),
                      {{"name", "Slime"},
                       {"components",
                        {{{"type", "Enemy"}},
                         {{"type", "ScoreIncreaser_OnEnemyDies"},
                          {"indexOfScoreselected", 0},
                          {"valueToIncrease", 3}}}}}}));
    // A living enemy pays nothing, however many frames pass.
    Step(3);
    EXPECT_EQ(Score::GetScoreOfLevel(0), 0);
    Get<Enemy>("Slime").SetStateValue(KestroEnumerations::EnemyStatesEnum::EnemyDie, true);
    // The dead state stays on over several frames, so a gain paid in each of them would give 9
    // instead of 3.
    Step(3);
    EXPECT_EQ(Score::GetScoreOfLevel(0), 3);
    EXPECT_TRUE(Get<ScoreIncreaser_OnEnemyDies>("Slime").enemyDied);
}

TEST_F(ScoreIncreaserTest, AGainAsksTheDisplaysToRedraw) {
    LoadItems({{"valueToIncrease", 1}});
    // The counter is static and keeps what earlier tests added, so only the difference is checked.
    // One gain makes exactly one request.
    const uint64_t before = ShowScore::refreshScores.requests();
    Coin().onTriggerEnter(Touch("Player"));
    EXPECT_TRUE(ShowScore::refreshScores);
    EXPECT_EQ(ShowScore::refreshScores.requests(), before + 1);
}

}  // namespace
