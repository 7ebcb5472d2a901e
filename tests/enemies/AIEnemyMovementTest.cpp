/*
 * Drives the walking enemy through small scenes built from JSON: a test loads ground, a walker and
 * sometimes a target or a wall, runs a counted number of frames, then reads body velocity,
 * position, horizontal scale and the Enemy flags. The frame counts matter, because speed and chase
 * are decided on every sixth frame while the patrol step repeats in between. Several tests leave
 * the frame loop aside and call ObstacleDetection or the velocity methods directly, after setting
 * the public fields that those calls read. The last tests put an ObstacleDetectorForAIEnemy in the
 * scene, so that a real overlap with a wall leads to the turn.
 */
#include <gtest/gtest.h>

#include "enemies/AIEnemyMovement.h"
#include "enemies/ObstacleDetectorForAIEnemy.h"
#include "enemies/TargetDetector.h"
#include "engine/Log.h"
#include "engine/physics/Body2D.h"
#include "tests/enemies/EnemyTestSupport.h"

using namespace enemytest;
using Follow = AIEnemyMovement::FollowType;

namespace {

// The accessors look the walker up by name on each call, so a test that loads several scenes in a
// loop reads the walker of the current scene and not one from an earlier pass.
class AIEnemyMovementTest : public EnemySceneTest {
  protected:
    AIEnemyMovement& Ai() { return Get<AIEnemyMovement>("Walker"); }
    engine::Body2D& Body() { return Get<engine::Body2D>("Walker"); }
    float Vx() { return Body().velocity().x; }
    float X() { return Object("Walker").transform().position().x; }
    // The sign tells which way the walker is mirrored: 1 as loaded, -1 after one turn.
    float ScaleX() { return Object("Walker").transform().localScale().x; }
};

TEST_F(AIEnemyMovementTest, CapturesTheSettingsItStartsWith) {
    LoadObjects({Ground(), Walker(0, {{"speedToReduceVelocity", 3},
                                      {"speedToIncreaseVelocity", 5},
                                      {"constantReductionOfVelocity", true},
                                      {"gradualVelocity", true}})});
    // Zeroing the live speeds after loading shows that the original values are copies taken at the
    // start; a getter reading the live fields would now give 0 instead of 2 and 4.
    Ai().movementSpeed = 0;
    Ai().movementSpeedToFollow = 0;
    EXPECT_EQ(Ai().originalVelocityOfMovement, 2);
    EXPECT_EQ(Ai().originalSpeedToFollow, 4);
    EXPECT_EQ(Ai().originalSpeedToReduceVelocity, 3);
    EXPECT_EQ(Ai().originalSpeedToIncreaseVelocity, 5);
    EXPECT_TRUE(Ai().originalConstantReductionOfVelocity);
    EXPECT_TRUE(Ai().originalGradualVelocity);
}

// The patrol step runs before the sixth-frame step that first sets the speed, so a new
// enemy stands still for its first six frames and walks from the seventh.
TEST_F(AIEnemyMovementTest, PatrolStartsOnTheSeventhFrame) {
    LoadObjects({Ground(), Walker(0, {{"constantMovement", true}})});
    // The first frame already sets the direction flags, long before there is any speed.
    Run(1);
    EXPECT_TRUE(EnemyFlag("Walker", EnemyState::EnemyDirectionIsRight));
    EXPECT_FALSE(EnemyFlag("Walker", EnemyState::EnemyDirectionIsLeft));
    // Frames 2 to 6. The speed is set during the sixth, but after that frame's patrol step, so the
    // body still has none.
    Run(5);
    EXPECT_FLOAT_EQ(Vx(), 0);
    EXPECT_FALSE(EnemyFlag("Walker", EnemyState::EnemyIsMoving));
    Run(1);
    EXPECT_FLOAT_EQ(Vx(), 2);
    // The moving flag is checked one frame after the body receives its speed, not in the same
    // frame.
    Run(1);
    EXPECT_TRUE(EnemyFlag("Walker", EnemyState::EnemyIsMoving));
}

// On a platform from -3 to 3 the walker turns at both ends, never falls, and its life display
// always reads the right way round in the world.
TEST_F(AIEnemyMovementTest, TurnsAtPlatformEndsWithoutFalling) {
    LoadObjects({Ground(-3, 3), Walker(0, {{"constantMovement", true},
                                           {"invertVelocityInLimit", true},
                                           {"detectsGroundInFront", true}})});
    float minX = 0, maxX = 0;
    int turns = 0;
    float lastScale = 1;
    // 400 frames of 0.02 s are 8 s, or at most 16 units at speed 2. Reaching the right end takes
    // about 3 units and crossing to the left end about 6 more, so there is time for both turns.
    for (int i = 0; i < 400; ++i) {
        Run(1);
        minX = std::min(minX, X());
        maxX = std::max(maxX, X());
        // A turn shows as a change of the horizontal scale between two samples, which is why the
        // walker is sampled after every single frame.
        if (ScaleX() != lastScale) ++turns;
        lastScale = ScaleX();
        // The world scale includes the walker's own mirroring, so it stays positive only if the
        // display is mirrored back in the same frame as the walker turns.
        ASSERT_GT(Object("UIOfLifeOfMonster").transform().lossyScale().x, 0) << "frame " << i;
    }
    // A walker that had slipped off either end would be far below this height after 8 s.
    EXPECT_GT(Object("Walker").transform().position().y, 0.3f);
    EXPECT_GE(turns, 2);
    // The walker must come within one unit of each end, so that turning far too early fails as
    // well, and may pass the end by no more than 0.2.
    EXPECT_GT(maxX, 2.0f);
    EXPECT_LT(minX, -2.0f);
    EXPECT_LT(maxX, 3.2f);
    EXPECT_GT(minX, -3.2f);
}

TEST_F(AIEnemyMovementTest, AnEnemyInTheAirNeverTurnsForLackOfGround) {
    json walker = Walker(
        0, {{"constantMovement", true}, {"invertVelocityInLimit", true}, {"detectsGroundInFront", true}});
    // From a height of 30 the walker is still falling after the 30 frames (0.6 s) below. The front
    // marker finds no ground all that time, yet this may count as a platform end only for a
    // grounded enemy; otherwise it would flip in mid-air.
    walker["position"] = {0, 30};
    LoadObjects({Ground(), walker});
    Run(30);
    EXPECT_TRUE(EnemyFlag("Walker", EnemyState::EnemyDirectionIsRight));
    EXPECT_FALSE(EnemyFlag("Walker", EnemyState::EnemyIsGrounded));
    EXPECT_EQ(ScaleX(), 1);
}

TEST_F(AIEnemyMovementTest, ATurnWithoutADirectionDoesNotMirror) {
    // 7 is neither left (0) nor right (1), so no direction flag gives the turn a side to swap
    // from, and the scale has to stay as it is.
    LoadObjects({Ground(), Walker(0, {{"currentDirection", 7}})});
    Run(1);
    // A collision made by hand, with just the object that was hit, reaches the reaction without
    // any physics contact.
    engine::Collision wall;
    wall.gameObject = &Object("Ground");
    Ai().detectsWallInFront = true;
    Ai().invertVelocityInLimit = true;
    Ai().ObstacleDetection(wall);
    EXPECT_EQ(ScaleX(), 1);
}

// The sixth frame picks the speed and the chase; the frames between only repeat the patrol.
TEST_F(AIEnemyMovementTest, ChasesOnEverySixthFrame) {
    LoadObjects({Ground(),
                 Walker(0, {{"followTarget", true}, {"targetDetector", "Sight"}}, json::array(),
                        json::array({SightZone()})),
                 Target(-4)});
    // Frames 1 to 5 come before the first decision, so the target in sight has no effect yet.
    Run(5);
    EXPECT_FLOAT_EQ(Vx(), 0);
    Run(1);  // the chase starts at the patrol speed: the chase speed is taken on the next sixth frame
    EXPECT_TRUE(Ai().startTracking);
    EXPECT_TRUE(EnemyFlag("Walker", EnemyState::EnemyDirectionIsLeft));
    EXPECT_EQ(ScaleX(), -1);
    EXPECT_FLOAT_EQ(Vx(), -2);
    // Frames 7 to 11 repeat the patrol with the speed already chosen.
    Run(5);
    EXPECT_FLOAT_EQ(Vx(), -2);
    // Frame 12 is the second decision and takes the chase speed. The body's velocity carries the
    // direction as its sign, while enemySpeed is the plain amount.
    Run(1);
    EXPECT_FLOAT_EQ(Vx(), -4);
    EXPECT_FLOAT_EQ(Ai().enemySpeed, 4);
}

// The target is 2.5 units away, inside the stopping distance of 3, so the sixth frame has to halt
// the walker. With constantReductionOfVelocity the speed fades out over several frames; without it
// the speed is cut to 0 at once.
TEST_F(AIEnemyMovementTest, StopsAtDistanceOfTarget) {
    for (const bool fade : {false, true}) {
        SCOPED_TRACE(fade ? "fade-out" : "cut");
        LoadObjects({Ground(),
                     Walker(0,
                            {{"followTarget", true},
                             {"targetDetector", "Sight"},
                             {"distanceOfTarget", 3},
                             {"constantReductionOfVelocity", fade},
                             {"speedToReduceVelocity", 10}},
                            json::array(), json::array({SightZone()})),
                     Target(-2.5f)});
        // The walker has no speed of its own before the sixth frame, so it is given one here;
        // otherwise there would be nothing to stop.
        Body().setVelocity({-4, 0});
        Run(6);
        if (fade) {
            EXPECT_TRUE(Ai().startToReduceVelocityInX);
            EXPECT_FLOAT_EQ(Vx(), -4);  // the fade-out runs from the next frame on
            // One fade step is 10 * 0.02 s = 0.2, which leaves 80 % of -4, that is -3.2.
            Run(1);
            EXPECT_FLOAT_EQ(Vx(), -4 * 0.8f);
            // The fraction grows by 0.2 per frame and reaches 1 on the fifth fade frame, so ten
            // more frames are ample for the speed to reach exactly 0 and the fade to switch itself
            // off.
            Run(10);
            EXPECT_FLOAT_EQ(Vx(), 0);
            EXPECT_FALSE(Ai().startToReduceVelocityInX);
        } else {
            EXPECT_FLOAT_EQ(Vx(), 0);
        }
        // Stopping does not cancel the turn: the walker still faces its target.
        EXPECT_TRUE(EnemyFlag("Walker", EnemyState::EnemyDirectionIsLeft));
    }
}

TEST_F(AIEnemyMovementTest, FollowTypeDecidesWhetherTheChasePausesOutsideTheZone) {
    for (const Follow type : {Follow::FollowAlwaysIfDetects, Follow::FollowOnlyIfIsInDetectionZone}) {
        SCOPED_TRACE(static_cast<int>(type));
        LoadObjects({Ground(),
                     Walker(0,
                            {{"followTarget", true},
                             {"targetDetector", "Sight"},
                             {"followType", static_cast<int>(type)},
                             {"constantMovement", true}},
                            json::array(), json::array({SightZone(3)})),
                     Target(-2)});
        // Twelve frames contain two decisions: the first starts the chase, the second takes the
        // chase speed.
        Run(12);
        ASSERT_TRUE(Ai().startTracking);
        // The target leaves the zone of radius 3 and also changes sides, from left of the walker
        // to far right, so a chase that goes on must show a turn.
        Object("Hero").transform().setPosition({15, 0.5, 0});
        // Frames 13 to 25 include the decisions on frames 18 and 24, enough to notice the loss and
        // to act on it.
        Run(13);
        EXPECT_EQ(Ai().startTracking, type == Follow::FollowAlwaysIfDetects);
        if (type == Follow::FollowAlwaysIfDetects) {
            EXPECT_TRUE(EnemyFlag("Walker", EnemyState::EnemyDirectionIsRight));
            EXPECT_GT(Vx(), 0);
        } else {
            // Once the chase is paused, the speed is back at the patrol value of 2 instead of the
            // chase value of 4.
            EXPECT_FLOAT_EQ(Ai().enemySpeed, 2);
        }
    }
}

// The target hangs straight above, so the difference in x is 0 and gives no side to face. The
// chase still starts, but scale and direction flags keep their values.
TEST_F(AIEnemyMovementTest, ATargetAtTheEnemysXChangesNothing) {
    LoadObjects({Ground(),
                 Walker(0, {{"followTarget", true}, {"targetDetector", "Sight"}}, json::array(),
                        json::array({SightZone()})),
                 Target(0, 3)});
    Run(6);
    EXPECT_TRUE(Ai().startTracking);
    EXPECT_EQ(ScaleX(), 1);
    EXPECT_TRUE(EnemyFlag("Walker", EnemyState::EnemyDirectionIsRight));
}

// The first three fields are the settings put on the enemy; the last two are the reaction expected
// from them.
struct ObstacleCase {
    bool jumpInLimit, invertVelocityInLimit, startTracking;
    bool turns, jumps;
};

// The reaction table for an obstacle in front, with the enemy grounded and patrolling.
TEST_F(AIEnemyMovementTest, ObstacleReactions) {
    // All eight combinations of the three inputs. With one reaction enabled, that one happens
    // whether chasing or not; with neither, nothing does. With both enabled the chase decides:
    // {true, true, false} turns back and {true, true, true} jumps.
    const ObstacleCase cases[] = {
        {false, false, false, false, false}, {false, false, true, false, false},
        {false, true, false, true, false},   {false, true, true, true, false},
        {true, true, false, true, false},    {true, true, true, false, true},
        {true, false, true, false, true},    {true, false, false, false, true},
    };
    // The target at height 4 is above the wall at 0.5, so the height condition for a chase jump,
    // covered by ChaseJumpTest, holds in every row.
    LoadObjects({Ground(),
                 Walker(0, {{"jumpForce", 7},
                            {"constantMovement", true},
                            {"detectsGroundInFront", true},
                            {"detectsWallInFront", true}}),
                 Target(3, 4),
                 {{"name", "Wall"}, {"position", {1, 0.5}}}});
    Run(1);
    for (const ObstacleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jumpInLimit << c.invertVelocityInLimit << c.startTracking);
        AIEnemyMovement& ai = Ai();
        ai.jumpInLimit = c.jumpInLimit;
        ai.invertVelocityInLimit = c.invertVelocityInLimit;
        ai.startTracking = c.startTracking;
        // No frame runs between the cases, so nothing but these lines restores the grounded state
        // and the target before each call.
        ai.isGrounded = true;
        ai.targetToTrack = Object("Hero").ref();
        // The scale carries over from case to case, so a turn is recognised by a change from the
        // value before the call and not by a fixed sign.
        const float scale = ScaleX();
        // Clearing the velocity means that a vertical speed of 7, the jumpForce, can only come
        // from the call below and not from an earlier case.
        Body().setVelocity({0, 0});
        engine::Collision wall;
        wall.gameObject = &Object("Wall");
        ai.ObstacleDetection(wall);
        EXPECT_EQ(ScaleX() != scale, c.turns);
        EXPECT_EQ(Body().velocity().y == 7, c.jumps);
    }
}

