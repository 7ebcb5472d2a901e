#pragma once
#include "data/KestroEnumerations.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class Enemy;
class TargetDetector;

/// Turns an object (a weapon point, a head, a turret) towards the target located by a sight
/// zone, and back to its starting rotation while there is none. Works on enemies, on the
/// player and on any other object.
class LookAtTarget : public engine::Component {
    KESTRO_COMPONENT(LookAtTarget)
  public:
    enum class ObjectType : int { OtherObject = 0, ObjectOfPlayer = 1, ObjectOfEnemy = 2 };

    ObjectType whatTypeOfObjectIsThis = ObjectType::OtherObject;
    KestroEnumerations::DirectionsXAxisEnum currentDirection = KestroEnumerations::DirectionsXAxisEnum::Left;
    engine::Ref<TargetDetector> targetDetector;
    engine::Ref<Enemy> enemyEvents;
    float velocityToLookAt = 0;  ///< fraction of the remaining turn per second

    // Run-time state.
    engine::Vec3 originalRotation{};  ///< local Euler angles at the start, degrees
    float angleToLook = 0;            ///< degrees about the depth axis
    int frames = 0;

    static void Describe(engine::Fields<LookAtTarget>& f);

    /// The angle in degrees at which the object should point.
    float AngleCalculator() const;

    void onStart() override;
    void onPhysicsStep() override;

  private:
    void ReturnToOriginalRotation(float dt);
};
