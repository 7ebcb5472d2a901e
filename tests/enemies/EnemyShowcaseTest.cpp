// Plays content/scenes/EnemyShowcase headlessly with its input script: the player stomps the
// patrolling beetle, lures the boar over the crate onto the spikes and drops onto the bat from
// the high platform, unhurt, and each kill adds its coins.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ScenarioRun.h"

namespace {

constexpr int kFrames = 1060;
constexpr int kPlayerArrivesAtTheLedge = 160;  // before it, the beetle patrols alone
constexpr int kRemovalFrames = 40;             // a dead enemy is shown for 0.6 s (36 frames)

/// One run of the showcase, shared by every test below.
class EnemyShowcaseTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        run_ = std::make_unique<testsupport::ScenarioRun>();
        run_->Parse(
            testsupport::ScenarioRun::Play(
                "EnemyShowcase", kFrames, "tests/enemies/scripts/EnemyShowcase.input.json",
                {"pos:Player", "pos:Walker", "pos:Chaser", "pos:Flyer", "enemy:Walker.EnemyDie",
                 "enemy:Chaser.EnemyDie", "enemy:Flyer.EnemyDie", "enemy:Flyer.EnemyIsMoving",
                 "enemy:Walker.EnemyDirectionIsRight", "saved:float:Health", "saved:float:Accumulated-0"}),
            kFrames);
    }
    static void TearDownTestSuite() { run_.reset(); }

    static const nlohmann::json& At(int frame, const std::string& probe) { return run_->At(frame, probe); }
    static int First(const std::function<bool(int)>& holds, int from = 0) {
        for (int f = from; f <= kFrames; ++f)
            if (holds(f)) return f;
        return -1;
    }
    static bool Is(int frame, const std::string& probe) { return At(frame, probe) == true; }
    static float X(int frame, const std::string& object) { return run_->X(frame, "pos:" + object); }
    static float Y(int frame, const std::string& object) { return run_->Y(frame, "pos:" + object); }
    static float Number(int frame, const std::string& probe) {
        const nlohmann::json& v = At(frame, probe);
        return v.is_number() ? v.get<float>() : -1000;
    }
    static int DeathOf(const std::string& enemy) {
        return First([&](int f) { return Is(f, "enemy:" + enemy + ".EnemyDie"); });
    }

    static inline std::unique_ptr<testsupport::ScenarioRun> run_;
};

TEST_F(EnemyShowcaseTest, PlaysWithoutErrors) { run_->ExpectNoErrors(); }

// Alone on its ledge (x 5 to 11) the beetle walks right, turns once at the end and comes back,
// without stepping back and forth at the edge.
TEST_F(EnemyShowcaseTest, TheBeetleTurnsAtTheLedgeEndWithoutJitter) {
    int turns = 0;
    float maxX = 0;
    for (int f = 2; f < kPlayerArrivesAtTheLedge; ++f) {  // the flags are made in frame 1
        turns +=
            Is(f, "enemy:Walker.EnemyDirectionIsRight") != Is(f - 1, "enemy:Walker.EnemyDirectionIsRight");
        maxX = std::max(maxX, X(f, "Walker"));
        ASSERT_NEAR(Y(f, "Walker"), 1.0f, 0.05f) << "frame " << f;
    }
    EXPECT_EQ(turns, 1);
    EXPECT_GT(maxX, 10.4f);
    EXPECT_LT(maxX, 11.0f);
}

TEST_F(EnemyShowcaseTest, EachEnemyDiesOnceAndIsRemovedAfterItsDeathIsShown) {
    for (const char* enemy : {"Walker", "Chaser", "Flyer"}) {
        SCOPED_TRACE(enemy);
        const int death = DeathOf(enemy);
        ASSERT_GT(death, 0);
        EXPECT_FALSE(At(death + 20, std::string("pos:") + enemy).is_null());
        EXPECT_TRUE(At(death + kRemovalFrames, std::string("pos:") + enemy).is_null());
    }
}

TEST_F(EnemyShowcaseTest, StompingHurtsNoOneButTheEnemies) {
    for (int f = 1; f <= kFrames; ++f) ASSERT_EQ(Number(f, "saved:float:Health"), 3) << "frame " << f;
}

// The boar waits until it sees the player, runs at it, jumps the crate at x 23 and dies on
// the spikes at x 17.55 to 19.45 (its body is a unit wide).
TEST_F(EnemyShowcaseTest, TheBoarChasesJumpsTheCrateAndDiesOnTheSpikes) {
    const int moves = First([&](int f) { return X(f, "Chaser") < 26.9f; });
    ASSERT_GT(moves, 0);
    EXPECT_GT(X(moves, "Player"), 15);  // in sight only from here on
    const int overCrate = First([&](int f) { return X(f, "Chaser") < 23; }, moves);
    ASSERT_GT(overCrate, moves);
    EXPECT_GT(Y(overCrate, "Chaser"), 0.75f);  // on top of the crate
    const int death = DeathOf("Chaser");
    ASSERT_GT(death, overCrate);
    EXPECT_GT(X(death, "Chaser"), 17.3f);
    EXPECT_LT(X(death, "Chaser"), 20);
}

// The bat hovers at its height until it sees the player on the high platform, then follows the
// player's x; the player drops onto it.
TEST_F(EnemyShowcaseTest, TheBatFollowsThePlayerAndIsStompedFromAbove) {
    const int moves = First([&](int f) { return Is(f, "enemy:Flyer.EnemyIsMoving"); });
    ASSERT_GT(moves, 0);
    EXPECT_GT(X(moves, "Player"), 37);
    for (int f = 0; f < moves; ++f) ASSERT_FLOAT_EQ(X(f, "Flyer"), 44) << "frame " << f;
    const int death = DeathOf("Flyer");
    ASSERT_GT(death, moves);
    EXPECT_NEAR(Y(death, "Flyer"), 2.2f, 1e-3f);
    EXPECT_NEAR(X(death, "Flyer"), X(death, "Player"), 0.5f);
    EXPECT_GT(Y(death, "Player"), Y(death, "Flyer"));
}

TEST_F(EnemyShowcaseTest, EveryKillAddsItsCoins) {
    const int walker = DeathOf("Walker"), chaser = DeathOf("Chaser"), flyer = DeathOf("Flyer");
    ASSERT_TRUE(walker > 0 && chaser > walker && flyer > chaser);
    EXPECT_TRUE(At(walker - 1, "saved:float:Accumulated-0").is_null());
    EXPECT_EQ(Number(walker + 1, "saved:float:Accumulated-0"), 5);
    EXPECT_EQ(Number(chaser + 1, "saved:float:Accumulated-0"), 10);
    EXPECT_EQ(Number(flyer + 1, "saved:float:Accumulated-0"), 15);
    EXPECT_EQ(Number(kFrames, "saved:float:Accumulated-0"), 15);
}

}  // namespace
