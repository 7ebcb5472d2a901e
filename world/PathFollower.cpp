/*
 * Carries an object along a list of waypoints, by straight steps or along cubic curves. Activation
 * by level start, touch or another component only raises startMovement; the frame update does the
 * rest: it turns the object, checks for arrival, waits, then moves. Arrival picks the next pair of
 * point indexes and clears timeWaitedToMove, and the wait sets it again and rewinds the curve
 * parameter, so a segment begins only after its wait. The current index names the point last
 * reached, the next index the one being approached, and positiveDirection tells which way the list
 * is walked.
 */
#include "world/PathFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/Angles.h"
#include "engine/Time.h"

KESTRO_REGISTER(PathFollower)

namespace {
constexpr float kArrival = 0.05f;      // world units from a point at which it is reached
constexpr float kSampleStep = 0.005f;  // curve parameter between two samples of its length
constexpr float kRadToDeg = 57.29578f;

engine::Vec3 Bezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t) {
    // The cubic polynomial in nested form: t = 0 gives p0, and at t = 1 the p1 and p2 terms cancel
    // and leave p3.
    return p0 + ((p1 - p0) * 3.f + ((p0 + p2) * 3.f - p1 * 6.f + ((p1 - p2) * 3.f - p0 + p3) * t) * t) * t;
}
}  // namespace

void PathFollower::Point::Describe(engine::Fields<Point>& f) {
    f(KESTRO_FIELD(Point, wayPointPosition))(KESTRO_FIELD(Point, velocityInThisPoint));
    f(KESTRO_FIELD(Point, timeToWaitItInThisPoint))(KESTRO_FIELD(Point, bezierPoint1));
    f(KESTRO_FIELD(Point, bezierPoint2))(KESTRO_FIELD(Point, movementMethod));
}

void PathFollower::Describe(engine::Fields<PathFollower>& f) {
    f(KESTRO_FIELD(PathFollower, whenMovesTheObject))(KESTRO_FIELD(PathFollower, howToMove));
    f(KESTRO_FIELD(PathFollower, currentDirection))(KESTRO_FIELD(PathFollower, tagsThatCanActivate));
    f(KESTRO_FIELD(PathFollower, canReturnTheObject))(KESTRO_FIELD(PathFollower, usingCurves));
    f(KESTRO_FIELD(PathFollower, objectToMove))(KESTRO_FIELD(PathFollower, points));
    f(KESTRO_FIELD(PathFollower, loopMovement))(KESTRO_FIELD(PathFollower, turnObjWhenIsGoingBack));
    f(KESTRO_FIELD(PathFollower, rotationOrLookAt))(KESTRO_FIELD(PathFollower, rotationMethod));
    f(KESTRO_FIELD(PathFollower, velocityToRotate))(KESTRO_FIELD(PathFollower, followInZ));
    f(KESTRO_FIELD(PathFollower, bezierTime))(KESTRO_FIELD(PathFollower, nextPointNumber));
    f(KESTRO_FIELD(PathFollower, currentPointNumber))(KESTRO_FIELD(PathFollower, positiveDirection));
    f(KESTRO_FIELD(PathFollower, startMovement))(KESTRO_FIELD(PathFollower, reachedTheEnd));
    f(KESTRO_FIELD(PathFollower, startedTheMovement))(KESTRO_FIELD(PathFollower, timeWaitedToMove));
    f(KESTRO_FIELD(PathFollower, timerToWaint));
}

// ---------------------------------------------------------------- activation

void PathFollower::onStart() {
    // The object starts on the first point while nextPointNumber is still 0 by default, so the
    // first moving frame counts as an arrival there; that sets the forward direction and aims at
    // point 1.
    if (!points.empty() && points[0].wayPointPosition && objectToMove)
        objectToMove->transform().setPosition(Target(points[0]));
    if (whenMovesTheObject == WhenMovesTheObject::WhenTheGameStart) startMovement = true;
}

bool PathFollower::CanActivate(const engine::Collision& other) const {
    return std::find(tagsThatCanActivate.begin(), tagsThatCanActivate.end(), other.tag()) !=
           tagsThatCanActivate.end();
}