struct ChaseJumpCase {
    const char* name;
    float targetY, obstacleY;
    bool jumps;
};

// While chasing, the walker jumps if the target is above the obstacle (2 against 1) or well below
// the walker itself (-1). A target at 0.5 is lower than the obstacle but level with the walker,
// and then it stays on the ground.
TEST_F(AIEnemyMovementTest, ChaseJumpTest) {
    const ChaseJumpCase cases[] = {
        {"target above the obstacle", 2, 1, true},
        {"target below the obstacle, level with the enemy", 0.5f, 1, false},
        {"target far below the enemy", -1, 1, true},
    };
    LoadObjects({Ground(),
                 Walker(0, {{"jumpForce", 7}, {"jumpInLimit", true}, {"detectsWallInFront", true}}),
                 Target(3),
                 {{"name", "Wall"}, {"position", {1, 1}}}});
    Run(1);
    for (const ChaseJumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        Object("Hero").transform().setPosition({3, c.targetY, 0});
        Object("Wall").transform().setPosition({1, c.obstacleY, 0});
        Ai().startTracking = true;
        Ai().isGrounded = true;
        Ai().targetToTrack = Object("Hero").ref();
        Body().setVelocity({0, 0});
        engine::Collision wall;
        wall.gameObject = &Object("Wall");
        Ai().ObstacleDetection(wall);
        EXPECT_EQ(Body().velocity().y == 7, c.jumps);
    }
}

