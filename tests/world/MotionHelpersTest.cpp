/*
 * Drives the motion components and the travel line through small scenes written as JSON, and
 * compares the positions, angles, scales and fields that come out with values worked out by hand.
 * A test starts a scene, then lets the component run by itself or calls its trigger or contact
 * method directly, and moves time on with Steps. As the steps have one fixed length, the expected
 * numbers follow from rate times frames. The travel-line tests share one HUD and level layout,
 * into which each puts its own component fields. Objects in the JSON refer to each other by name,
 * so renaming one means changing its references too.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/physics/Body2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/world/WorldSceneTest.h"
#include "world/LineOfTravel.h"
#include "world/MotionHelpers.h"

using engine::Vec3;
using namespace worldtest;

namespace {

// A sixteenth of a second is exact in binary, so adding up steps brings no rounding: 4 steps are
// exactly 0.25 s and 8 exactly 0.5 s. The timed checks depend on this when they stop close to a
// limit.
constexpr float kStep = 0.0625f;

class MotionHelpersTest : public WorldSceneTest {
  protected:
    void Steps(int frames) { Run(frames, kStep); }
    float AngleZ(const std::string& name) { return Object(name).transform().localEulerAngles().z; }
};

TEST_F(MotionHelpersTest, AConstantVelocityIsGivenOnceWhenEnabledAndPhysicsTakesOver) {
    Start(Scene(R"({"name": "Crate", "position": [10, 5], "components": [
        {"type": "Body2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [1, 1]},
        {"type": "ConstantVelocity", "velocityInX": 3, "velocityInY": -1}]})"));
    EXPECT_EQ(Get<ConstantVelocity>("Crate").thisRigidbody.get(), &Get<engine::Body2D>("Crate"));
    EXPECT_NEAR(Get<engine::Body2D>("Crate").velocity().x, 3, 1e-4);
    // Gravity is scaled to 0 and nothing else touches the crate, so this zero can only change if
    // the component writes the velocity again.
    Get<engine::Body2D>("Crate").setVelocity({0, 0});
    Steps(4);
    EXPECT_NEAR(Get<engine::Body2D>("Crate").velocity().x, 0, 1e-4) << "given once, not every frame";
    // Switching the object off and on enables the component a second time, which gives the
    // velocity anew: y goes from 0 back to -1.
    Object("Crate").SetActive(false);
    Object("Crate").SetActive(true);
    EXPECT_NEAR(Get<engine::Body2D>("Crate").velocity().y, -1, 1e-4);
}

// The rate is multiplied by 100 to get degrees a second: 0.8 gives 80, and 80 * 0.25 s is the 20
// degrees expected here.
TEST_F(MotionHelpersTest, ASpinTurnsAboutItsOwnZOnlyAtAHundredTimesItsRate) {
    Start(Scene(R"({"name": "Saw", "rotation": [20, 0, 0], "components": [
        {"type": "ConstantRotationInZ", "objectToRotate": "Saw", "velocityToRotate": 0.8}]})"));
    const engine::Quat before = Object("Saw").transform().rotation();
    Steps(4);  // a quarter second: 20 degrees
    // Multiplying on the right turns about the saw's own z, tilted by the 20 degrees in x. With
    // the factors swapped it would be a turn about the world's z.
    const engine::Quat expected = before * engine::Quat::FromEuler({0, 0, 20});
    const engine::Quat now = Object("Saw").transform().rotation();
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1 instead of the four parts one by one.
    EXPECT_NEAR(std::fabs(now.x * expected.x + now.y * expected.y + now.z * expected.z + now.w * expected.w),
                1, 1e-5);
    EXPECT_NEAR(Object("Saw").transform().localEulerAngles().x, 20, 1e-3) << "the tilt stays";
}

TEST_F(MotionHelpersTest, FollowingAtOnceOnBothAxesMakesAChildThatMovesWithItsTarget) {
    Start(Scene(R"({"name": "Bat", "position": [4, 3]},
        {"name": "Shadow", "position": [0, 0, 2], "components": [{"type": "FollowObject", "moveInstantly": true,
         "targetToFollow": "Bat", "followInX": true, "followInY": true, "xSeparation": 1, "ySeparation": -1}]})"));
    EXPECT_TRUE(Get<FollowObject>("Shadow").isChild);
    EXPECT_EQ(Object("Shadow").parent(), &Object("Bat"));
    // The target's place plus the separations: 4 + 1 and 3 - 1. The z of 2 is the follower's own
    // and survives the change of parent.
    EXPECT_EQ(At("Shadow"), (Vec3{5, 2, 2}));
    Object("Bat").transform().setPosition({10, 6, 0});
    Steps(1);
    EXPECT_NEAR(At("Shadow").x, 11, 1e-4);
    EXPECT_NEAR(At("Shadow").y, 5, 1e-4);
}

TEST_F(MotionHelpersTest, FollowingMovesTowardsOrLerpsToTheGoalOnTheChosenAxes) {
    struct Case {
        const char* fields;
        Vec3 after;
    };
    // Expected places after one step with the target at (8, 3). Method 1 moves at a speed, 4 *
    // 0.0625 = 0.25; method 0 covers a share of the gap, 8 * 0.0625 = 0.5 of 8. The last case
    // could go 25 units in the step but the target is only about 8.5 away, so it must stop there
    // without overshooting.
    const Case cases[] = {
        {R"("movementMethod": 1, "velocityToMove": 4, "followInX": true)",
         {0.25f, 0, 0}},                                                                // a quarter a frame
        {R"("movementMethod": 0, "velocityToMove": 8, "followInX": true)", {4, 0, 0}},  // half the way
        {R"("moveInstantly": true, "followInY": true, "ySeparation": 2)", {0, 5, 0}},   // at once, y only
        {R"("movementMethod": 1, "velocityToMove": 400, "followInX": true, "followInY": true)", {8, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        Start(Scene(std::string(R"({"name": "Target", "position": [8, 3]},
            {"name": "Follower", "components": [{"type": "FollowObject", "targetToFollow": "Target", )") +
                    c.fields + "}]}"));
        // The expected values count from the origin, so the follower is put there whatever the
        // start of the scene did to it.
        Object("Follower").transform().setPosition({0, 0, 0});
        Steps(1);
        EXPECT_NEAR(At("Follower").x, c.after.x, 1e-4);
        EXPECT_NEAR(At("Follower").y, c.after.y, 1e-4);
    }
}

TEST_F(MotionHelpersTest, AnInstantTurnAddsToTheRotationAndAGradualOneEndsAtTheTarget) {
    for (bool instant : {true, false}) {
        SCOPED_TRACE(instant);
        Start(Scene(std::string(R"({"name": "Gate", "rotation": 30, "components": [{"type": "RotationChanger",
            "activatorOfAction": 2, "objectToRotate": "Gate", "newValues": [0, 0, 90], "velocityToRotate": 90,
            "rotateInstantly": )") +
                    (instant ? "true" : "false") + "}]}"));
        Steps(20);
        // At once, the new value is added to the old: 30 + 90 = 120. Gradually, it is the angle to
        // end at: the 60 degrees left at 90 a second take about 0.67 s, well within the 1.25 s
        // that were run.
        EXPECT_NEAR(AngleZ("Gate"), instant ? 120 : 90, 0.06f);
        EXPECT_FALSE(Get<RotationChanger>("Gate").startTimer);
    }
}

// These targets lie outside one turn, so an end test that compares them with a wrapped angle would
// never be met. The cleared timer shows that the turn does end, and the angle is compared in its
// normalized form: 400 is the same heading as 40.
TEST_F(MotionHelpersTest, AGradualTurnReachesTargetsBelowZeroAndBeyondAFullTurn) {
    for (float target : {-45.f, 400.f}) {
        SCOPED_TRACE(target);
        Start(Scene(R"({"name": "Gate", "components": [{"type": "RotationChanger", "activatorOfAction": 0,
            "objectToRotate": "Gate", "rotationType": 1, "velocityToRotate": 8, "newValues": [0, 0, )" +
                    std::to_string(target) + "]}]}"));
        Get<RotationChanger>("Gate").onTriggerEnter(Touch("Hero"));
        // 60 steps are 3.75 s. A steady 8 degrees a second would cover only 30 degrees in that
        // time, so rotation type 1 cannot be a plain speed in degrees.
        Steps(60);
        EXPECT_FALSE(Get<RotationChanger>("Gate").startTimer) << "the turn ended";
        EXPECT_NEAR(AngleZ("Gate"), engine::NormalizeDegrees(target), 0.06f);
    }
}

TEST_F(MotionHelpersTest, OnlyThePlayerStartsATurnAndOnlyByTheChosenEvent) {
    Start(Scene(R"({"name": "Gate", "tag": "Enemy", "components": [{"type": "RotationChanger",
        "activatorOfAction": 1, "objectToRotate": "Gate", "rotateInstantly": true, "newValues": [0, 0, 10]}]})"));
    auto& changer = Get<RotationChanger>("Gate");
    // Each of these two calls is wrong in one way only: the right object by the wrong event, then
    // the right event by an object not tagged Player. Both must leave the gate alone.
    changer.onTriggerEnter(Touch("Hero"));
    changer.onContactBegin(Touch("Gate"));
    EXPECT_NEAR(AngleZ("Gate"), 0, 1e-4);
    changer.onContactBegin(Touch("Hero"));
    EXPECT_NEAR(AngleZ("Gate"), 10, 1e-3);
}

// Walks through the whole cycle: shrink, hold, grow, shrink again, and grow back to full size. The
// hold lasts 0.5 s, or 8 steps, so the checks fall just inside and just past it.
TEST_F(MotionHelpersTest, ASquashHoldsGrowsBackAndOnlyAGrowingObjectSquashesAgain) {
    Start(Scene(R"({"name": "Mushroom", "components": [{"type": "ScaleChangerYAxis", "actionToActive": 1,
        "tagsThatCanActivates": ["Player"], "objectToScaler": "Mushroom", "newScaleInY": 0.5, "velocityToScaler": 4,
        "recoverScale": true, "timeToKeepScale": 0.5, "velocityToRecoverScale": 1}]})"));
    auto& squash = Get<ScaleChangerYAxis>("Mushroom");
    auto y = [&] { return Object("Mushroom").transform().localScale().y; };
    EXPECT_EQ(squash.originalScaleInY, 1);
    squash.onTriggerEnter(Touch("Hero"));
    EXPECT_FALSE(squash.startReduction) << "a contact squashes it, not an entry";
    squash.onContactBegin(Touch("Hero"));
    Steps(2);  // 0.25 a frame
    EXPECT_FLOAT_EQ(y(), 0.5f);
    EXPECT_TRUE(squash.startTimerOfKeepScale);
    squash.onContactBegin(Touch("Hero"));
    EXPECT_FALSE(squash.startReduction) << "holding: a touch changes nothing";
    Steps(6);
    EXPECT_FLOAT_EQ(y(), 0.5f);
    Steps(2);  // the hold is over: growing at 1 a second
    EXPECT_GT(y(), 0.5f);
    squash.onContactBegin(Touch("Hero"));
    EXPECT_TRUE(squash.startReduction) << "growing back: it squashes again";
    // Growing adds 0.0625 a step and shrinking takes off 0.25, so three steps are more than enough
    // to be back at 0.5.
    Steps(3);
    EXPECT_FLOAT_EQ(y(), 0.5f);
    // The second hold takes about 8 steps and the growth from 0.5 to 1 another 8, so 30 steps
    // leave plenty over. The scale must stop at the original 1.
    Steps(30);
    EXPECT_FLOAT_EQ(y(), 1);
}

// ---------------------------------------------------------------- the travel line

class LineOfTravelTest : public MotionHelpersTest {
  protected:
    /// A line 400 long in the HUD from x -200 to 200; the level runs from x 0 to x 40 at the
    /// height of the hero's centre.
    std::string Line(const std::string& fields, bool goal = true) {
        // The Goal object stays in the scene even when `goal` is false; only its WinLevel is left
        // out, so the goal is missed by its component and not by its name.
        return Scene(
            std::string(R"({"name": "Start", "position": [0, 0.9]}, {"name": "End", "position": [40, 0.9]},
            {"name": "Goal", "position": [40, 0.9], "components": [)") +
            (goal ? R"({"type": "WinLevel"})" : "") + R"(]},
            {"name": "Check", "position": [20, 0.9], "components": [{"type": "SavePoint"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
                {"name": "A", "components": [{"type": "RectTransform", "anchoredPosition": [-200, 30]}]},
                {"name": "B", "components": [{"type": "RectTransform", "anchoredPosition": [200, 30]}]},
                {"name": "HeroMarker", "components": [{"type": "RectTransform", "anchoredPosition": [0, 30]}]},
                {"name": "GoalMarker", "components": [{"type": "RectTransform", "anchoredPosition": [0, 30]}]},
                {"name": "Line", "components": [{"type": "LineOfTravel", "aPointUI": "A", "bPointUI": "B",
                    "playerObjectInLine": "HeroMarker", "goalObjectInLine": "GoalMarker",
                    "savePointObjectInLine": "SaveMarker", )" +
            fields + "}]}]}");
    }
    float MarkerX(const std::string& name) { return Get<engine::RectTransform>(name).anchoredPosition.x; }
    void SetUp() override {
        MotionHelpersTest::SetUp();
        // No object in the scene is called SaveMarker, so the line's reference needs this
        // template, written before a test loads its scene.
        content_.Write("templates/SaveMarker.json",
                       R"({"name": "SaveMarker", "components": [{"type": "RectTransform"}]})");
    }
};

TEST_F(LineOfTravelTest, MarkersSitAlongTheLineByTheirDistanceToTheEnd) {
    // 40 units of level map onto 400 of line, 10 to 1, and a marker sits at 200 minus ten times
    // the distance to the end. The save point at x 20 is 20 away, which gives 0.
    Start(Line(R"("startOfScene": "Start", "endOfScene": "End", "findPlayer": true, "findGoal": true,
        "findSavePoints": true, "delayToRefreshPositions": 0.25)"));
    auto& line = Get<LineOfTravel>("Line");
    EXPECT_FLOAT_EQ(line.gameDistance, 40);
    EXPECT_FLOAT_EQ(line.uIStartDistance, 400);
    EXPECT_NEAR(MarkerX("HeroMarker"), -200, 1e-3) << "the hero at the start";
    EXPECT_NEAR(MarkerX("GoalMarker"), 200, 1e-3);
    EXPECT_NEAR(MarkerX("SaveMarker"), 0, 1e-3);
    EXPECT_EQ(Object("SaveMarker").GetSiblingIndex(), 0) << "drawn behind the others";
    EXPECT_EQ(Get<engine::RectTransform>("HeroMarker").anchoredPosition.y, 30)
        << "across the line: unchanged";
    // The refresh comes every 0.25 s, or 4 steps: 2 steps are too early, 5 are past it. At x 30
    // the hero is 10 from the end, so the marker goes to 200 - 100 = 100.
    Object("Hero").transform().setPosition({30, 0.9f, 0});
    Steps(2);
    EXPECT_NEAR(MarkerX("HeroMarker"), -200, 1e-3) << "not before the next refresh";
    Steps(3);
    EXPECT_NEAR(MarkerX("HeroMarker"), 100, 1e-2);
    // 60 units from the end gives 200 - 600 = -400, beyond the line's own start at -200: the
    // marker is not clamped to the line.
    Object("Hero").transform().setPosition({-20, 0.9f, 0});  // farther from the end than the start is
    engine().Destroy(&Object("Check"));
    Steps(5);
    EXPECT_NEAR(MarkerX("HeroMarker"), -400, 1e-2);
    EXPECT_FALSE(Object("SaveMarker").activeSelf()) << "the save point is gone";
}

TEST_F(LineOfTravelTest, AutomaticEndsRunFromWhereThePlayerStartsToTheGoal) {
    // Neither end is named in the fields, so the line makes its own StartOfScene object at the
    // hero and takes the object with the WinLevel as its end.
    Start(Line(R"("autoAsignStartAndEnd": true, "findPlayer": true)"));
    auto& line = Get<LineOfTravel>("Line");
    ASSERT_TRUE(line.startOfScene);
    EXPECT_EQ(line.startOfScene->name(), "StartOfScene");
    EXPECT_EQ(line.endOfScene.get(), &Object("Goal"));
    EXPECT_NEAR(line.gameDistance, 40, 0.01f);
}

TEST_F(LineOfTravelTest, ALineWithoutALengthOrAGoalWarnsOnceAndLeavesTheMarkers) {
    struct Case {
        const char* fields;
        const char* warning;
    };
    // The first case has a length of zero, which would otherwise be divided by. The second has a
    // good length but looks for a goal that has no WinLevel.
    const Case cases[] = {
        {R"("startOfScene": "End", "endOfScene": "End", "findPlayer": true)", "at one place"},
        {R"("findGoal": true, "findPlayer": true, "startOfScene": "Start", "endOfScene": "End")",
         "no WinLevel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // The capture has to exist before the scene starts, or a warning given during loading
        // would not be counted.
        engine::LogCapture log;
        Start(Line(c.fields, std::string(c.warning) != "no WinLevel"));
        Steps(20);
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.contains(c.warning));
        // The marker keeps the x of 0 it was written with. A working line would have put it at
        // -200 in the second case, as the hero stands at the start.
        EXPECT_EQ(MarkerX("HeroMarker"), 0);
    }
}

}  // namespace
