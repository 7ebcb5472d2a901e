/*
 * Tests two components that depend on a TargetDetector zone called "Sight": the flying enemy,
 * which moves towards a point beside its target, and LookAtTarget, which rotates towards it. The
 * zone picks its target after a frame, so the tests run a frame or two before they measure. Long
 * single frames of 0.25 s are used to land a flyer exactly on its goal. The player's facing is
 * read from PlayerStates and not from the scene, so the tests that need it set it themselves.
 */
#include <gtest/gtest.h>

#include "enemies/AIFlyingEnemy.h"
#include "enemies/LookAtTarget.h"
#include "enemies/TargetDetector.h"
#include "engine/Log.h"
#include "tests/enemies/EnemyTestSupport.h"

using namespace enemytest;
using Movement = AIFlyingEnemy::MovementType;
using PlayerState = KestroEnumerations::PlayerStatesEnum;

namespace {

/// A flyer at (0, 3) facing left with a sight zone of radius 8 and the life display child.
json Flyer(json fields = json::object(), json more = json::array()) {
    json ai = {{"type", "AIFlyingEnemy"}, {"currentDirection", 0}, {"targetDetector", "Sight"},
               {"followInX", true},       {"followInY", true},     {"velocityOfMovement", 2}};
    // The given fields add to or replace the AI's settings. Extra components go in after the AI,
    // which keeps it at index 3, where WithoutASightZoneItLogsOnceAndNeverMoves reaches for it.
    for (auto& [key, value] : fields.items()) ai[key] = value;
    json components = {{{"type", "Body2D"}, {"bodyType", 1}},
                       {{"type", "CircleCollider2D"}, {"radius", 0.4}},
                       {{"type", "Enemy"}},
                       ai};
    for (auto& c : more) components.push_back(c);
    return {{"name", "Flyer"},
            {"position", {0, 3}},
            {"components", components},
            {"children",
             {SightZone(8),
              {{"id", "UIOfLifeOfMonster"}, {"name", "UIOfLifeOfMonster"}, {"position", {0, 0.8}}}}}};
}

class AIFlyingEnemyTest : public EnemySceneTest {
  protected:
    AIFlyingEnemy& Ai() { return Get<AIFlyingEnemy>("Flyer"); }
    engine::Vec3 At() { return Object("Flyer").transform().position(); }
    /// Runs until the zone has located its target: the pick happens after a frame.
    void Sight() { Run(2); }
};

TEST_F(AIFlyingEnemyTest, HoversUntilATargetIsSeen) {
    // The target is about 30 units away, far outside the zone of radius 8.
    LoadObjects({Flyer(), Target(30, 0)});
    Run(10);
    EXPECT_EQ(At(), engine::Vec3(0, 3, 0));
    EXPECT_FALSE(EnemyFlag("Flyer", EnemyState::EnemyIsMoving));
    EXPECT_TRUE(EnemyFlag("Flyer", EnemyState::EnemyDirectionIsLeft));
    EXPECT_FLOAT_EQ(Ai().originalVelocity, 2);
}

// Lerp at 2 per second and 50 frames a second: 4 % of the remaining way each frame; a frame
// long enough (the engine clamps frames to 0.25 s, so at 4 per second) lands on the point.
TEST_F(AIFlyingEnemyTest, LerpCoversAFractionOfTheWayEachFrame) {
    LoadObjects({Flyer({{"xSeparation", 1}, {"ySeparation", 1}}), Target(5, 0)});
    Run(1);
    // Distances are measured from the position after the first frame, so the check holds whether
    // or not that frame already moved the flyer.
    const engine::Vec3 start = At();
    Run(1);
    // The point is (6, 1).
    EXPECT_NEAR(At().x, start.x + (6 - start.x) * 0.04f, 1e-4f);
    EXPECT_NEAR(At().y, start.y + (1 - start.y) * 0.04f, 1e-4f);
    EXPECT_TRUE(EnemyFlag("Flyer", EnemyState::EnemyDirectionIsRight));
    EXPECT_TRUE(EnemyFlag("Flyer", EnemyState::EnemyIsMoving));
    // The flyer is loaded facing left with a positive scale, so facing right is its mirrored
    // state; the display has to be mirrored back to stay readable.
    EXPECT_LT(Object("Flyer").transform().localScale().x, 0);
    EXPECT_GT(Object("UIOfLifeOfMonster").transform().lossyScale().x, 0);
    Ai().velocityOfMovement = 4;
    Run(1, 0.25f);
    EXPECT_NEAR(At().x, 6, 1e-4f);
    EXPECT_NEAR(At().y, 1, 1e-4f);
}

TEST_F(AIFlyingEnemyTest, MoveTowardsFliesAtConstantSpeedAndStopsOnThePoint) {
    LoadObjects(
        {Flyer({{"movementType", 1}, {"velocityOfMovement", 3}, {"followInY", false}}), Target(4, 0)});
    Run(1);
    const float x = At().x;
    // Ten frames of 0.02 s at speed 3 cover 0.6 units, however far away the target is.
    Run(10);
    EXPECT_NEAR(At().x, x + 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(At().y, 3);  // keeps its height
    // 100 more frames would allow 6 units, more than the distance left, so ending at 4 shows that
    // the last step is cut short instead of passing the point.
    Run(100);
    EXPECT_NEAR(At().x, 4, 1e-5f);
}

// With no horizontal distance to its target the flyer also keeps its height, although followInY is
// on. The moving flag is still set, so it does not prove a change of position.
TEST_F(AIFlyingEnemyTest, ATargetStraightBelowStopsTheMove) {
    LoadObjects({Flyer(), Target(0, 0)});
    Run(5);
    EXPECT_EQ(At(), engine::Vec3(0, 3, 0));
    EXPECT_TRUE(EnemyFlag("Flyer", EnemyState::EnemyIsMoving));
}

struct BehindCase {
    bool playerFacesLeft;
    float expectedX;
};

// With invertXSeparation the flyer stays 2 units behind the player, switching sides as the
// player turns.
TEST_F(AIFlyingEnemyTest, InvertedSeparationKeepsBehindThePlayer) {
    // Behind a player at 5 who faces right is 5 - 2 = 3; behind one who faces left is 5 + 2 = 7.
    const BehindCase cases[] = {{false, 3}, {true, 7}};
    for (const BehindCase& c : cases) {
        SCOPED_TRACE(c.playerFacesLeft ? "player faces left" : "player faces right");
        LoadObjects({Flyer({{"xSeparation", 2},
                            {"invertXSeparation", true},
                            {"followInY", false},
                            {"velocityOfMovement", 4}}),
                     Target(5, 0)});
        // The player's flags live outside the scene objects, so each case resets them and then
        // sets both sides, leaving exactly one direction true.
        PlayerStates::InicializeStates();
        PlayerStates::SetPlayerStateValue(PlayerState::PlayerDirectionIsLeft, c.playerFacesLeft);
        PlayerStates::SetPlayerStateValue(PlayerState::PlayerDirectionIsRight, !c.playerFacesLeft);
        Run(1);
        // 4 * 0.25 s = 1, the whole way in one frame, so the flyer lands on the point itself.
        Run(1, 0.25f);
        EXPECT_NEAR(At().x, c.expectedX, 1e-4f);
    }
}

TEST_F(AIFlyingEnemyTest, FollowOnlyInTheZonePausesWhenTheTargetLeaves) {
    LoadObjects({Flyer({{"trackingType", 1}, {"followInY", false}}), Target(5, 0)});
    Sight();
    Object("Hero").transform().setPosition({40, 0, 0});
    // The zone needs time to notice that the target has left; the held position is taken only
    // after that.
    Run(2);
    const engine::Vec3 held = At();
    Run(5);
    EXPECT_EQ(At(), held);
    EXPECT_FALSE(EnemyFlag("Flyer", EnemyState::EnemyIsMoving));
}

// A weapon stop writes 0 into the speed and later puts the original back.
TEST_F(AIFlyingEnemyTest, HoversWhileItsSpeedIsStopped) {
    LoadObjects({Flyer(), Target(5, 0)});
    Sight();
    Ai().velocityOfMovement = 0;
    const engine::Vec3 held = At();
    Run(5);
    EXPECT_EQ(At(), held);
    // The target was kept during the stop, so a single frame with the speed restored is enough to
    // move again.
    Ai().velocityOfMovement = Ai().originalVelocity;
    Run(1);
    EXPECT_NE(At(), held);
}

// Reported once at creation; the frame step is then skipped without further messages.
TEST_F(AIFlyingEnemyTest, WithoutASightZoneItLogsOnceAndNeverMoves) {
    engine::LogCapture log;
    json flyer = Flyer();
    flyer["components"][3].erase("targetDetector");
    LoadObjects({flyer, Target(5, 0)});
    Run(20);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Flyer does not have a TargetDetector in the component AIFlyingEnemy"));
    EXPECT_EQ(At(), engine::Vec3(0, 3, 0));
}

// --- LookAtTarget ---

json Turret(json fields) {
    json look = {{"type", "LookAtTarget"}, {"targetDetector", "Sight"}, {"velocityToLookAt", 1000}};
    for (auto& [key, value] : fields.items()) look[key] = value;
    return {{"name", "Turret"}, {"position", {0, 0}}, {"components", {look}}, {"children", {SightZone(8)}}};
}

class LookAtTargetTest : public EnemySceneTest {
  protected:
    float Angle() { return Object("Turret").transform().eulerAngles().z; }
};

// The expected value is the turret's rotation about z in degrees.
struct AimCase {
    const char* name;
    json fields;
    float targetX, targetY;
    float expected;
};

TEST_F(LookAtTargetTest, AimsByTheKindOfObject) {
    // An object facing left starts out pointing left, so reaching a target up and to the left
    // takes -45 degrees, read as 315. The player kind does not turn towards a target behind its
    // back and stays at 0.
    const AimCase cases[] = {
        {"other object facing right", {{"currentDirection", 1}}, 3, 3, 45},
        {"other object facing left", {{"currentDirection", 0}}, -3, 3, 315},
        {"player facing right, target behind", {{"whatTypeOfObjectIsThis", 1}}, -3, 3, 0},
        {"player facing right, target ahead", {{"whatTypeOfObjectIsThis", 1}}, 3, 3, 45},
    };
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadObjects({Turret(c.fields), Target(c.targetX, c.targetY)});
        PlayerStates::InicializeStates();
        PlayerStates::SetPlayerStateValue(KestroEnumerations::PlayerStatesEnum::PlayerDirectionIsRight, true);
        Run(12);
        // Shifting by half a degree before normalising keeps angles just under a full turn close
        // to 0: 359.8 becomes 360.3, then 0.3, then -0.2, which passes where 0 is expected.
        EXPECT_NEAR(engine::NormalizeDegrees(Angle() + 0.5f) - 0.5f, c.expected, 0.5f);
    }
}

// With no target the object turns back the short way: from 350 degrees to 10 is 20 degrees.
TEST_F(LookAtTargetTest, ReturnsToItsStartingRotationTheShortWay) {
    json turret = Turret({{"currentDirection", 1}});
    turret["rotation"] = 10;
    LoadObjects({turret});
    Run(1);
    Object("Turret").transform().setEulerAngles({0, 0, 350});
    Run(1);  // one step: 20 % of the way back
    // From 350 up to 370 a fifth of the way is 4 degrees. The long way round, 340 degrees
    // downwards, would give 282 instead.
    EXPECT_NEAR(Angle(), 354, 0.01f);
    // Each step leaves 80 % of the gap, so after 50 more well under a thousandth of a degree
    // remains.
    Run(50);
    EXPECT_NEAR(Angle(), 10, 0.01f);
}

TEST_F(LookAtTargetTest, WithoutASightZoneItWarnsOnceAndStaysStill) {
    engine::LogCapture log;
    json turret = Turret({});
    // LookAtTarget is the turret's only component, hence index 0.
    turret["components"][0].erase("targetDetector");
    turret["rotation"] = 30;
    LoadObjects({turret});
    Run(20);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    EXPECT_NEAR(Angle(), 30, 0.01f);
}

}  // namespace