// The chased target can vanish between two sixth frames; an obstacle then is no reason to jump.
TEST_F(AIEnemyMovementTest, ChaseJumpWithoutATargetDoesNothing) {
    LoadObjects({Ground(),
                 Walker(0, {{"jumpForce", 7}, {"jumpInLimit", true}, {"detectsWallInFront", true}}),
                 {{"name", "Wall"}, {"position", {1, 1}}}});
    Run(1);
    // The chase is switched on by hand while targetToTrack is never set and the scene holds no
    // target, which is the state left behind when a target vanishes.
    Ai().startTracking = true;
    Ai().isGrounded = true;
    engine::Collision wall;
    wall.gameObject = &Object("Wall");
    Ai().ObstacleDetection(wall);
    EXPECT_FLOAT_EQ(Body().velocity().y, 0);
}

// At a platform end (the front marker over the gap) a chasing walker jumps towards its target,
// while a patrolling one that turns at limits turns back.
TEST_F(AIEnemyMovementTest, GapJumpOnlyWhileChasing) {
    // The walker stands at 1.4, just before the platform's end at 1.5, with a gap up to 4. The
    // target at 7 is 5.6 units away, inside the zone of radius 8, so a chase can start from across
    // the gap.
    for (const bool chasing : {true, false}) {
        SCOPED_TRACE(chasing ? "chasing" : "patrolling");
        json objects = {Ground(-3, 1.5f), Ground(4, 20),
                        Walker(1.4f,
                               {{"jumpForce", 6},
                                {"jumpInLimit", true},
                                {"invertVelocityInLimit", true},
                                {"detectsGroundInFront", true},
                                {"followTarget", chasing},
                                {"targetDetector", "Sight"}},
                               json::array(), json::array({SightZone(8)}))};
        if (chasing) objects.push_back(Target(7));
        LoadObjects(objects);
        // The chase is decided on the sixth frame, and the jump over the gap has to follow within
        // that same frame.
        Run(6);
        EXPECT_EQ(Body().velocity().y == 6, chasing);
        if (chasing) continue;
        // The patrolling walker gets one more frame before its turn is checked.
        Run(1);
        EXPECT_TRUE(EnemyFlag("Walker", EnemyState::EnemyDirectionIsLeft));
    }
}

