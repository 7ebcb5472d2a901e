/*
 * Moves, turns and squashes level objects through small independent components. One sets a body's
 * velocity on enabling and then leaves it alone; the others write transforms, scaling gradual
 * steps by the frame time. A gradual turn or a squash is begun by a callback that raises a flag,
 * and onUpdate does the work while that flag stands. The flags are thus the state shared between
 * callbacks and frames.
 */
#include "world/MotionHelpers.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/physics/Body2D.h"

KESTRO_REGISTER(ConstantVelocity)
KESTRO_REGISTER(ConstantRotationInZ)
KESTRO_REGISTER(FollowObject)
KESTRO_REGISTER(RotationChanger)
KESTRO_REGISTER(ScaleChangerYAxis)

namespace {
constexpr float kTurned = 0.05f;    // degrees from the target angles at which a turn ends
constexpr float kSquashed = 0.02f;  // scale units from the squashed height at which it holds
}  // namespace

// ---------------------------------------------------------------- ConstantVelocity

void ConstantVelocity::Describe(engine::Fields<ConstantVelocity>& f) {
    f(KESTRO_FIELD(ConstantVelocity, velocityInX))(KESTRO_FIELD(ConstantVelocity, velocityInY));
}

// The velocity fields are read only here, so changing them while the component is enabled has no
// effect until it is enabled again.
void ConstantVelocity::onEnable() {
    engine::Body2D* body = gameObject().GetComponent<engine::Body2D>();
    thisRigidbody = engine::Ref<engine::Body2D>(body);
    if (body) body->setVelocity({velocityInX, velocityInY});
}

// ---------------------------------------------------------------- ConstantRotationInZ

void ConstantRotationInZ::Describe(engine::Fields<ConstantRotationInZ>& f) {
    f(KESTRO_FIELD(ConstantRotationInZ, objectToRotate))(KESTRO_FIELD(ConstantRotationInZ, velocityToRotate));
}

// Only about z: turning by its own x and y angles again each frame would tumble a tilted object.
void ConstantRotationInZ::onUpdate() {
    if (engine::GameObject* spun = objectToRotate.get())
        spun->transform().rotate({0, 0, engine::Time::deltaTime() * velocityToRotate * 100.f});
}

// ---------------------------------------------------------------- FollowObject

void FollowObject::Describe(engine::Fields<FollowObject>& f) {
    f(KESTRO_FIELD(FollowObject, moveInstantly))(KESTRO_FIELD(FollowObject, movementMethod));
    f(KESTRO_FIELD(FollowObject, velocityToMove))(KESTRO_FIELD(FollowObject, targetToFollow));
    f(KESTRO_FIELD(FollowObject, followInX))(KESTRO_FIELD(FollowObject, followInY));
    f(KESTRO_FIELD(FollowObject, xSeparation))(KESTRO_FIELD(FollowObject, ySeparation));
}

void FollowObject::onCreate() {
    engine::GameObject* target = targetToFollow.get();
    // Parenting suits only an instant follow on both axes: a child is carried on x and y alike, so
    // following a single axis is left to onUpdate.
    if (!target || !moveInstantly || !followInX || !followInY) return;
    const engine::Vec3 at = target->transform().position();
    transform().setPosition({at.x + xSeparation, at.y + ySeparation, transform().position().z});
    gameObject().SetParent(target, true);
    isChild = true;
}

// An axis that is not followed gets the object's own coordinate back, and z goes along with
// followInY. With only followInX set and xSeparation 2, an object at (0, 5, 1) and a target at
// (10, 3, 0) give (12, 5, 1).
engine::Vec3 FollowObject::Goal(engine::Vec3 own, engine::Vec3 target) const {
    return {followInX ? target.x + xSeparation : own.x, followInY ? target.y + ySeparation : own.y,
            followInY ? target.z : own.z};
}

void FollowObject::onUpdate() {
    engine::GameObject* target = targetToFollow.get();
    if (!target) return;
    engine::Transform& own = transform();
    const engine::Vec3 goal = Goal(own.position(), target->transform().position());
    if (moveInstantly && !isChild) return own.setPosition(goal);
    // With velocityToMove 3 and a 0.02 s frame the rate is 0.06: a step of 0.06 units for
    // MoveTowards, but 6% of the remaining gap for Lerp, which slows down as it closes in.
    const float rate = engine::Time::deltaTime() * velocityToMove;
    own.setPosition(movementMethod == MovementMethod::MoveTowards
                        ? engine::MoveTowards(own.position(), goal, rate)
                        : engine::Lerp(own.position(), goal, rate));
}

// ---------------------------------------------------------------- RotationChanger

void RotationChanger::Describe(engine::Fields<RotationChanger>& f) {
    f(KESTRO_FIELD(RotationChanger, activatorOfAction))(KESTRO_FIELD(RotationChanger, objectToRotate));
    f(KESTRO_FIELD(RotationChanger, newValues))(KESTRO_FIELD(RotationChanger, rotateInstantly));
    f(KESTRO_FIELD(RotationChanger, rotationType))(KESTRO_FIELD(RotationChanger, velocityToRotate));
    f(KESTRO_FIELD(RotationChanger, startTimer));
}

void RotationChanger::onStart() {
    if (activatorOfAction == ActivatorOfAction::WhenTheObjectStart) RotateObject();
}

