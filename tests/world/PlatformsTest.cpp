/*
 * Checks the platforms and triggers that carry, push, slow, throw or turn the player. Scenes are
 * built as JSON from the Platform and Hero texts; a test then either runs frames so that real
 * contacts act, or calls a component's contact handler directly with Touch, which tries one event
 * on its own. Results are read mainly from the hero's body and movement component. The slippery
 * platform's wait timer is static and outlives a scene, so IceTest resets it before each test.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "player/PlayerHorizontalMovement.h"
#include "player/PlayerStates.h"
#include "tests/world/WorldSceneTest.h"
#include "world/AddForceToUp.h"
#include "world/BrickRebounder.h"
#include "world/MovingPlatform.h"
#include "world/PlatformOfVelocity.h"
#include "world/SlipperyPlatformForPlayer.h"
#include "world/VelocityInversorOfPlayer.h"

using engine::Vec3;
using State = KestroEnumerations::PlayerStatesEnum;
using namespace worldtest;

namespace {

// A platform 3 wide and 0.4 thick, so its surface lies 0.2 above y. The components text goes in
// after the collider's comma, so it must hold at least one component and no leading comma.
std::string Platform(const std::string& name, float x, float y, const std::string& components) {
    return R"({"name": ")" + name + R"(", "layer": "Ground", "position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "components": [{"type": "BoxCollider2D", "size": [3, 0.4]}, )" +
           components + "]}";
}

class PlatformsTest : public WorldSceneTest {
  protected:
    PlayerHorizontalMovement& HeroMovement() { return Get<PlayerHorizontalMovement>("Hero"); }
};

// ---------------------------------------------------------------- moving platform

TEST_F(PlatformsTest, APassengerRidesWithThePlatformUprightAndIsLetGoWhenItJumpsOff) {
    Start(Scene(Platform("Lift", 6, 2, R"({"type": "MovingPlatform"})"), Hero(6.5f, 2.2f)));
    Run(30);
    ASSERT_EQ(Object("Hero").parent(), &Object("Lift"));
    const float offset = At("Hero").x - At("Lift").x;
    for (int i = 0; i < 50; ++i) {
        // The platform is moved by hand before the frame, 2 units a second to the right and 1 up,
        // so the hero has to catch up within that same frame.
        Object("Lift").transform().setPosition(At("Lift") + Vec3{0.04f, 0.02f, 0});
        Frame(0.02f);
        // Carried: no slip and no lag behind the platform in any frame.
        EXPECT_NEAR(At("Hero").x - At("Lift").x, offset, 1e-4) << i;
        EXPECT_NEAR(HeroBody().velocity().y, 0, 0.3f) << i;
    }
    // A tilting platform does not tilt its passenger.
    Object("Lift").transform().setRotation(engine::Quat::FromAngleZ(8));
    Run(3);
    // The cosine is 1 for a turn of 0 as well as 360 degrees, whichever the angle is read as;
    // sharing the 8 degrees would give 0.990.
    EXPECT_NEAR(std::cos(Object("Hero").transform().eulerAngles().z * 3.14159265f / 180), 1, 1e-6);
    Press("space");
    Run(5);
    Release("space");
    Run(20);
    EXPECT_EQ(Object("Hero").parent(), nullptr);
    EXPECT_TRUE(Get<MovingPlatform>("Lift").originalRotationsOfObjects.empty());
}

TEST_F(PlatformsTest, LeavingAPlatformDoesNotTearThePassengerFromTheNextOne) {
    Start(Scene(Platform("A", 20, 2, R"({"type": "MovingPlatform"})") + "," +
                Platform("B", 23, 2, R"({"type": "MovingPlatform"})") + R"(,
        {"name": "Seat", "position": [30, 1]})"));
    auto& a = Get<MovingPlatform>("A");
    auto& b = Get<MovingPlatform>("B");
    a.onContactBegin(Touch("Hero"));
    b.onContactBegin(Touch("Hero"));
    // Stepping across overlaps: B takes the passenger before A reports the end of its contact, so
    // A may let go only of a passenger whose parent is still A.
    a.onContactEnd(Touch("Hero"));
    EXPECT_EQ(Object("Hero").parent(), &Object("B"));
    // Mounting on a platform makes the seat the parent; the platform's end lets it be.
    Object("Hero").SetParent(&Object("Seat"));
    b.onContactEnd(Touch("Hero"));
    EXPECT_EQ(Object("Hero").parent(), &Object("Seat"));
}

// ---------------------------------------------------------------- conveyor

TEST_F(PlatformsTest, TheConveyorPushesSlowsRunnersAgainstItAndLetsGo) {
    Start(
        Scene(Platform("Belt", 20, 0, R"({"type": "PlatformOfVelocity", "sideToMove": 0, "velocityToAdd": 0.5,
        "retentionForTheOtheSide": 2, "velocityToAddIfCrouch": 1})")));
    auto& belt = Get<PlatformOfVelocity>("Belt");
    auto& movement = HeroMovement();
    struct Case {
        float vx;
        bool crouched;
        float bodyVx;    // body's horizontal velocity after the push
        float velocity;  // movement speed after the push
    };
    // Side 0 pushes left, so only a positive vx runs against the belt and loses the 2. Crouching
    // changes the body's push but not this slowdown, which is why the last row has both −6 and 3.
    const Case cases[] = {
        {0, false, -2.5f, 5},   // standing: pushed at originalVelocity × 0.5 to the left
        {-5, false, -2.5f, 5},  // running with the push: the push speed
        {5, false, 5, 3},       // running against it: slowed to 5 − 2
        {0, true, -6, 5},       // crouching: (5 + 1) to the left whatever the input
        {5, true, -6, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vx << (c.crouched ? " crouched" : ""));
        movement.velocity = movement.originalVelocity;
        PlayerStates::SetPlayerStateValue(State::PlayerIsCrouchedDown, c.crouched);
        HeroBody().setVelocity({c.vx, 1});
        belt.onContactStay(Touch("Hero"));
        EXPECT_FLOAT_EQ(HeroBody().velocity().x, c.bodyVx);
        EXPECT_FLOAT_EQ(movement.velocity, c.velocity);
        EXPECT_FALSE(movement.gradualVelocity);
    }
    // The last row left the speed at 3; the end of the contact brings back the original 5 and the
    // gradual setting that was off on the belt.
    belt.onContactEnd(Touch("Hero"));
    EXPECT_FLOAT_EQ(movement.velocity, 5);
    EXPECT_EQ(movement.gradualVelocity, movement.originalGradualVelocity);
    EXPECT_TRUE(movement.startToReduceVelocityInX);
}

TEST_F(PlatformsTest, TheConveyorPushesEachMoverOfItsEventsNotTheLastOneKept) {
    Start(Scene(
        Platform("Belt", 20, 0, R"({"type": "PlatformOfVelocity", "sideToMove": 1, "velocityToAdd": 1})") +
        R"(, {"name": "Other", "tag": "Player", "position": [-10, 1], "components": [
            {"type": "Body2D"}, {"type": "BoxCollider2D"}, {"type": "PlayerHorizontalMovement", "velocity": 3}]})"));
    auto& belt = Get<PlatformOfVelocity>("Belt");
    belt.onContactBegin(Touch("Hero"));
    belt.onContactBegin(Touch("Other"));  // the last one kept
    HeroBody().setVelocity({0, 0});
    Get<engine::Body2D>("Other").setVelocity({0, 0});
    belt.onContactStay(Touch("Hero"));
    EXPECT_FLOAT_EQ(HeroBody().velocity().x, 5);
    EXPECT_FLOAT_EQ(Get<engine::Body2D>("Other").velocity().x, 0);
    // A value that is not Other's own 3, so that an end meant for the hero but applied to the kept
    // mover would change it.
    Get<PlayerHorizontalMovement>("Other").velocity = 1;
    belt.onContactEnd(Touch("Hero"));
    EXPECT_FLOAT_EQ(Get<PlayerHorizontalMovement>("Other").velocity, 1);
}

// ---------------------------------------------------------------- ice

class IceTest : public PlatformsTest {
  protected:
    void SetUp() override {
        PlatformsTest::SetUp();
        // Static, so time counted in one test would otherwise carry over into the next.
        SlipperyPlatformForPlayer::timerForWaitToRecoverVelocities = 0;
    }
    // Gives the hero its own rates, 4 and 8, far from the ice's, by replacing the 13 characters of
    // the speed field. If Hero() no longer holds that exact text, find returns npos and replace
    // throws.
    void StartOnIce(const std::string& heroExtra = "") {
        std::string hero = Hero();
        hero.replace(hero.find("\"velocity\": 5"), 13,
                     R"("velocity": 5, "gradualVelocity": true, "speedToIncreaseVelocity": 4,
                        "constantReductionOfVelocity": true, "speedToReduceVelocity": 8)" +
                         heroExtra);
        Start(Scene(Platform("Ice", 40, -0.2f,
                             R"({"type": "SlipperyPlatformForPlayer", "speedToRecoverVelocities": 20})"),
                    hero));
    }
    SlipperyPlatformForPlayer& Ice() { return Get<SlipperyPlatformForPlayer>("Ice"); }
};

TEST_F(IceTest, OnTheIceTheMoverTakesItsRatesAndGetsItsOwnBackAfterTheWait) {
    StartOnIce();
    auto& m = HeroMovement();
    Ice().onContactStay(Touch("Hero"));
    EXPECT_FLOAT_EQ(m.speedToReduceVelocity, 0.1f);
    EXPECT_FLOAT_EQ(m.speedToIncreaseVelocity, 0.15f);
    Ice().onContactEnd(Touch("Hero"));
    EXPECT_TRUE(Ice().startToRecoverOriginalVelocities);
    Run(24);  // 0.48 s: still waiting
    EXPECT_FLOAT_EQ(m.speedToReduceVelocity, 0.1f);
    // 0.52 s, past the half second: the rate is under way from 0.1 to 8 but not there yet.
    Run(2);
    EXPECT_GT(m.speedToReduceVelocity, 0.1f);
    EXPECT_LT(m.speedToReduceVelocity, 8);
    Run(100);
    // Arrives exactly, and the recovery ends.
    EXPECT_EQ(m.speedToReduceVelocity, 8);
    EXPECT_EQ(m.speedToIncreaseVelocity, 4);
    EXPECT_FALSE(Ice().startToRecoverOriginalVelocities);
}

TEST_F(IceTest, EachLeavingMoverRecoversOnItsOwnAndAGoneOneEndsTheRecovery) {
    StartOnIce();
    Ice().onContactStay(Touch("Hero"));
    Ice().onContactEnd(Touch("Hero"));
    ASSERT_EQ(Ice().recovering().size(), 1u);
    // The hero goes while its entry still waits. Forty frames are 0.8 s, beyond the wait, so the
    // entry has to be dropped instead of being eased on a destroyed object.
    engine().Destroy(&Object("Hero"));
    Run(40);
    EXPECT_TRUE(Ice().recovering().empty());
    EXPECT_FALSE(Ice().startToRecoverOriginalVelocities);
}

TEST_F(IceTest, AMoverWithoutReductionOrGradualSpeedKeepsTheIceRates) {
    Start(Scene(Platform("Ice", 40, -0.2f,
                         R"({"type": "SlipperyPlatformForPlayer", "speedToIncreaseVelocity": 2})")));
    Ice().onContactStay(Touch("Hero"));
    Ice().onContactEnd(Touch("Hero"));
    // Two seconds would be enough for a recovery; without gradual speed or constant reduction none
    // starts and the ice's 2 stays.
    Run(100);
    EXPECT_FALSE(Ice().startToRecoverOriginalVelocities);
    EXPECT_FLOAT_EQ(HeroMovement().speedToIncreaseVelocity, 2);
}

TEST(IceEasing, SnapsToTheTargetOnceCloseEnough) {
    using Ice = SlipperyPlatformForPlayer;
    struct Case {
        float current, target, t, expected;
    };
    // In the third row the gap is 0.0005, inside 0.001; the eased step alone would be about
    // 0.00000015, too small to change a float near 10. In the fourth the gap of 0.49995 is far
    // outside and t is 0, so nothing moves.
    const Case cases[] = {
        {0, 10, 0.5f, 5},          // smoothstep(0.5) = 0.5
        {0, 10, 2, 10},            // t clamped to 1
        {9.9995f, 10, 0.01f, 10},  // within 1e-4 × 10: there
        {0.99995f, 0.5f, 0, 0.99995f},
        {0.50004f, 0.5f, 0.001f, 0.5f},  // within 1e-4 of a target below 1
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Ice::EaseTowards(c.current, c.target, c.t), c.expected) << c.current;
}

// ---------------------------------------------------------------- brick, spring, inversor

TEST_F(PlatformsTest, ABumpedBrickRisesByFixedStepsAndReturnsAtItsSpeed) {
    Start(Scene(R"({"name": "Brick", "position": [10, 4], "components": [{"type": "BoxCollider2D"}]},
        {"name": "Bumper", "position": [10, 3.4], "components": [
            {"type": "BoxCollider2D", "size": [1, 0.2], "isTrigger": true},
            {"type": "BrickRebounder", "objectToMove": "Brick", "quantityToMove": 0.9, "axisToMove": 1,
             "velocityToMove": 2}]})"));
    auto& bump = Get<BrickRebounder>("Bumper");
    bump.onTriggerEnter(Touch("Hero"));
    EXPECT_FALSE(Get<engine::BoxCollider2D>("Bumper").enabled());
    // Five steps of 0.2: after four the brick has risen 0.8, short of 0.9, so a fifth takes it to
    // 1.0 before it turns. The step does not come from velocityToMove, which gives 0.04 a frame.
    const float heights[] = {4.2f, 4.4f, 4.6f, 4.8f, 5.0f};
    for (float h : heights) {
        Frame(0.02f);
        EXPECT_NEAR(At("Brick").y, h, 1e-4);
    }
    bump.onTriggerEnter(Touch("Hero"));  // a second touch while it moves: nothing new
    Frame(0.02f);
    EXPECT_TRUE(bump.isGoingToDown);
    EXPECT_NEAR(At("Brick").y, 4.96f, 1e-4);  // back at 2 units per second
    // 0.96 back down at 0.04 a frame takes exactly these 24 frames.
    Run(24);
    EXPECT_FLOAT_EQ(At("Brick").y, 4);
    EXPECT_FALSE(bump.startMovement);
    EXPECT_TRUE(Get<engine::BoxCollider2D>("Bumper").enabled());
}

TEST_F(PlatformsTest, TheSpringThrowsABodyUpKeepingItsSideSpeed) {
    Start(Scene(R"({"name": "Spring", "position": [10, 0], "components": [{"type": "BoxCollider2D"},
        {"type": "AddForceToUp", "jumpForceToAdd": 15}]})"));
    HeroBody().setVelocity({2, -6});
    Get<AddForceToUp>("Spring").onContactBegin(Touch("Hero"));
    // The 15 replaces the falling speed; added to −6 it would give 9.
    EXPECT_EQ(HeroBody().velocity(), (engine::Vec2{2, 15}));
    Get<AddForceToUp>("Spring").onContactBegin(Touch("Ground"));  // no body: nothing
}

TEST_F(PlatformsTest, TheInversorTurnsThePlayerAndOnlyARiddenMount) {
    Start(Scene(R"({"name": "Switch", "components": [{"type": "VelocityInversorOfPlayer"}]},
        {"name": "Trap", "components": [{"type": "VelocityInversorOfPlayer", "activatorOfAction": 1}]},
        {"name": "Horse", "tag": "Mount", "position": [20, 1], "components": [{"type": "Body2D"},
            {"type": "BoxCollider2D"}, {"type": "PlayerHorizontalMovement", "velocity": 7}]})"));
    auto& inversor = Get<VelocityInversorOfPlayer>("Switch");
    inversor.onContactBegin(Touch("Hero"));
    EXPECT_FLOAT_EQ(HeroMovement().velocity, -5);
    inversor.onContactBegin(Touch("Horse"));
    EXPECT_FLOAT_EQ(Get<PlayerHorizontalMovement>("Horse").velocity, 7);  // nobody rides it
    // The turn of a mount depends on this player state; the horse and the event are the same as
    // before.
    PlayerStates::SetPlayerStateValue(State::PlayerIsRidingAMount, true);
    inversor.onContactBegin(Touch("Horse"));
    EXPECT_FLOAT_EQ(Get<PlayerHorizontalMovement>("Horse").velocity, -7);
    auto& trap = Get<VelocityInversorOfPlayer>("Trap");
    trap.onContactBegin(Touch("Hero"));  // it listens to entries only
    EXPECT_FLOAT_EQ(HeroMovement().velocity, -5);
    // An entry is the event that activator 1 waits for, and it turns −5 back into 5.
    trap.onTriggerEnter(Touch("Hero"));
    EXPECT_FLOAT_EQ(HeroMovement().velocity, 5);
}

}  // namespace