void PathFollower::Activate(WhenMovesTheObject onceMode, WhenMovesTheObject whileMode) {
    const bool wasAtTheEnd = reachedTheEnd;
    // reachedTheEnd stays set after the first visit to the last point, so constant movement has to
    // ignore it or a second touch could not restart it. A path that finishes at its end is not
    // restarted here.
    if ((whenMovesTheObject == onceMode || whenMovesTheObject == whileMode) &&
        (howToMove == HowToMove::ConstantMovement || !reachedTheEnd))
        startMovement = true;
    // This is the way back for a finished path: Arrive has already aimed the indexes at the return
    // leg, so raising the flag is enough. Clearing reachedTheEnd makes the next touch an ordinary
    // one until the last point is reached again.
    if (wasAtTheEnd && canReturnTheObject) {
        startMovement = true;
        reachedTheEnd = false;
    }
}

void PathFollower::onTriggerEnter(const engine::Collision& other) {
    if (CanActivate(other))
        Activate(WhenMovesTheObject::WhenATagTriggerWithThis,
                 WhenMovesTheObject::WhileATagKeepTriggerWithThis);
}

void PathFollower::onContactBegin(const engine::Collision& other) {
    if (CanActivate(other))
        Activate(WhenMovesTheObject::WhenATagCollidesWithThis,
                 WhenMovesTheObject::WhileATagKeepCollisionWithThis);
}

void PathFollower::onTriggerExit(const engine::Collision& other) {
    // Only the flag drops; indexes, wait timer and curve parameter stay, so the next touch resumes
    // mid-segment.
    if (CanActivate(other) && whenMovesTheObject == WhenMovesTheObject::WhileATagKeepTriggerWithThis)
        startMovement = false;
}

void PathFollower::onContactEnd(const engine::Collision& other) {
    if (CanActivate(other) && whenMovesTheObject == WhenMovesTheObject::WhileATagKeepCollisionWithThis)
        startMovement = false;
}

// ---------------------------------------------------------------- the frame

void PathFollower::onUpdate() {
    // Turning comes before the checks below, so the object keeps turning while it waits or stands
    // still.
    Orient();
    // A path needs two points: with one, the follower would head for a point before the first.
    if (!startMovement || !objectToMove || points.size() < 2) return;
    // Both indexes are public, described fields and may hold values that do not fit the list, so
    // they are checked before they are used as subscripts.
    if (nextPointNumber < 0 || nextPointNumber > LastIndex() || currentPointNumber < 0 ||
        currentPointNumber > LastIndex())
        return;
    if (!points[static_cast<size_t>(nextPointNumber)].wayPointPosition) return;
    const bool arrived = Arrive();
    // Wait also runs in the frame of arrival. With a wait of 0 the timer exceeds it at once and
    // Move follows in the same frame, so the object does not pause at the point.
    if (arrived || !timeWaitedToMove) Wait();
    if (startMovement && timeWaitedToMove) Move();
}

void PathFollower::Orient() {
    if (rotationOrLookAt == RotationAndLookAt::Not || !objectToMove) return;
    auto pointAt = [this](int index) -> engine::GameObject* {
        if (index < 0 || index > LastIndex()) return nullptr;
        return points[static_cast<size_t>(index)].wayPointPosition.get();
    };
    if (rotationOrLookAt == RotationAndLookAt::CopyRotationOfEachWayPoint) {
        // The current point is the last one reached, so the object takes on a waypoint's rotation
        // after arriving there, not on the way.
        if (engine::GameObject* current = pointAt(currentPointNumber))
            RotateObject(current->transform().rotation());
        return;
    }
    engine::GameObject* next = pointAt(nextPointNumber);
    if (!next) return;
    engine::Vec3 d = next->transform().position() - objectToMove->transform().position();
    if (rotationOrLookAt == RotationAndLookAt::LookAt3D) {
        // Looking along no direction at all keeps the rotation it has.
        if (d.length() > 1e-6f) RotateObject(engine::LookRotation(d, {0, 1, 0}));
        return;
    }
    // An object facing left is mirrored in x, so the angle is measured from the opposite
    // direction. For a target straight to the left, d = (-1, 0) becomes (1, 0) and the angle is 0
    // instead of 180, which keeps the mirrored object upright.
    if (currentDirection == CurrentDirectionOfObject::Left) d = -d;
    RotateObject(engine::Quat::FromAngleZ(std::atan2(d.y, d.x) * kRadToDeg));
}

