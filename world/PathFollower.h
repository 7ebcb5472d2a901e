#pragma once
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

/// Moves a level object along waypoints, straight or on cubic Bézier curves, waiting at each
/// point, back and forth or in a loop, optionally turning to face its way.
class PathFollower : public engine::Component {
    KESTRO_COMPONENT(PathFollower)
  public:
    enum class WhenMovesTheObject : int {
        WhenTheGameStart = 0,
        WhenATagCollidesWithThis = 1,
        WhenATagTriggerWithThis = 2,
        WhileATagKeepCollisionWithThis = 3,
        WhileATagKeepTriggerWithThis = 4,
        CalledFromScripting = 5,
    };
    enum class HowToMove : int { ConstantMovement = 0, FinishMovementWhenReachesTheEnd = 1 };
    enum class MovementMethod : int { MoveTowards = 0, Lerp = 1 };
    enum class RotationAndLookAt : int {
        Not = 0,
        LookAt2D = 1,
        LookAt3D = 2,
        CopyRotationOfEachWayPoint = 3
    };
    enum class CurrentDirectionOfObject : int { Right = 0, Left = 1 };
    enum class RotationMethod : int { Slerp = 0, RotateTowards = 1, Lerp = 2 };

    /// One waypoint of the path.
    struct Point {
        engine::Ref<engine::GameObject> wayPointPosition;
        float velocityInThisPoint = 0;      ///< world units per second (see which segment uses it)
        float timeToWaitItInThisPoint = 0;  ///< seconds of game time waited on arrival
        /// Control points of the curve from this point to the next one.
        engine::Ref<engine::GameObject> bezierPoint1;
        engine::Ref<engine::GameObject> bezierPoint2;
        MovementMethod movementMethod = MovementMethod::MoveTowards;  ///< on the segment from here

        Point() = default;
        Point(engine::Ref<engine::GameObject> position, float velocity, float wait, MovementMethod method)
            : wayPointPosition(position),
              velocityInThisPoint(velocity),
              timeToWaitItInThisPoint(wait),
              movementMethod(method) {}
        static void Describe(engine::Fields<Point>& f);
    };

    WhenMovesTheObject whenMovesTheObject = WhenMovesTheObject::WhenTheGameStart;
    HowToMove howToMove = HowToMove::ConstantMovement;
    CurrentDirectionOfObject currentDirection = CurrentDirectionOfObject::Right;
    std::vector<std::string> tagsThatCanActivate;
    bool canReturnTheObject = false;
    bool usingCurves = false;
    engine::Ref<engine::GameObject> objectToMove;
    std::vector<Point> points{Point{}};
    bool loopMovement = false;
    bool turnObjWhenIsGoingBack = false;
    RotationAndLookAt rotationOrLookAt = RotationAndLookAt::Not;
    RotationMethod rotationMethod = RotationMethod::Slerp;
    float velocityToRotate = 0;
    bool followInZ = true;
    float bezierTime = 0;  ///< curve parameter on the current segment, 0..1
    int nextPointNumber = 0;
    int currentPointNumber = 0;
    bool positiveDirection = false;
    bool startMovement = false;  ///< other components may set it
    bool reachedTheEnd = false;
    bool startedTheMovement = false;
    bool timeWaitedToMove = false;
    float timerToWaint = 0;

    static void Describe(engine::Fields<PathFollower>& f);

    /// Faces the other way: toggles `currentDirection` and mirrors the object in x.
    void ChangeDirectionOfTheObject();
    /// Turns the object one frame's step towards `newAngle`.
    void RotateObject(engine::Quat newAngle);
    /// Advances `bezierTime` on the curve and returns the new point of it.
    engine::Vec3 CurvePosition(engine::Vec3 startPosition, engine::Vec3 controlPoint1,
                               engine::Vec3 controlPoint2, engine::Vec3 endPosition, float velocity,
                               MovementMethod movementMethod);

    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onTriggerExit(const engine::Collision& other) override;
    void onContactBegin(const engine::Collision& other) override;
    void onContactEnd(const engine::Collision& other) override;

  private:
    /// The length of the last curve measured, kept until one of its four positions moves.
    struct CurveLength {
        engine::Vec3 p0, p1, p2, p3;
        float length = -1;
    };

    bool CanActivate(const engine::Collision& other) const;
    void Activate(WhenMovesTheObject onceMode, WhenMovesTheObject whileMode);
    void Orient();
    bool Arrive();
    void Wait();
    void Move();
    void MoveOnCurve(const Point& current, const Point& next);
    engine::Vec3 Target(const Point& point) const;
    engine::Vec3 KeepOwnZ(engine::Vec3 position) const;
    engine::Vec3 ControlPosition(const engine::Ref<engine::GameObject>& control, engine::Vec3 fallback) const;
    float MeasureCurve(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3);
    int LastIndex() const { return static_cast<int>(points.size()) - 1; }

    CurveLength curveLength_;
};