TEST_F(AIEnemyMovementTest, GradualSpeedAndFadeOut) {
    LoadObjects({Ground(), Walker(0, {{"gradualVelocity", true},
                                      {"speedToIncreaseVelocity", 5},
                                      {"speedToReduceVelocity", 25}})});
    Run(1);
    Body().setVelocity({0, 0});
    // The timer adds up over calls, so it is cleared along with the velocity to give the sums
    // below a known start.
    Ai().timerForGradualVelocity = 0;
    Ai().ChangeVelocityInX(4);  // frame step 0.02 s: t = 0.1
    EXPECT_NEAR(Vx(), 0.4f, 1e-5f);
    // Each blend starts from the speed just reached, while the fraction keeps growing: 0.4 + 3.6 *
    // 0.2 = 1.12.
    Ai().ChangeVelocityInX(4);  // t = 0.2 of the remaining 3.6
    EXPECT_NEAR(Vx(), 0.4f + 3.6f * 0.2f, 1e-5f);
    Ai().velocityTimeOfReduction = 0;
    Ai().startToReduceVelocityInX = true;
    Body().setVelocity({2, 0});
    // 25 * 0.02 s = 0.5 per call, so the speed goes from 2 to 1 and then to 0; the fade clears its
    // own flag when the fraction reaches 1.
    Ai().VelocityReductionInAxisX();  // t = 0.5
    EXPECT_NEAR(Vx(), 1, 1e-5f);
    Ai().VelocityReductionInAxisX();  // t = 1
    EXPECT_FLOAT_EQ(Vx(), 0);
    EXPECT_FALSE(Ai().startToReduceVelocityInX);
}

