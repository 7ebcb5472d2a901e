// Plays content/scenes/TestPlayerLevel headlessly with a scripted run: running, crouching,
// jumping and double-jumping, riding the mount and getting off.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ScenarioRun.h"

namespace {

class TestPlayerLevelScenario : public ::testing::Test, public testsupport::ScenarioRun {
  protected:
    /// Runs the level and returns its output, one JSON line per frame.
    static std::string Play() {
        return ScenarioRun::Play(
            "TestPlayerLevel", 900, "tests/player/scripts/TestPlayerLevel.input.json",
            {"pos:Player", "pos:Mount", "pos:MainCamera", "vel:Player", "state:PlayerIsGrounded",
             "state:PlayerIsMovingInXAxis", "state:PlayerIsCrouchedDown", "state:IsTheSecondJump",
             "state:PlayerIsRidingAMount", "state:PlayerDirectionIsLeft"});
    }
    void Parse(const std::string& output) { ScenarioRun::Parse(output, 900); }
    /// Whether the object stays within a thousandth of a unit from frame `from` to frame `to`.
    bool Still(int from, int to, const char* probe = "pos:Player") const {
        for (int f = from; f <= to; ++f)
            if (std::abs(X(f, probe) - X(from, probe)) > 1e-3f ||
                std::abs(Y(f, probe) - Y(from, probe)) > 1e-3f)
                return false;
        return true;
    }
};
}  // namespace

TEST_F(TestPlayerLevelScenario, PlaysTheSameEveryTimeWithoutErrors) {
    const std::string first = Play();
    EXPECT_EQ(Play(), first);
    Parse(first);
    ExpectNoErrors();
}

TEST_F(TestPlayerLevelScenario, RunsCrouchesJumpsRidesAndGetsOff) {
    Parse(Play());
    // Standing still at the start: no drift, no jitter.
    EXPECT_TRUE(State(25, "PlayerIsGrounded"));
    EXPECT_TRUE(Still(15, 29));

    // Running right: speeding up, then at 6 units per second; stopping slides a little.
    EXPECT_TRUE(State(60, "PlayerIsMovingInXAxis"));
    EXPECT_LT(At(35, "vel:Player")[0].get<float>(), 6.f);
    EXPECT_FLOAT_EQ(At(80, "vel:Player")[0].get<float>(), 6.f);
    EXPECT_GT(X(100), X(90));
    EXPECT_TRUE(Still(110, 119));
    EXPECT_FALSE(State(110, "PlayerIsMovingInXAxis"));
    // The camera followed the run and stays put while the player stands.
    EXPECT_GT(X(100, "pos:MainCamera"), 3.f);
    EXPECT_TRUE(Still(110, 119, "pos:MainCamera"));

    // Crouching while the control is held.
    EXPECT_TRUE(State(135, "PlayerIsCrouchedDown"));
    EXPECT_FALSE(State(160, "PlayerIsCrouchedDown"));

    // A jump, a second jump in the air, and landing again.
    EXPECT_FALSE(State(195, "PlayerIsGrounded"));
    EXPECT_FALSE(State(195, "IsTheSecondJump"));
    EXPECT_TRUE(State(205, "IsTheSecondJump"));
    EXPECT_GT(Y(215), 0.5f);  // higher than one jump reaches
    EXPECT_TRUE(State(280, "PlayerIsGrounded"));
    EXPECT_FALSE(State(280, "IsTheSecondJump"));

    // Running and jumping onto the mount's seat starts a ride; steering then moves the mount,
    // with the player sitting on it.
    for (int f = 300; f < 450; ++f) EXPECT_NEAR(Y(f), Y(300), 1e-3) << "the run snagged at frame " << f;
    EXPECT_FALSE(State(470, "PlayerIsRidingAMount"));
    EXPECT_TRUE(State(500, "PlayerIsRidingAMount"));
    for (int f : {500, 550, 580, 650}) {
        SCOPED_TRACE(f);
        EXPECT_FLOAT_EQ(X(f), X(f, "pos:Mount"));
        EXPECT_NEAR(Y(f) - Y(f, "pos:Mount"), 0.8f, 1e-4);  // on the seat
    }
    EXPECT_GT(X(600, "pos:Mount"), 35.f);
    EXPECT_GT(Y(580, "pos:Mount"), -2.f);  // the mount jumps with the jump control

    // Getting off: the player stands again, then walks away from the mount, facing left.
    EXPECT_TRUE(State(655, "PlayerIsRidingAMount"));
    EXPECT_FALSE(State(670, "PlayerIsRidingAMount"));
    EXPECT_LT(X(800), X(800, "pos:Mount") - 5.f);
    EXPECT_TRUE(State(800, "PlayerDirectionIsLeft"));
    EXPECT_TRUE(State(850, "PlayerIsGrounded"));
    EXPECT_TRUE(Still(700, 900, "pos:Mount"));  // nobody rides it: it stays
}
