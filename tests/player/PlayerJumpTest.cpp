/*
 * Checks when a press of the jump key makes the character jump: from the ground, in the air under
 * the various jump rules, on a ladder and for a runner that has yet to start. The scene has flat
 * ground and a hero with a checker node at its feet. Start lets the hero settle on the ground,
 * PressJump performs one complete key press and reports whether it jumped, and Fly and
 * LiftIntoTheAir bring the hero into the situation under test.
 */
#include "player/PlayerJump.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/physics/Body2D.h"
#include "tests/player/PlayerTestSupport.h"

using engine::Input;
using State = KestroEnumerations::PlayerStatesEnum;
using namespace playertest;

namespace {
// Flat ground along y = 0; the hero's feet (and its ground checker) start on it.
std::string Scene(const std::string& jumpFields, const std::string& movementFields = "") {
    // The capsule is 1.8 high and its centre starts at 0.9, so its lower end is at 0.9 - 0.9 = 0,
    // and so is the Feet node.
    return R"({"objects": [
        {"name": "Events", "components": [{"type": "EventSystem"}]},
        {"name": "Controls", "components": [{"type": "InputControls"}]},
        {"name": "Ground", "layer": "Ground", "components": [
            {"type": "ChainCollider2D", "points": [[-50, 0], [50, 0]]}]},
        {"name": "Hero", "tag": "Player", "layer": "Player", "position": [0, 0.9], "components": [
            {"type": "Body2D", "freezeRotation": true},
            {"type": "CapsuleCollider2D", "size": [0.8, 1.8], "friction": 0},
            {"type": "Player"},
            {"type": "PlayerHorizontalMovement", "currentDirection": 1)" +
           (movementFields.empty() ? "" : ", " + movementFields) + R"(},
            {"type": "PlayerJump", "groundChecker": "Feet", "radiusOfGroundChecker": 0.2, "jumpForce": 8,
             "inputControl": 4)" +
           (jumpFields.empty() ? "" : ", " + jumpFields) + R"(}],
         "children": [{"id": "Feet", "name": "Feet", "position": [0, -0.9]}]}]})";
}
constexpr float kFrame = 0.02f;

class JumpTest : public PlayerSceneTest {
  protected:
    void Start(const std::string& jumpFields, const std::string& movementFields = "") {
        Load(Scene(jumpFields, movementFields));
        for (int i = 0; i < 10; ++i) Frame(kFrame);  // settle on the ground
    }
    /// Presses and releases the jump key; true when that frame set the upward speed.
    bool PressJump() {
        Input::KeyDown(Input::KeyCode("space"));
        // Also wipes out the 8 of an earlier jump, which could otherwise pass for a new one.
        Body().setVelocity({Body().velocity().x, -1});  // falling, so that a jump shows
        Frame(kFrame);
        // An exact comparison works because a jump sets the speed to jumpForce, 8, instead of
        // adding to it.
        const bool jumped = Body().velocity().y == 8.f;
        // Runs a frame with the key up, so that the next call produces a new down edge.
        Input::KeyUp(Input::KeyCode("space"));
        Frame(kFrame);
        return jumped;
    }
    void Fly(int frames) {
        for (int i = 0; i < frames; ++i) Frame(kFrame);
    }
    /// Puts the hero high in the air, falling.
    void LiftIntoTheAir() {
        Object("Hero").transform().setPosition({0, 20, 0});
        // Two frames let the ground test notice the new position.
        Fly(2);
    }
    engine::Body2D& Body() { return Get<engine::Body2D>("Hero"); }
    PlayerJump& Jump() { return Get<PlayerJump>("Hero"); }
};
}  // namespace

TEST_F(JumpTest, GroundTestSeesTheGroundLayer) {
    Start(R"("activateDoubleJump": true)");
    EXPECT_TRUE(Jump().isGrounded);
    EXPECT_TRUE(Flag(State::PlayerIsGrounded));
    LiftIntoTheAir();
    EXPECT_FALSE(Jump().isGrounded);
    EXPECT_FALSE(Flag(State::PlayerIsGrounded));
}