TEST_F(AIEnemyMovementTest, MissingPartsAreReportedOnceAndTheEnemyStandsStill) {
    // The capture has to exist before the objects are loaded, or messages logged during creation
    // would be missed.
    engine::LogCapture log;
    json walker = Walker(0, {{"followTarget", true}, {"constantMovement", true}});
    // The index relies on the order in which Walker() lists its components.
    walker["components"].erase(2);  // no Enemy
    LoadObjects({Ground(), walker});
    // Twenty frames pass the sixth-frame decision three times, so a message repeated per frame or
    // per decision would push the counts above one.
    Run(20);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "AIEnemyMovement needs an Enemy"));
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"targetDetector\""));
}

// --- obstacle detector ---

json ObstacleArea(const std::string& name, json fields) {
    fields["type"] = "ObstacleDetectorForAIEnemy";
    // As a child of the walker, the area covers x from 0.6 to 1.0 in front of it, and it changes
    // sides with the walker's mirroring.
    return {{"name", name},
            {"position", {0.8, 0}},
            {"components", {{{"type", "BoxCollider2D"}, {"size", {0.4, 0.6}}, {"isTrigger", true}}, fields}}};
}

json Wall(float x) {
    // The box is centred at height 1 and 2 units tall, so it reaches from y = 0 to 2. For x = 3
    // its left face is at 2.75.
    return {{"name", "Wall"},
            {"tag", "Wall"},
            {"position", {x, 1}},
            {"components", {{{"type", "BoxCollider2D"}, {"size", {0.5, 2}}}}}};
}

