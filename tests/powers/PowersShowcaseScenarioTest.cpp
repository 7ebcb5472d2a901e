// Plays content/scenes/PowersShowcase headlessly with a scripted run to the right: every power
// picked up on the way, a magnet on all level long, the jetpack up the cliff, the goal.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ScenarioRun.h"

namespace {
constexpr int kFrames = 1500;

class PowersShowcaseScenario : public ::testing::Test, public testsupport::ScenarioRun {
  protected:
    static std::string Play() {
        return ScenarioRun::Play(
            "PowersShowcase", kFrames, "tests/powers/scripts/PowersShowcase.input.json",
            {"pos:Player", "power:magnet", "power:FlyingPower", "power:Jetpack",
             "state:UsingPowerScoreDuplicator", "state:UsingPowerProtectorShield",
             "state:UsingPowerKillerShield", "state:UsingPowerTrapsConverter", "state:PlayerLoseHealthPoint",
             "state:PlayerWinLevel", "enemy:Beetle1.EnemyDie", "active:Spike4", "saved:float:Accumulated-0"});
    }
    void Parse(const std::string& output) { ScenarioRun::Parse(output, kFrames); }
    /// The first frame where the probe reads `value`, or -1.
    int FirstWhere(const std::string& probe, const nlohmann::json& value, int from = 0) const {
        for (int f = from; f <= kFrames; ++f)
            if (At(f, probe) == value) return f;
        return -1;
    }
    /// The first frame where the power of a "power:" probe is on, or -1.
    int FirstOn(const std::string& probe) const {
        for (int f = 0; f <= kFrames; ++f)
            if (At(f, probe)["on"] == true) return f;
        return -1;
    }
};
}  // namespace

TEST_F(PowersShowcaseScenario, PlaysTheSameEveryTimeWithoutErrors) {
    const std::string first = Play();
    EXPECT_EQ(Play(), first);
    Parse(first);
    ExpectNoErrors();
}

TEST_F(PowersShowcaseScenario, EveryPowerOnTheWayActsAndTheJetpackLiftsThePlayerToTheGoal) {
    Parse(Play());
    EXPECT_EQ(At(1, "power:magnet")["on"], true);  // on for the whole level from its start
    EXPECT_NE(FirstOn("power:FlyingPower"), -1);
    EXPECT_NE(FirstWhere("state:UsingPowerScoreDuplicator", true), -1);
    EXPECT_NE(FirstWhere("state:UsingPowerProtectorShield", true), -1);
    EXPECT_NE(FirstWhere("state:UsingPowerKillerShield", true), -1);
    // The killer shield takes the beetles; the converter hides the spikes behind it, for its time.
    EXPECT_NE(FirstWhere("enemy:Beetle1.EnemyDie", true), -1);
    const int converted = FirstWhere("active:Spike4", false);
    ASSERT_NE(converted, -1);
    EXPECT_NE(FirstWhere("active:Spike4", true, converted), -1);
    // Shields and converted traps all the way: not one hit.
    EXPECT_EQ(FirstWhere("state:PlayerLoseHealthPoint", true), -1);
    const int jetpack = FirstOn("power:Jetpack");
    ASSERT_NE(jetpack, -1);
    EXPECT_EQ(At(jetpack, "power:Jetpack")["countdown"], true);
    // The jetpack lifts the player onto the cliff, and the run ends at the goal.
    float highest = 0;
    for (int f = 700; f < 1000; ++f) highest = std::max(highest, Y(f));
    EXPECT_GT(highest, 6.4f);
    EXPECT_NE(FirstWhere("state:PlayerWinLevel", true), -1);
    EXPECT_GT(At(kFrames, "saved:float:Accumulated-0").get<float>(), 30);
}
