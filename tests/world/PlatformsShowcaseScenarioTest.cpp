// Plays content/scenes/PlatformsShowcase headlessly with a scripted run: the ferry over the lava,
// the conveyor, the ice, the brick, the spring, the ladder, the wall-jump shaft and the water.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ScenarioRun.h"

namespace {
constexpr int kFrames = 1700;

class PlatformsShowcaseScenario : public ::testing::Test, public testsupport::ScenarioRun {
  protected:
    static std::string Play() {
        return ScenarioRun::Play(
            "PlatformsShowcase", kFrames, "tests/world/scripts/PlatformsShowcase.input.json",
            {"pos:Player", "vel:Player", "pos:Ferry", "pos:Brick", "water:Pool", "state:PlayerIsGrounded",
             "state:PlayerInLadder", "state:PlayerIsInParkourWall", "state:IsUnderWater",
             "state:PlayerWinLevel"});
    }
    void Parse(const std::string& output) { ScenarioRun::Parse(output, kFrames); }
    /// The first frame from `from` on where the state is up, or -1.
    int FirstWith(const std::string& state, int from = 0) const {
        for (int f = from; f <= kFrames; ++f)
            if (State(f, state)) return f;
        return -1;
    }
    /// How far the water surface stands from still, at its farthest node.
    float Waves(int frame) const {
        const nlohmann::json& w = At(frame, "water:Pool");
        return std::max(std::fabs(w["up"].get<float>()), std::fabs(w["down"].get<float>()));
    }
};
}  // namespace

TEST_F(PlatformsShowcaseScenario, PlaysTheSameEveryTimeWithoutErrors) {
    const std::string first = Play();
    EXPECT_EQ(Play(), first);
    Parse(first);
    ExpectNoErrors();
}

TEST_F(PlatformsShowcaseScenario, RidesSlidesBouncesClimbsWallJumpsAndSwims) {
    Parse(Play());
    // The ferry carries the player over the lava, without a slip in any frame.
    const int boarded = 110;
    const float seat = X(boarded) - X(boarded, "pos:Ferry");
    for (int f = boarded; f < 180; ++f) EXPECT_NEAR(X(f) - X(f, "pos:Ferry"), seat, 1e-3) << "frame " << f;
    EXPECT_GT(X(180, "pos:Ferry") - X(boarded, "pos:Ferry"), 4);
    EXPECT_GT(X(240), 15);

    // On the conveyor without input the player is pushed along at the belt's speed.
    int pushed = 0;
    for (int f = 255; f < 320; ++f) {
        if (X(f) < 18.6f || X(f) > 23.4f) continue;
        EXPECT_FLOAT_EQ(At(f, "vel:Player")[0].get<float>(), 6.f) << "frame " << f;
        ++pushed;
    }
    EXPECT_GT(pushed, 20);

    // Let go on the ice, it slides on for metres (it stops at once on the ground before it).
    EXPECT_GT(X(460) - X(371), 2.5f);
    EXPECT_LT(X(330) - X(315), 0.01f);

    // The brick bumps up when hit from below and comes back.
    float brickTop = 0;
    for (int f = 565; f < 600; ++f) brickTop = std::max(brickTop, Y(f, "pos:Brick"));
    EXPECT_GT(brickTop, 3.2f);
    EXPECT_FLOAT_EQ(Y(640, "pos:Brick"), 2.8f);

    // The spring throws the player onto the first ledge.
    float highest = 0;
    for (int f = 610; f < 660; ++f) highest = std::max(highest, Y(f));
    EXPECT_GT(highest, 4.3f);

    // Climbing the ladder: every frame up while the control is held, no sticking; then off onto
    // the ledge above.
    const int climb = FirstWith("PlayerInLadder", 700);
    ASSERT_GT(climb, 0);
    for (int f = climb + 1; f < 798; ++f) EXPECT_NEAR(Y(f) - Y(f - 1), 3.f / 60, 1e-3) << "frame " << f;
    EXPECT_FALSE(State(850, "PlayerInLadder"));
    EXPECT_TRUE(State(860, "PlayerIsGrounded"));
    EXPECT_NEAR(Y(860), 3.6f, 0.02f);

    // Up the shaft from wall to wall, to the ledge at its top.
    int walls = 0;
    for (int f = 901; f < 1100; ++f)
        walls += State(f, "PlayerIsInParkourWall") && !State(f - 1, "PlayerIsInParkourWall");
    EXPECT_GE(walls, 4);
    EXPECT_NEAR(Y(1150), 11.5f, 0.02f);

    // Into the water: the surface gives under the fall, waves and settles; the player swims.
    const int dive = FirstWith("IsUnderWater", 1150);
    ASSERT_GT(dive, 0);
    float deepest = 0;
    for (int f = dive; f < dive + 30; ++f)
        deepest = std::max(deepest, At(f, "water:Pool")["down"].get<float>());
    EXPECT_GT(deepest, 0.5f);
    EXPECT_GT(Waves(dive + 60), 0.1f);
    EXPECT_LT(Waves(kFrames), 0.05f);
    EXPECT_LT(std::fabs(At(1420, "vel:Player")[0].get<float>() - 3), 1e-3);  // slowed by the water

    // Out onto the bank and to the goal.
    const int out = FirstWith("PlayerIsGrounded", 1480);
    ASSERT_GT(out, 0);
    EXPECT_FALSE(State(out, "IsUnderWater"));
    EXPECT_GT(X(out), 80);
    EXPECT_GT(Y(out), 0.7f);
    EXPECT_TRUE(State(kFrames, "PlayerWinLevel"));
}
