#pragma once
#include "data/KestroEnumerations.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Body2D;
}

/// Moves a character sideways by setting the horizontal velocity of its body, and lets it
/// crouch. Serves the player and mounts; on a mount it is off until the mount is ridden.
/// Water, platforms and ladders change its settings and restore them from the copies
/// taken at creation.
class PlayerHorizontalMovement : public engine::Component {
    KESTRO_COMPONENT(PlayerHorizontalMovement)
  public:
    enum class HowToChangeDirection : int {
        WhenPressTheCorrespondingInputs = 0,
        DependingOnHisVelocity = 1,
        None = 2,
    };

    KestroEnumerations::DirectionsXAxisEnum currentDirection = KestroEnumerations::DirectionsXAxisEnum::Right;
    HowToChangeDirection howToChangeDirection = HowToChangeDirection::WhenPressTheCorrespondingInputs;
    float velocity = 0;  ///< units per second
    bool constantReductionOfVelocity = false;
    float speedToReduceVelocity = 0;  ///< growth of the slow-down factor, per second
    bool gradualVelocity = false;
    float speedToIncreaseVelocity = 0;  ///< growth of the speed-up factor, per second
    bool constantVelocityRight = false;
    bool constantVelocityLeft = false;
    bool startConstantVelocityWithInput = false;
    int inputControlToStartConstantVelocity = 0;
    bool canMoveToRight = false;
    int inputControlToRight = 0;
    bool canMoveToLeft = false;
    int inputControlToLeft = 0;
    bool playerCanCrouchDown = false;
    int inputControlToCrouchDown = 0;
    bool canMoveIfCrouchDown = false;
    bool canMoveIfJumpingCrouched = false;

    // Run-time state.
    bool startToReduceVelocityInX = false;
    float velocityTimeOfReduction = 0;
    engine::Ref<engine::Body2D> thisRigidBody;
    float timerForGradualVelocity = 0;
    bool playerIsCrouched = false;

    // Settings at creation, restored by the world mechanics that change them.
    float originalVelocity = 0;
    float originalSpeedToReduceVelocity = 0;
    float originalSpeedToIncreaseVelocity = 0;
    bool originalConstantReductionOfVelocity = false;
    bool originalGradualVelocity = false;
    float originalRigidbodyGravity = 1;
    float originalRigidbodyLinearDrag = 0;
    engine::Quat originalRotation{};
    /// The running speed while swimming, worked out by the water at this character's first swim.
    float velocityInsideWater = 0;
    bool velocityInsideWaterKnown = false;

    static void Describe(engine::Fields<PlayerHorizontalMovement>& f);

    void MovementRightStart();
    void MovementLeftStart();
    void MovementRightStop();
    void MovementLeftStop();
    void CrouchDownStart();
    void CrouchDownStop();
    void ChangeVelocityInX(float newVelocityX);
    void ReductionVelocityInX();
    void CheckIfConstantVelocity();
    void ControlsMovementLeft();
    void ControlsMovementRight();
    void CrouchDownPCControls();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;

  private:
    void Steer(KestroEnumerations::DirectionsXAxisEnum direction, float newVelocityX);
    void Stop();
};