bool PathFollower::Arrive() {
    const Point& next = points[static_cast<size_t>(nextPointNumber)];
    if ((Target(next) - objectToMove->transform().position()).length() > kArrival) return false;
    if (nextPointNumber == 0) {
        positiveDirection = true;
        // The first arrival at point 0 is the start of the path, not a return, so it must not flip
        // the object.
        if (turnObjWhenIsGoingBack && startedTheMovement) ChangeDirectionOfTheObject();
        startedTheMovement = true;
    }
    if (nextPointNumber == LastIndex()) {
        // Only the flag stops the movement; the indexes below are still advanced, ready for a
        // later return.
        if (howToMove == HowToMove::FinishMovementWhenReachesTheEnd) startMovement = false;
        positiveDirection = false;
        reachedTheEnd = true;
        if (turnObjWhenIsGoingBack) ChangeDirectionOfTheObject();
    }
    // With points 0, 1, 2 the order is 0, 1, 2, 1, 0 without a loop and 0, 1, 2, 0 with one. Since
    // the direction was set above at both ends, and the path has at least two points, the new next
    // index stays inside the list.
    if (positiveDirection) {
        currentPointNumber = nextPointNumber;
        nextPointNumber += 1;
    } else if (loopMovement) {
        currentPointNumber = LastIndex();
        nextPointNumber = 0;
    } else {
        currentPointNumber = nextPointNumber;
        nextPointNumber -= 1;
    }
    timeWaitedToMove = false;
    return true;
}

void PathFollower::Wait() {
    timerToWaint += engine::Time::deltaTime();
    if (timerToWaint > points[static_cast<size_t>(currentPointNumber)].timeToWaitItInThisPoint) {
        timerToWaint = 0;
        timeWaitedToMove = true;
        // The new segment must start at the beginning of its curve; a leftover value near 1 would
        // put the object at the far end at once.
        bezierTime = 0;
    }
}

void PathFollower::Move() {
    const Point& current = points[static_cast<size_t>(currentPointNumber)];
    const Point& next = points[static_cast<size_t>(nextPointNumber)];
    if (usingCurves) return MoveOnCurve(current, next);
    engine::Transform& moved = objectToMove->transform();
    const engine::Vec3 target = Target(next);
    const float dt = engine::Time::deltaTime();
    // The method belongs to the point being left, the speed to the point ahead. MoveTowards covers
    // dt * velocity units, while Lerp covers that share of the remaining distance: at 0.02 s and
    // velocity 5, a tenth per frame. Lerp therefore slows down as it nears the point, and kArrival
    // is what ends the segment.
    if (current.movementMethod == MovementMethod::MoveTowards)
        moved.setPosition(engine::MoveTowards(moved.position(), target, dt * next.velocityInThisPoint));
    else
        moved.setPosition(engine::Lerp(moved.position(), target, dt * next.velocityInThisPoint));
}

void PathFollower::MoveOnCurve(const Point& current, const Point& next) {
    const engine::Vec3 start = current.wayPointPosition ? current.wayPointPosition->transform().position()
                                                        : objectToMove->transform().position();
    const engine::Vec3 end = next.wayPointPosition->transform().position();
    engine::Vec3 control1, control2;
    if (positiveDirection) {
        // No forward segment leads into point 0, so there is no curve to follow.
        if (nextPointNumber == 0) return;
        control1 = ControlPosition(current.bezierPoint1, start);
        control2 = ControlPosition(current.bezierPoint2, end);
    } else if (nextPointNumber == 0 && currentPointNumber == LastIndex() && points.size() >= 3) {
        // The closing segment of a loop has its control points on the last point, with
        // bezierPoint2 beside the last point and bezierPoint1 beside the first. Two points do not
        // qualify: from 1 to 0 is then the first segment walked backwards.
        control1 = ControlPosition(current.bezierPoint2, start);
        control2 = ControlPosition(current.bezierPoint1, end);
    } else {
        // The segment from the next point to this one, walked backwards.
        control1 = ControlPosition(next.bezierPoint2, start);
        // Swapping the ends and both control points together traces the same curve in reverse.
        control2 = ControlPosition(next.bezierPoint1, end);
    }
    // On curves both speed and method come from the point being left, unlike the straight case,
    // which takes its speed from the point ahead.
    const engine::Vec3 onCurve =
        CurvePosition(start, control1, control2, end, current.velocityInThisPoint, current.movementMethod);
    objectToMove->transform().setPosition(KeepOwnZ(onCurve));
}

