/*
 * Drives a PathFollower through small JSON scenes and checks where the lift stands, how it is
 * turned and which points it heads for. PathScene turns a list of Way values into marker objects
 * plus a follower on "Lift"; a test loads that text, steps frames and reads the result from the
 * scene or from the follower's own fields. Contacts are not simulated: Tagged builds a collision
 * and the test hands it to the follower's handlers.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world/WorldSceneTest.h"
#include "world/PathFollower.h"

using engine::Vec3;
using namespace worldtest;

namespace {

struct Way {
    Vec3 at;
    float velocity = 4;
    float wait = 0;
    // Pasted in unchanged right after the movement method, so non-empty text has to start with its
    // own comma.
    std::string controls = "";  // ", \"bezierPoint1\": ..., \"bezierPoint2\": ..."
    int method = 0;
};

std::string Marker(const std::string& name, Vec3 at, float angle = 0) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(at.x) + ", " +
           std::to_string(at.y) + ", " + std::to_string(at.z) + R"(], "rotation": )" + std::to_string(angle) +
           "}";
}

/// A lift named "Lift" at (0, -5) and the follower on it, with waypoints P0, P1, … and the
/// control markers `extra`; `fields` are more fields of the follower.
std::string PathScene(const std::vector<Way>& ways, const std::string& fields,
                      const std::string& extra = "") {
    // Every marker ends with a comma because the lift follows it in the array; a point after the
    // first gets its comma in front, as nothing follows the last one.
    std::string objects, points;
    for (size_t i = 0; i < ways.size(); ++i) {
        const std::string name = "P" + std::to_string(i);
        objects += Marker(name, ways[i].at) + ",\n";
        points += std::string(i ? ", " : "") + R"({"wayPointPosition": ")" + name +
                  R"(", "velocityInThisPoint": )" + std::to_string(ways[i].velocity) +
                  R"(, "timeToWaitItInThisPoint": )" + std::to_string(ways[i].wait) +
                  R"(, "movementMethod": )" + std::to_string(ways[i].method) + ways[i].controls + "}";
    }
    return R"({"objects": [)" + objects + extra + (extra.empty() ? "" : ",\n") +
           R"({"name": "Lift", "position": [0, -5, 0], "components": [
               {"type": "BoxCollider2D", "size": [2, 0.4], "isTrigger": true},
               {"type": "PathFollower", "objectToMove": "Lift", "points": [)" +
           points + "]" + (fields.empty() ? "" : ", " + fields) + "}]}]}";
}

class PathFollowerTest : public WorldSceneTest {
  protected:
    PathFollower& Follower() { return Get<PathFollower>("Lift"); }
    /// The lift's x after each of `frames` frames of 0.25 s (a binary fraction: waits compare exactly).
    std::vector<float> Xs(int frames) {
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i) {
            Frame(0.25f);
            xs.push_back(At("Lift").x);
        }
        return xs;
    }
    // Borrows P0 as the touching object, so the loaded scene must have a P0, and the tag stays on
    // it until the next call changes it.
    engine::Collision Tagged(const std::string& tag) {
        engine::Collision c;
        c.gameObject = &Object("P0");
        c.gameObject->setTag(tag);
        return c;
    }
};

// ---------------------------------------------------------------- the path

TEST_F(PathFollowerTest, TwoPointsGoBackAndForthWaitingStrictlyLongerThanEachPointsTime) {
    Load(PathScene({{{0, 0}, 4, 0.5f}, {{2, 0}, 4, 0.25f}}, ""));
    // Placed on point 0, waits 3 frames there (0.75 > 0.5), 1 unit a frame, 2 frames at point 1.
    const std::vector<float> expected{0, 0, 1, 2, 2, 1, 0, 0, 0, 1, 2, 2, 1};
    // Traced at point 1: the fourth frame arrives at 2, the fifth has waited 0.25, which is not
    // longer than 0.25, and the sixth reaches 0.5 and moves to 1 in that same frame.
    EXPECT_EQ(Xs(13), expected);
    EXPECT_EQ(At("Lift").y, 0);
}

TEST_F(PathFollowerTest, ALoopGoesOnFromTheLastPointToTheFirst) {
    Load(PathScene({{{0, 0}}, {{2, 0}}, {{2, 2}}}, R"("loopMovement": true)"));
    std::vector<int> heading;
    for (int i = 0; i < 60; ++i) {
        Frame(0.25f);
        if (heading.empty() || heading.back() != Follower().nextPointNumber)
            heading.push_back(Follower().nextPointNumber);
    }
    ASSERT_GE(heading.size(), 10u);
    heading.resize(10);
    EXPECT_EQ((std::vector<int>{1, 2, 0, 1, 2, 0, 1, 2, 0, 1}), heading);
}

TEST_F(PathFollowerTest, TheClosingCurveOfALoopLeavesTowardsTheLastPointsSecondControl) {
    // Point 2's first control is up and to the left, its second up and to the right: walked
    // first, the second sends the lift right of point 2 before it comes round to point 0.
    const std::string controls = R"(, "bezierPoint1": "Left", "bezierPoint2": "Right")";
    Load(PathScene({{{0, 0}, 8}, {{4, 0}, 8}, {{4, 4}, 8, 0, controls}},
                   R"("loopMovement": true, "usingCurves": true)",
                   Marker("Left", {0, 8}) + ",\n" + Marker("Right", {10, 8})));
    float rightmost = 0;
    // Stays true once the lift sets off from point 2 to point 0, so only that curve is measured.
    // The loop ends when point 1 is the target again; 200 frames cap it if that never happens.
    bool closing = false;
    for (int i = 0; i < 200 && !(closing && Follower().nextPointNumber == 1); ++i) {
        Frame(0.02f);
        closing = closing || (Follower().currentPointNumber == 2 && Follower().nextPointNumber == 0);
        if (closing) rightmost = std::max(rightmost, At("Lift").x);
    }
    ASSERT_TRUE(closing);
    // On the cubic curve from (4, 4) with Right first, x is 4(1−t)³ + 30t(1−t)², about 5.9 at t =
    // 0.25. With the controls swapped it peaks near 4.6, so 5 tells the two orders apart.
    EXPECT_GT(rightmost, 5.f);
}

TEST_F(PathFollowerTest, TurningBackMirrorsAtTheLastPointAndBackAtPointZeroButNotOnTheFirstArrival) {
    Load(PathScene({{{0, 0}}, {{2, 0}}}, R"("turnObjWhenIsGoingBack": true)"));
    // The first entry is read after the first frame, when the lift is already on point 0, so a
    // turn on that arrival would make the list start with −1.
    std::vector<float> scales;
    for (int i = 0; i < 8; ++i) {
        Frame(0.25f);
        if (scales.empty() || scales.back() != Object("Lift").transform().localScale().x)
            scales.push_back(Object("Lift").transform().localScale().x);
    }
    EXPECT_EQ((std::vector<float>{1, -1, 1, -1}), scales);
    EXPECT_EQ(Follower().currentDirection, PathFollower::CurrentDirectionOfObject::Left);
}

TEST_F(PathFollowerTest, FinishingAtTheEndStaysThereUnlessATouchMaySendItBack) {
    for (bool canReturn : {false, true}) {
        SCOPED_TRACE(canReturn);
        Load(PathScene({{{0, 0}}, {{2, 0}}, {{4, 0}}}, R"("howToMove": 1, "tagsThatCanActivate": ["Player"],
            "canReturnTheObject": )" + std::string(canReturn ? "true" : "false")));
        Xs(12);
        ASSERT_EQ(At("Lift").x, 4);
        EXPECT_TRUE(Follower().reachedTheEnd);
        EXPECT_FALSE(Follower().startMovement);
        Follower().onTriggerEnter(Tagged("Player"));
        Xs(2);
        // A return starts with the touch: two frames at 1 unit lead from 4 to 2.
        EXPECT_EQ(At("Lift").x, canReturn ? 2 : 4);
    }
}

TEST_F(PathFollowerTest, TheActivationModesStartAndHoldTheMovementAsTheirEventsSay) {
    using Mode = PathFollower::WhenMovesTheObject;
    struct Case {
        Mode mode;
        bool trigger;     // the event is a trigger entry (else a contact begin)
        bool starts;      // that event starts the lift
        bool leaveStops;  // the matching exit stops it again
    };
    // The second row sends a trigger entry to a mode that listens to contacts, and the last shows
    // that the scripting mode ignores a listed tag too.
    const Case cases[] = {{Mode::WhenATagCollidesWithThis, false, true, false},
                          {Mode::WhenATagCollidesWithThis, true, false, false},
                          {Mode::WhenATagTriggerWithThis, true, true, false},
                          {Mode::WhileATagKeepTriggerWithThis, true, true, true},
                          {Mode::WhileATagKeepCollisionWithThis, false, true, true},
                          {Mode::CalledFromScripting, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.trigger);
        // At speed 1 each batch of four frames covers at most 1 of the 9 units, so a lift that
        // stands still was stopped and has not simply arrived.
        Load(PathScene({{{0, 0}, 1}, {{9, 0}, 1}},
                       R"("tagsThatCanActivate": ["Player"], "whenMovesTheObject": )" +
                           std::to_string(static_cast<int>(c.mode))));
        Xs(4);
        EXPECT_EQ(At("Lift").x, 0);
        // An unlisted tag does nothing.
        Follower().onTriggerEnter(Tagged("Enemy"));
        Follower().onContactBegin(Tagged("Enemy"));
        EXPECT_FALSE(Follower().startMovement);
        c.trigger ? Follower().onTriggerEnter(Tagged("Player")) : Follower().onContactBegin(Tagged("Player"));
        EXPECT_EQ(Follower().startMovement, c.starts);
        Xs(4);
        c.trigger ? Follower().onTriggerExit(Tagged("Player")) : Follower().onContactEnd(Tagged("Player"));
        const float held = At("Lift").x;
        Xs(4);
        EXPECT_EQ(At("Lift").x > held, c.starts && !c.leaveStops);
    }
    // The other component's switch.
    Follower().startMovement = true;
    // The scene of the last row is still loaded, so this is the scripting mode, which no event
    // started: writing the field is enough.
    Xs(4);
    EXPECT_GT(At("Lift").x, 0);
}

TEST_F(PathFollowerTest, AStraightSegmentRunsAtTheNextPointsSpeedACurveAtItsStartPointsSpeed) {
    // Controls at the thirds make the curve a straight line of length 3 walked at an even pace.
    for (bool curves : {false, true}) {
        SCOPED_TRACE(curves);
        const std::string controls = curves ? R"(, "bezierPoint1": "C1", "bezierPoint2": "C2")" : "";
        Load(PathScene({{{0, 0}, 3, 0, controls}, {{3, 0}, 6}}, curves ? R"("usingCurves": true)" : "",
                       Marker("C1", {1, 0}) + ",\n" + Marker("C2", {2, 0})));
        Frame(0.25f);
        EXPECT_NEAR(At("Lift").x, curves ? 0.75f : 1.5f, 1e-3);
    }
}

TEST_F(PathFollowerTest, LerpMovesAFractionOfTheRemainingWay) {
    // The method is read from the point being left, the speed from the one ahead: 2 × 0.25 is half
    // the way, while point 0's speed of 1 would give 2 instead of 4.
    Load(PathScene({{{0, 0}, 1, 0, "", 1}, {{8, 0}, 2}}, ""));
    Frame(0.25f);
    EXPECT_NEAR(At("Lift").x, 4, 1e-4);  // half of the way at 2 × 0.25
    Frame(0.25f);
    EXPECT_NEAR(At("Lift").x, 6, 1e-4);
}

TEST_F(PathFollowerTest, WithoutFollowInZTheObjectKeepsItsDepthAlsoOnACurve) {
    const std::string controls = R"(, "bezierPoint1": "C1", "bezierPoint2": "C2")";
    // The points and controls lie at depths 3, −3, 9 and −9 and the lift at 0, so taking z from
    // them would show.
    Load(PathScene({{{0, 0, 3}, 4, 0, controls}, {{4, 2, -3}}}, R"("usingCurves": true, "followInZ": false)",
                   Marker("C1", {1, 3, 9}) + ",\n" + Marker("C2", {3, 3, -9})));
    for (int i = 0; i < 100; ++i) {
        Frame(0.02f);
        ASSERT_EQ(At("Lift").z, 0) << i;
    }
    EXPECT_GT(Follower().currentPointNumber + Follower().nextPointNumber, 0);
}

// ---------------------------------------------------------------- orientation

TEST_F(PathFollowerTest, LookAt2DFacesTheNextPointAndAwayFromItWhenFacingLeft) {
    for (int direction : {0, 1}) {
        // At ten times 1000 degrees a second the turn is complete within one frame, and at speed 1
        // the lift is still well below point 1, which lies straight up.
        Load(PathScene({{{0, 0}, 1}, {{0, 5}, 1}},
                       R"("rotationOrLookAt": 1, "rotationMethod": 1, "velocityToRotate": 1000,
                          "currentDirection": )" +
                           std::to_string(direction)));
        Xs(2);  // in the first frame the lift looks at point 0, where it is
        EXPECT_NEAR(Object("Lift").transform().eulerAngles().z, direction ? 270 : 90, 1e-3);
    }
}

TEST_F(PathFollowerTest, RotateTowardsTurnsAtTenTimesTheRateInDegrees) {
    Load(PathScene({{{0, 0}, 1}, {{0, 5}, 1}},
                   R"("rotationOrLookAt": 1, "rotationMethod": 1, "velocityToRotate": 4)"));
    Xs(2);
    // Only the second frame turns: 4 × 10 × 0.25 s = 10 degrees of the 90 to go.
    EXPECT_NEAR(Object("Lift").transform().eulerAngles().z, 10, 1e-3);
}

TEST_F(PathFollowerTest, CopyRotationTakesTheCurrentPointsTurnAndLookAt3DPointsItsForwardAxis) {
    Load(PathScene({{{0, 0}, 1}, {{0, 5}, 1}},
                   R"("rotationOrLookAt": 3, "rotationMethod": 2, "velocityToRotate": 4)"));
    // P0 is turned after loading, as PathScene writes its markers with angle 0. Method 2 covers
    // all 40 degrees in one frame, where method 1 at this rate would turn 10.
    Object("P0").transform().setRotation(engine::Quat::FromAngleZ(40));
    Frame(0.25f);
    EXPECT_NEAR(Object("Lift").transform().eulerAngles().z, 40, 1e-2);

    Load(PathScene({{{0, 0}, 1}, {{3, 0}, 1}}, R"("rotationOrLookAt": 2, "velocityToRotate": 4)"));
    Xs(2);
    const Vec3 forward = Object("Lift").transform().rotation().rotate({0, 0, 1});
    EXPECT_NEAR(forward.x, 1, 1e-4);
}

// ---------------------------------------------------------------- faulty paths

TEST_F(PathFollowerTest, APathOfOnePointStaysThere) {
    Load(PathScene({{{3, 1}}}, ""));
    Xs(8);
    EXPECT_EQ(At("Lift"), (Vec3{3, 1, 0}));
    EXPECT_EQ(Follower().nextPointNumber, 0);
}

TEST_F(PathFollowerTest, OrientationIsSkippedWithoutThePointOrThePositionItNeeds) {
    // This follower has no points, so there is no rotation to copy. The second scene has two
    // points that name no marker, so there is no position to look at.
    Load(R"({"objects": [{"name": "Lift", "rotation": 30, "components": [
        {"type": "PathFollower", "objectToMove": "Lift", "rotationOrLookAt": 3, "velocityToRotate": 100}]}]})");
    Xs(2);
    EXPECT_NEAR(Object("Lift").transform().eulerAngles().z, 30, 1e-3);
    Load(R"({"objects": [{"name": "Lift", "rotation": 30, "components": [
        {"type": "PathFollower", "points": [{}, {}], "rotationOrLookAt": 1, "velocityToRotate": 100}]}]})");
    Xs(2);
    EXPECT_NEAR(Object("Lift").transform().eulerAngles().z, 30, 1e-3);
}

TEST_F(PathFollowerTest, LookingAlongNoDirectionKeepsTheRotation) {
    Load(PathScene({{{0, 0}, 1}, {{0, 0}, 1}}, R"("rotationOrLookAt": 2, "velocityToRotate": 100)"));
    Object("Lift").transform().setRotation(engine::Quat::FromAngleZ(25));
    Xs(2);
    EXPECT_NEAR(Object("Lift").transform().eulerAngles().z, 25, 1e-3);
}

TEST_F(PathFollowerTest, ACurveOfNoLengthFinishesItsSegment) {
    const std::string controls = R"(, "bezierPoint1": "P0", "bezierPoint2": "P0")";
    // Start, end and both controls are all at (1, 1), so the curve has length zero. Dividing by it
    // could leave NaN in the position, which would fail the exact comparison.
    Load(PathScene({{{1, 1}, 4, 0, controls}, {{1, 1}, 4, 0, controls}}, R"("usingCurves": true)"));
    Xs(4);
    EXPECT_EQ(At("Lift"), (Vec3{1, 1, 0}));
    EXPECT_GT(Follower().bezierTime, 0.99f);
    EXPECT_EQ(Follower().nextPointNumber, 1 - Follower().currentPointNumber);
}

}  // namespace
