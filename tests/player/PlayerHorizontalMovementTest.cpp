/*
 * Checks the horizontal speed, facing and state flags that the movement component gives a floating
 * character. Start loads the scene and sets the frame time, and each Step then runs one frame and
 * returns the resulting horizontal speed. With gravity and drag out of the way the expected speeds
 * can be worked out by hand and compared exactly. The cases cover steering, speeding up and
 * slowing down, characters that run by themselves, crouching, mirroring and a copy of the
 * component on a mount.
 */
#include "player/PlayerHorizontalMovement.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/physics/Body2D.h"
#include "tests/player/PlayerTestSupport.h"

using engine::Input;
using State = KestroEnumerations::PlayerStatesEnum;
using namespace playertest;

namespace {
// A character floating without gravity or drag: only the movement changes its velocity.
std::string Scene(const std::string& movementFields, const std::string& tag = "Player") {
    // The extra fields come last in the component, so a key repeated there replaces the base
    // value: a test passing velocity 10 gets 10 and not 8.
    return R"({"objects": [
        {"name": "Events", "components": [{"type": "EventSystem"}]},
        {"name": "Controls", "components": [{"type": "InputControls"}]},
        {"name": "Hero", "tag": ")" +
           tag + R"(", "components": [
            {"type": "Body2D", "gravityScale": 0}, {"type": "Player"},
            {"type": "PlayerHorizontalMovement", "currentDirection": 1, "velocity": 8,
             "inputControlToRight": 1, "inputControlToLeft": 0, "inputControlToCrouchDown": 3,
             "inputControlToStartConstantVelocity": 4)" +
           (movementFields.empty() ? "" : ", " + movementFields) + R"(}]}]})";
}
const char* const kSteerBothWays = R"("canMoveToRight": true, "canMoveToLeft": true)";

class MovementTest : public PlayerSceneTest {
  protected:
    // Makes the physics step as long as the frame, so that each Step advances the physics by the
    // same amount, and runs one frame before any key is pressed. The frame times used are exact in
    // binary.
    void Start(const std::string& fields, float frame = 0.125f) {
        Load(Scene(fields));
        frame_ = frame;
        engine::Time::setFixedDeltaTime(frame);
        Frame(frame_);
    }
    float Step() {
        Frame(frame_);
        return Vx();
    }
    float Vx() { return Get<engine::Body2D>("Hero").velocity().x; }
    void Press(const char* key) { Input::KeyDown(Input::KeyCode(key)); }
    void Release(const char* key) { Input::KeyUp(Input::KeyCode(key)); }
    float ScaleX() { return Object("Hero").transform().localScale().x; }
    PlayerHorizontalMovement& Movement() { return Get<PlayerHorizontalMovement>("Hero"); }
    float frame_ = 0.125f;
};
}  // namespace

// The factor grows by 2 * 0.125 = 0.25 per frame, and the speed moves that share of the remaining
// way to 8. From rest that gives 2, then 2 + 6 * 0.5 = 5, then 5 + 3 * 0.75 = 7.25, and 8 in the
// fourth frame, after 0.5 s.
TEST_F(MovementTest, GradualSpeedUpReachesFullSpeedAfterOneOverTheRate) {
    Start(std::string(kSteerBothWays) + R"(, "gradualVelocity": true, "speedToIncreaseVelocity": 2)");
    Press("right");
    const float v = 8;
    EXPECT_FLOAT_EQ(Step(), 0.25f * v);
    EXPECT_FLOAT_EQ(Step(), 0.625f * v);
    EXPECT_FLOAT_EQ(Step(), 0.90625f * v);
    EXPECT_FLOAT_EQ(Step(), v);
    EXPECT_FLOAT_EQ(Step(), v);
    // Releasing stops at once; pressing again ramps from the current speed with the factor reset.
    Release("right");
    EXPECT_EQ(Step(), 0.f);
    EXPECT_EQ(Movement().timerForGradualVelocity, 0.f);
    // Starts from 4 to show that the ramp begins at the body's present speed: the first step gives
    // 4 + 4 * 0.25 = 5.
    Get<engine::Body2D>("Hero").setVelocity({4, 0});
    Press("right");
    EXPECT_FLOAT_EQ(Step(), 4 + (8 - 4) * 0.25f);
}

TEST_F(MovementTest, GradualSlowDownEndsExactlyAtRest) {
    Start(std::string(kSteerBothWays) +
              R"(, "velocity": 10, "constantReductionOfVelocity": true, "speedToReduceVelocity": 4)",
          0.0625f);
    Press("right");
    EXPECT_EQ(Step(), 10.f);
    Release("right");
    EXPECT_EQ(Step(), 10.f);  // released in this frame; the physics steps of the next frames slow it
    EXPECT_TRUE(Movement().startToReduceVelocityInX);
    // The factor grows by 4 * 0.0625 = 0.25 per step, and each step takes that share off the
    // current speed: 10 * 0.75 = 7.5, 7.5 * 0.5 = 3.75, 3.75 * 0.25 = 0.9375. At factor 1 the
    // speed is exactly 0 and the slow-down flag clears.
    for (float expected : {7.5f, 3.75f, 0.9375f, 0.f}) EXPECT_FLOAT_EQ(Step(), expected);
    EXPECT_FALSE(Movement().startToReduceVelocityInX);
}

TEST_F(MovementTest, WithoutSlowDownReleaseStopsInThatFrame) {
    Start(kSteerBothWays);
    Press("left");
    EXPECT_EQ(Step(), -8.f);
    Release("left");
    EXPECT_EQ(Step(), 0.f);
}

TEST_F(MovementTest, RunnerThatMaySteerBothWaysWaitsForTheFirstSteering) {
    Start(std::string(kSteerBothWays) + R"(, "constantVelocityRight": true)");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Step(), 0.f);
    EXPECT_FALSE(Flag(State::PlayerStartedToMove));
    // Any steering starts the runner, even against its own direction; after the release it runs
    // right.
    Press("left");
    EXPECT_EQ(Step(), -8.f);
    EXPECT_TRUE(Flag(State::PlayerStartedToMove));
    Release("left");
    // The frame of the release is not checked; the constant speed is expected from the following
    // one.
    Step();
    EXPECT_EQ(Step(), 8.f);
    EXPECT_EQ(Step(), 8.f);
}

TEST_F(MovementTest, RunnerWaitingForItsControlStartsOnlyInTheFrameItGoesDown) {
    // Loads without Start, which would run a frame before the movement could be switched off.
    Load(Scene(R"("constantVelocityRight": true, "startConstantVelocityWithInput": true)"));
    Movement().setEnabled(false);
    Press("space");  // held before the runner looks: no down for it
    Frame(0.125f);
    Movement().setEnabled(true);
    for (int i = 0; i < 2; ++i) {
        Frame(0.125f);
        EXPECT_EQ(Vx(), 0.f);
    }
    // The key must be seen released for a frame, or the second press would not count as going
    // down.
    Release("space");
    Frame(0.125f);
    Press("space");
    Frame(0.125f);
    EXPECT_EQ(Vx(), 8.f);
}

TEST_F(MovementTest, CrouchedSteeringWorksOnlyInTheAirWhenAllowed) {
    Start(std::string(kSteerBothWays) +
          R"(, "playerCanCrouchDown": true, "canMoveIfCrouchDown": false, "canMoveIfJumpingCrouched": true)");
    // This scene has no PlayerJump to test for ground, so the test sets the grounded flag itself.
    PlayerStates::SetPlayerStateValue(State::PlayerIsGrounded, true);
    Press("down");
    Step();
    EXPECT_TRUE(Flag(State::PlayerIsCrouchedDown));
    Press("right");
    EXPECT_EQ(Step(), 0.f);
    // Both keys stay down and only the grounded flag changes, which alone takes the speed from 0
    // to 8.
    PlayerStates::SetPlayerStateValue(State::PlayerIsGrounded, false);
    EXPECT_EQ(Step(), 8.f);
    Release("down");
    Step();
    EXPECT_FALSE(Flag(State::PlayerIsCrouchedDown));
    EXPECT_FALSE(Movement().playerIsCrouched);
}

TEST_F(MovementTest, SteeringMirrorsOnlyInItsOwnModeAndOnlyOnAChange) {
    struct Case {
        int mode;
        float scaleAfterLeft, scaleAfterRight;
        bool leftFlagAfterLeft;
    };
    // In velocity mode the player object turns it instead, by the velocity.
    const Case cases[] = {{0, -1, 1, true}, {1, -1, 1, true}, {2, 1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Loads the scene again for each mode, so every case begins unmirrored and facing right.
        Start(std::string(kSteerBothWays) + R"(, "howToChangeDirection": )" + std::to_string(c.mode));
        Press("right");  // already facing right: no mirroring
        Step();
        EXPECT_EQ(ScaleX(), 1.f);
        Release("right");
        Step();
        Press("left");
        Step();
        // A second frame with the key held catches mirroring that repeats every frame, which would
        // turn the scale back to 1.
        Step();
        EXPECT_EQ(ScaleX(), c.scaleAfterLeft);
        EXPECT_EQ(Flag(State::PlayerDirectionIsLeft), c.leftFlagAfterLeft);
        Release("left");
        Step();
        Press("right");
        Step();
        Step();
        EXPECT_EQ(ScaleX(), c.scaleAfterRight);
    }
}

// The horse is set up to face and run left at 3, so if its movement ran, it would show up in the
// left flag or in the body's speed.
TEST_F(MovementTest, CopyOnAMountSwitchesItselfOffWithoutTouchingTheDirectionFlags) {
    Load(R"({"objects": [
        {"name": "Events", "components": [{"type": "EventSystem"}]},
        {"name": "Controls", "components": [{"type": "InputControls"}]},
        {"name": "Hero", "tag": "Player", "components": [{"type": "Body2D", "gravityScale": 0}, {"type": "Player"},
            {"type": "PlayerHorizontalMovement", "currentDirection": 1}]},
        {"name": "Horse", "tag": "Mount", "components": [{"type": "Body2D", "gravityScale": 0},
            {"type": "PlayerHorizontalMovement", "currentDirection": 0, "canMoveToLeft": true,
             "constantVelocityLeft": true, "velocity": 3}]}]})");
    Frame(0.125f);
    Frame(0.125f);
    EXPECT_FALSE(Get<PlayerHorizontalMovement>("Horse").enabled());
    EXPECT_TRUE(Flag(State::PlayerDirectionIsRight));
    EXPECT_FALSE(Flag(State::PlayerDirectionIsLeft));
    EXPECT_EQ(Get<engine::Body2D>("Horse").velocity().x, 0.f);
}

TEST_F(MovementTest, CreationTimeCopiesAreTaken) {
    Start(R"("velocity": 6, "gradualVelocity": true, "speedToIncreaseVelocity": 3, "speedToReduceVelocity": 2,
             "constantReductionOfVelocity": true)");
    const PlayerHorizontalMovement& m = Movement();
    EXPECT_EQ(m.originalVelocity, 6.f);
    EXPECT_TRUE(m.originalGradualVelocity);
    EXPECT_EQ(m.originalSpeedToIncreaseVelocity, 3.f);
    EXPECT_EQ(m.originalSpeedToReduceVelocity, 2.f);
    EXPECT_TRUE(m.originalConstantReductionOfVelocity);
    // Comes from the gravityScale 0 of the scene's body, not from a field of the movement.
    EXPECT_EQ(m.originalRigidbodyGravity, 0.f);
}