// A missing control point lies on the nearer end: the curve flattens instead of failing.
engine::Vec3 PathFollower::ControlPosition(const engine::Ref<engine::GameObject>& control,
                                           engine::Vec3 fallback) const {
    return control ? control->transform().position() : fallback;
}

engine::Vec3 PathFollower::Target(const Point& point) const {
    // With followInZ off, the distance in Arrive leaves depth out; otherwise a waypoint at another
    // z could never come within kArrival.
    return KeepOwnZ(point.wayPointPosition->transform().position());
}

engine::Vec3 PathFollower::KeepOwnZ(engine::Vec3 position) const {
    if (!followInZ && objectToMove) position.z = objectToMove->transform().position().z;
    return position;
}

// ---------------------------------------------------------------- interfaces

void PathFollower::ChangeDirectionOfTheObject() {
    currentDirection = currentDirection == CurrentDirectionOfObject::Left ? CurrentDirectionOfObject::Right
                                                                          : CurrentDirectionOfObject::Left;
    if (!objectToMove) return;
    engine::Vec3 scale = objectToMove->transform().localScale();
    scale.x = -scale.x;
    objectToMove->transform().setLocalScale(scale);
}

void PathFollower::RotateObject(engine::Quat newAngle) {
    if (!objectToMove) return;
    engine::Transform& turned = objectToMove->transform();
    // For Slerp and Nlerp this is a share of the remaining turn, so the turn eases out.
    // RotateTowards takes an angle step instead, hence the separate factor there.
    const float rate = engine::Time::deltaTime() * velocityToRotate;
    switch (rotationMethod) {
        case RotationMethod::Slerp:
            turned.setRotation(engine::Slerp(turned.rotation(), newAngle, rate));
            break;
        case RotationMethod::Lerp:
            turned.setRotation(engine::Nlerp(turned.rotation(), newAngle, rate));
            break;
        case RotationMethod::RotateTowards:
            turned.setRotation(engine::RotateTowards(turned.rotation(), newAngle, rate * 10.f));
            break;
    }
}

engine::Vec3 PathFollower::CurvePosition(engine::Vec3 startPosition, engine::Vec3 controlPoint1,
                                         engine::Vec3 controlPoint2, engine::Vec3 endPosition, float velocity,
                                         MovementMethod movementMethod) {
    // Dividing by the length turns speed into a parameter step: length 10, velocity 5 and 0.02 s
    // give 0.01, so the curve takes about 100 frames. The speed holds on average only, as equal
    // parameter steps cover unequal distances.
    const float length = MeasureCurve(startPosition, controlPoint1, controlPoint2, endPosition);
    // A curve of no length is already walked.
    const float step = length > 1e-6f ? engine::Time::deltaTime() * velocity / length : 1.f;
    if (movementMethod == MovementMethod::MoveTowards)
        bezierTime = std::min(bezierTime + step, 1.f);
    else
        bezierTime += (1.f - bezierTime) * engine::Clamp01(step);
    if (length <= 1e-6f) bezierTime = 1.f;
    return Bezier(startPosition, controlPoint1, controlPoint2, endPosition, bezierTime);
}

// Sampled 201 times; kept until one of the four positions moves, so a still path measures once.
float PathFollower::MeasureCurve(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3) {
    CurveLength& cached = curveLength_;
    // A negative length marks that nothing has been measured yet. There is one entry, so walking
    // the same curve backwards measures it again.
    if (cached.length >= 0 && cached.p0 == p0 && cached.p1 == p1 && cached.p2 == p2 && cached.p3 == p3)
        return cached.length;
    float length = 0;
    engine::Vec3 previous = p0;
    // Adds up straight chords between samples, which comes out slightly short of the true length
    // on a bend.
    for (float t = kSampleStep; t <= 1.f; t += kSampleStep) {
        const engine::Vec3 sample = Bezier(p0, p1, p2, p3, t);
        length += (sample - previous).length();
        previous = sample;
    }
    cached = {p0, p1, p2, p3, length};
    return length;
}
