/*
 * Tests climbing: how a ladder takes hold of the hero, moves it and lets go again. Holding up or
 * down inside the ladder's area adds a controls component to the hero, makes its body kinematic
 * and switches its running off; stepping aside on the ground, leaving the area or mounting an
 * animal ends that state. The tests hold keys for a number of 0.02 s frames and compare the hero's
 * height and the shared player state flags with the ladder's speeds.
 */
#include <gtest/gtest.h>

#include "player/PlayerHorizontalMovement.h"
#include "player/PlayerJump.h"
#include "tests/world/WorldSceneTest.h"
#include "world/LadderControls.h"
#include "world/Ladders.h"
#include "world/RideTheMount.h"

using State = KestroEnumerations::PlayerStatesEnum;
using namespace worldtest;
using playertest::Flag;

namespace {

// A ladder 6 high standing on the ground at x = 5; the hero stands at its foot.
std::string LadderScene(bool sides = false) {
    // The hero starts at 5.2, a little beside the ladder's line at 5, so that centring can be
    // seen. The ladder's area covers x from 4.5 to 5.5 and heights from 0 to 6. The horse waits at
    // x = -8, out of the way of the climbing tests.
    return Scene(std::string(R"({"name": "Ladder", "position": [5, 3], "components": [
        {"type": "BoxCollider2D", "size": [1, 6], "isTrigger": true},
        {"type": "Ladders", "velocityToGoUp": 3, "velocityToGoDown": 2, "velocityForSides": 2,
         "controlToGoUp": 2, "controlToGoDown": 3, "controlToGoLeft": 0, "controlToGoRight": 1,
         "centerCharacterInLadder": true, "enableControlsForSides": )") +
                     (sides ? "true" : "false") + R"(}]},
        {"name": "Horse", "tag": "Mount", "layer": "Mount", "position": [-8, 0.5], "components": [
            {"type": "Body2D", "freezeRotation": true, "mass": 4},
            {"type": "BoxCollider2D", "size": [2, 1], "friction": 0},
            {"type": "Mount"},
            {"type": "PlayerHorizontalMovement", "velocity": 6, "canMoveToRight": true, "inputControlToRight": 1},
            {"type": "PlayerJump", "groundChecker": "HorseFeet", "radiusOfGroundChecker": 0.2, "jumpForce": 7,
             "inputControl": 4}],
         "children": [
            {"id": "Seat", "name": "Seat", "position": [0, 1.2], "components": [
                {"type": "RideTheMount", "howToRide": 1},
                {"type": "BoxCollider2D", "size": [1.5, 0.6], "isTrigger": true}]},
            {"id": "HorseFeet", "name": "HorseFeet", "position": [0, -0.5]}]})",
                 Hero(5.2f, 0));
}

class LaddersTest : public WorldSceneTest {
  protected:
    // The controls component sits on the hero only while it is attached, so its presence serves as
    // the sign of climbing.
    bool OnLadder() { return Object("Hero").GetComponent<LadderControls>() != nullptr; }
    // The hero's position is its centre, 0.9 above the soles.
    float Feet() { return At("Hero").y - 0.9f; }
    // The extra frame lets the release be seen before the test goes on.
    void Hold(const char* key, int frames) {
        Press(key);
        Run(frames);
        Release(key);
        Frame(0.02f);
    }
};

TEST_F(LaddersTest, UpOrDownAttachesTheHeroWhichThenClimbsAtTheLadderSpeeds) {
    for (const char* key : {"up", "down"}) {
        SCOPED_TRACE(key);
        Start(LadderScene());
        ASSERT_TRUE(Get<Ladders>("Ladder").isInTrigger);
        Press(key);
        Frame(0.02f);
        ASSERT_TRUE(OnLadder());
        EXPECT_TRUE(Flag(State::PlayerInLadder));
        EXPECT_TRUE(HeroBody().isKinematic());
        EXPECT_FALSE(Get<PlayerHorizontalMovement>("Hero").enabled());
        Release(key);
        Frame(0.02f);
    }
    // The hero is still attached from the loop's last pass, at the foot of the ladder. After this
    // climb to about 3, 25 frames down at 2 units per second take off 1, which gives the 2
    // expected below.
    Hold("up", 50);  // one second at 3 units per second
    EXPECT_NEAR(Feet(), 3, 0.07);
    EXPECT_NEAR(At("Hero").x, 5, 1e-4);  // pulled onto the ladder's line while climbing
    Press("down");
    Run(25);
    EXPECT_TRUE(Flag(State::PlayerMovesInLadderToDown));
    EXPECT_TRUE(Flag(State::PlayerMovesInLadder));
    Release("down");
    Frame(0.02f);
    EXPECT_NEAR(Feet(), 2, 0.1);
    EXPECT_FALSE(Flag(State::PlayerMovesInLadder));
}

// Kinematic on the ladder, the hero would go through the floor and fall out of the level.
TEST_F(LaddersTest, ClimbingDownStopsOnTheGroundAndASideStepThereLetsGo) {
    Start(LadderScene());
    Hold("up", 30);
    ASSERT_TRUE(OnLadder());
    Press("down");
    // 150 frames at 2 units per second would cover 6 units, far more than the 1.8 at most climbed
    // before, so only the ground can have stopped the hero.
    Run(150);
    EXPECT_GT(Feet(), -0.01f);
    EXPECT_LT(Feet(), 0.25f);
    // Down while the key is still held: the flag tells of actual movement, not of the control.
    EXPECT_FALSE(Flag(State::PlayerMovesInLadderToDown));
    Release("down");
    Frame(0.02f);
    Hold("left", 1);
    EXPECT_FALSE(OnLadder());
    EXPECT_FALSE(HeroBody().isKinematic());
    EXPECT_TRUE(Get<PlayerHorizontalMovement>("Hero").enabled());
    // The flags live in shared player state and not on the ladder, so one left set would outlast
    // the climb.
    for (State s : {State::PlayerInLadder, State::PlayerMovesInLadder, State::PlayerMovesInLadderToUp,
                    State::PlayerMovesInLadderToDown, State::PlayerMovesInLadderToLeft,
                    State::PlayerMovesInLadderToRight})
        EXPECT_FALSE(Flag(s)) << static_cast<int>(s);
    Run(50);
    EXPECT_NEAR(Feet(), 0, 0.05);  // standing on the floor, not under it
}

TEST_F(LaddersTest, SideControlsInTheAirNeitherLetGoNorMoveUnlessTheLadderAllowsIt) {
    Start(LadderScene());
    Hold("up", 40);
    const float x = At("Hero").x;
    Hold("left", 20);
    EXPECT_TRUE(OnLadder());
    // The hero climbed for up to 0.8 s and is well above the ground, where a side control must not
    // detach it.
    EXPECT_FLOAT_EQ(At("Hero").x, x);

    Start(LadderScene(true));
    Hold("up", 40);
    Press("right");
    // Ten frames at 2 units per second are 0.4, which puts the hero at about 5.4, still inside the
    // area that ends at 5.5.
    Run(10);
    EXPECT_TRUE(Flag(State::PlayerMovesInLadderToRight));
    EXPECT_TRUE(Flag(State::PlayerMovesInLadder));
    Run(40);  // sideways out of the area: let go
    Release("right");
    Frame(0.02f);
    EXPECT_FALSE(OnLadder());
    EXPECT_FALSE(HeroBody().isKinematic());
    EXPECT_GT(At("Hero").x, 5.9f);
}

TEST_F(LaddersTest, ARiderIsNotTakenByTheLadder) {
    Start(LadderScene());
    auto& ladder = Get<Ladders>("Ladder");
    // The hero begins inside the area, so it has to leave first for the following entry to count
    // as a new one.
    ladder.onTriggerExit(Touch("Hero"));
    PlayerStates::SetPlayerStateValue(State::PlayerIsRidingAMount, true);
    ladder.onTriggerEnter(Touch("Hero"));
    EXPECT_FALSE(ladder.isInTrigger);
    Hold("up", 2);
    EXPECT_FALSE(OnLadder());
}

TEST_F(LaddersTest, LeavingTheAreaWithoutClimbingLeavesTheRunningAsItIs) {
    Start(LadderScene());
    // The ladder may give the running back only if it took it away in a climb. Otherwise walking
    // past would undo what another component switched off.
    Get<PlayerHorizontalMovement>("Hero").setEnabled(false);  // switched off by something else
    Get<Ladders>("Ladder").onTriggerExit(Touch("Hero"));
    Frame(0.02f);
    EXPECT_FALSE(Get<PlayerHorizontalMovement>("Hero").enabled());
}

TEST_F(LaddersTest, MountingFromTheLadderEndsTheClimbAndTheMountCanJump) {
    Start(LadderScene());
    Hold("up", 20);
    ASSERT_TRUE(OnLadder());
    // Called directly from the middle of the climb. The checks come before any frame is run, so
    // mounting must detach the hero and clear the ladder state by itself.
    Get<RideTheMount>("Seat").RideInMount();
    EXPECT_FALSE(OnLadder());
    EXPECT_FALSE(Flag(State::PlayerInLadder));
    EXPECT_TRUE(Flag(State::PlayerIsRidingAMount));
    Run(40);
    Hold("space", 1);
    EXPECT_GT(Get<engine::Body2D>("Horse").velocity().y, 3);
    Hold("up", 2);  // the ladder no longer takes the rider
    EXPECT_FALSE(OnLadder());
}

}  // namespace