TEST_F(JumpTest, DoubleJumpGivesOneAirJumpUntilLanding) {
    Start(R"("activateDoubleJump": true)");
    EXPECT_TRUE(PressJump());
    // Rises for 0.2 s, which takes the checker out of reach of the ground, so that the next press
    // counts as an air jump.
    Fly(10);
    EXPECT_FALSE(Flag(State::IsTheSecondJump));
    EXPECT_TRUE(PressJump());
    EXPECT_TRUE(Flag(State::IsTheSecondJump));
    EXPECT_FALSE(PressJump());
    // Three seconds are enough to fall back; landing must clear both the flag and the spent air
    // jump.
    Fly(150);  // lands
    EXPECT_TRUE(Flag(State::PlayerIsGrounded));
    EXPECT_FALSE(Flag(State::IsTheSecondJump));
    EXPECT_FALSE(Jump().isInDoubleJump);
    EXPECT_TRUE(PressJump());
}

TEST_F(JumpTest, FallingOffALedgeLeavesTheAirJump) {
    Start(R"("activateDoubleJump": true)");
    LiftIntoTheAir();
    // No jump came before, yet this one counts as the second, so no further air jump is left.
    EXPECT_TRUE(PressJump());
    EXPECT_TRUE(Flag(State::IsTheSecondJump));
    EXPECT_FALSE(PressJump());
}

TEST_F(JumpTest, JumpRulesInTheAir) {
    struct Case {
        const char* fields;
        bool firstAirPress, secondAirPress;
    };
    // With neither rule there is no air jump, and with noLimitOfJumps alone every press jumps.
    // With both set the double jump rule wins and allows only one.
    const Case cases[] = {
        {R"("activateDoubleJump": false, "noLimitOfJumps": false)", false, false},
        {R"("activateDoubleJump": false, "noLimitOfJumps": true)", true, true},
        {R"("activateDoubleJump": true, "noLimitOfJumps": true)", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        Start(c.fields);
        EXPECT_TRUE(PressJump());  // from the ground, every rule jumps
        LiftIntoTheAir();
        EXPECT_EQ(PressJump(), c.firstAirPress);
        EXPECT_EQ(PressJump(), c.secondAirPress);
    }
}

// With jumpWithTheFirstTime off, the first press only sets startedToRun, and jumps begin with the
// second.
TEST_F(JumpTest, RunnerWaitingForItsControlSpendsTheFirstPressOnStarting) {
    Start(R"("jumpWithTheFirstTime": false)", R"("startConstantVelocityWithInput": true)");
    EXPECT_FALSE(PressJump());
    EXPECT_TRUE(Jump().startedToRun);
    EXPECT_TRUE(PressJump());
}

TEST_F(JumpTest, NoJumpOnALadder) {
    Start(R"("activateDoubleJump": true)");
    PlayerStates::SetPlayerStateValue(State::PlayerInLadder, true);
    EXPECT_FALSE(PressJump());
    // The hero has stood on the ground all along, so the ladder flag alone made the difference.
    PlayerStates::SetPlayerStateValue(State::PlayerInLadder, false);
    EXPECT_TRUE(PressJump());
}

TEST_F(JumpTest, CircleTouchingTheGroundWithItsRimCounts) {
    Start("");
    // A kinematic body with no speed stays where it is put, so gravity cannot shift the small
    // distances tested here.
    Body().setBodyType(engine::Body2D::BodyType::Kinematic);
    Body().setVelocity({0, 0});
    Object("Hero").transform().setPosition({0, 1.1f, 0});  // the checker's centre 0.2 above the ground
    Fly(2);
    EXPECT_TRUE(Jump().isGrounded);
    // The checker's centre is now at 1.15 - 0.9 = 0.25, beyond its radius of 0.2.
    Object("Hero").transform().setPosition({0, 1.15f, 0});
    Fly(2);
    EXPECT_FALSE(Jump().isGrounded);
}

TEST_F(JumpTest, WithoutAGroundLayerNothingIsGroundAndTheObjectIsNamed) {
    content_.WriteScene("Test", Scene(""));
    // The layer list has Floor in it but no Ground. It is written before the new engine is made,
    // so that this engine starts with the changed list.
    content_.Write("project.json", R"({"layers": ["Default", "", "", "", "", "UI", "", "", "Floor", "Player"],
                                       "scenes": ["Test"]})");
    engine::LogCapture log;
    engine_ = std::make_unique<engine::Engine>();
    ASSERT_TRUE(engine_->LoadSceneNow("Test"));
    for (int i = 0; i < 10; ++i) Frame(kFrame);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "PlayerJump on \"Hero\": there is no layer named \"Ground\""));
    // An empty mask selects no layer, so the ground test finds nothing and the press is refused.
    EXPECT_EQ(Jump().groundMask(), 0u);
    EXPECT_FALSE(Jump().isGrounded);
    EXPECT_FALSE(PressJump());
}