TEST_F(AIEnemyMovementTest, ObstacleAreaTurnsTheWalkerAtAWallByLayerOrTag) {
    // The wall carries the tag and is given no layer of its own, so either detector should find it
    // by itself.
    const json detectors[] = {{{"tagsToDetect", {"Wall"}}}, {{"layersToDetect", {"Default"}}}};
    for (const json& fields : detectors) {
        SCOPED_TRACE(fields.dump());
        LoadObjects(
            {Ground(), Wall(3),
             Walker(
                 0,
                 {{"constantMovement", true}, {"invertVelocityInLimit", true}, {"detectsWallInFront", true}},
                 json::array(), json::array({ObstacleArea("Eyes", fields)}))});
        // The area's front edge meets the wall face at 2.75 when the walker is near x = 1.75,
        // after less than a second of walking. The rest of the 2.4 s leaves time to turn and walk
        // away.
        Run(120);
        EXPECT_TRUE(EnemyFlag("Walker", EnemyState::EnemyDirectionIsLeft));
        EXPECT_LT(X(), 2.5f);
    }
}

// A walker inside a grouping object (a level piece) is still served: the detector takes the
// nearest movement above it, not the root's.
TEST_F(AIEnemyMovementTest, ObstacleAreaServesTheNearestEnemyAboveIt) {
    json walker =
        Walker(0, {{"constantMovement", true}, {"invertVelocityInLimit", true}, {"detectsWallInFront", true}},
               json::array(), json::array({ObstacleArea("Eyes", {{"tagsToDetect", {"Wall"}}})}));
    // The root "Piece" has no movement component; a detector that asked the root would find
    // nothing to turn, and the walker would carry on into the wall.
    LoadObjects({Ground(), Wall(3), {{"name", "Piece"}, {"children", {walker}}}});
    Run(120);
    EXPECT_TRUE(EnemyFlag("Walker", EnemyState::EnemyDirectionIsLeft));
}

TEST_F(AIEnemyMovementTest, ObstacleAreaWithoutAnEnemyWarnsOnceAndDoesNothing) {
    engine::LogCapture log;
    // The area lies over the wall from the start and has no enemy above it. The single warning
    // names the object, so that a designer can find it.
    LoadObjects({Ground(), Wall(0.8f), ObstacleArea("Lonely", {{"tagsToDetect", {"Wall"}}})});
    Run(30);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"Lonely\""));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

}  // namespace