void RotationChanger::onTriggerEnter(const engine::Collision& other) {
    if (activatorOfAction == ActivatorOfAction::TriggerEnter && other.tag() == "Player") RotateObject();
}

void RotationChanger::onContactBegin(const engine::Collision& other) {
    if (activatorOfAction == ActivatorOfAction::ContactBegin && other.tag() == "Player") RotateObject();
}

void RotationChanger::RotateObject() {
    engine::GameObject* turned = objectToRotate.get();
    if (!turned) return;
    if (rotateInstantly) return turned->transform().rotate(newValues);
    // The angles are read only when no turn is running; a second touch midway would otherwise swap
    // the running value for a wrapped one, such as 330 for -30.
    if (!startTimer) angles_ = turned->transform().localEulerAngles();
    startTimer = true;
}

void RotationChanger::onUpdate() {
    engine::GameObject* turned = objectToRotate.get();
    if (!startTimer || !turned) return;
    const float rate = engine::Time::deltaTime() * velocityToRotate;
    angles_ = rotationType == RotationType::MoveTowards ? engine::MoveTowards(angles_, newValues, rate)
                                                        : engine::Lerp(angles_, newValues, rate);
    turned->transform().setLocalEulerAngles(angles_);
    // A Lerp closes only part of the gap each frame, so arrival is judged by a tolerance over the
    // three angles together. The last gap is left, not snapped.
    if ((angles_ - newValues).length() <= kTurned) startTimer = false;
}

// ---------------------------------------------------------------- ScaleChangerYAxis

void ScaleChangerYAxis::Describe(engine::Fields<ScaleChangerYAxis>& f) {
    f(KESTRO_FIELD(ScaleChangerYAxis, actionToActive))(KESTRO_FIELD(ScaleChangerYAxis, tagsThatCanActivates));
    f(KESTRO_FIELD(ScaleChangerYAxis, objectToScaler))(KESTRO_FIELD(ScaleChangerYAxis, newScaleInY));
    f(KESTRO_FIELD(ScaleChangerYAxis, velocityToScaler))(KESTRO_FIELD(ScaleChangerYAxis, recoverScale));
    f(KESTRO_FIELD(ScaleChangerYAxis, timeToKeepScale))(
        KESTRO_FIELD(ScaleChangerYAxis, velocityToRecoverScale));
    f(KESTRO_FIELD(ScaleChangerYAxis, startReduction))(KESTRO_FIELD(ScaleChangerYAxis, startRecoverScale));
    f(KESTRO_FIELD(ScaleChangerYAxis, startTimerOfKeepScale))(
        KESTRO_FIELD(ScaleChangerYAxis, originalScaleInY));
}

void ScaleChangerYAxis::onStart() {
    if (objectToScaler) originalScaleInY = objectToScaler->transform().localScale().y;
}

void ScaleChangerYAxis::onTriggerEnter(const engine::Collision& other) {
    if (actionToActive == ActionActivator::TriggerEnter) Touched(other);
}

void ScaleChangerYAxis::onContactBegin(const engine::Collision& other) {
    if (actionToActive == ActionActivator::ContactBegin) Touched(other);
}

// Squashed or holding: a touch changes nothing; growing back: it squashes again.
void ScaleChangerYAxis::Touched(const engine::Collision& other) {
    const auto& tags = tagsThatCanActivates;
    if (std::find(tags.begin(), tags.end(), other.tag()) == tags.end()) return;
    if (!startReduction && !startTimerOfKeepScale) startReduction = true;
}

// Only y differs between the two scales, so the whole rate goes into the height. The caller must
// have checked objectToScaler, which is dereferenced here.
void ScaleChangerYAxis::ScaleTowards(float y, float rate) {
    engine::Transform& t = objectToScaler->transform();
    engine::Vec3 scale = t.localScale();
    t.setLocalScale(engine::MoveTowards(scale, {scale.x, y, scale.z}, rate));
}

void ScaleChangerYAxis::onUpdate() {
    if (!objectToScaler) return;
    const float dt = engine::Time::deltaTime();
    // The stages are separate checks, not alternatives, so one that ends hands over within the
    // same frame: the frame that reaches the squashed height already counts toward the hold.
    if (startReduction) {
        ScaleTowards(newScaleInY, dt * velocityToScaler);
        // A touch during regrowth finds this flag still up; left so, the last step of this method
        // would pull the height back in the same frame.
        startRecoverScale = false;
        // Without recoverScale the reduction flag stays up, so the height is held at newScaleInY
        // and Touched ignores further touches.
        if (std::fabs(objectToScaler->transform().localScale().y - newScaleInY) <= kSquashed &&
            recoverScale) {
            startReduction = false;
            startTimerOfKeepScale = true;
        }
    }
    if (startTimerOfKeepScale) {
        timerOfKeepScale += dt;
        // With timeToKeepScale 0.5 and 0.2 s frames the sum runs 0.2, 0.4, 0.6, so regrowth begins
        // in the third counted frame.
        if (timerOfKeepScale >= timeToKeepScale) {
            timerOfKeepScale = 0;
            startRecoverScale = true;
            startTimerOfKeepScale = false;
        }
    }
    // The flag stays up once the original height is reached, when no distance is left to cover;
    // the next squash lowers it.
    if (startRecoverScale) ScaleTowards(originalScaleInY, dt * velocityToRecoverScale);
}
