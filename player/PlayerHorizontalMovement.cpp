/*
 * Moves a body along x from held controls, bindable on-screen buttons or a constant run, and keeps
 * the facing and crouch state. onUpdate turns controls into the Start and Stop methods; Steer sets
 * the facing and passes a target to ChangeVelocityInX, which writes the body's velocity. Stop
 * either zeroes x at once or raises startToReduceVelocityInX, and onPhysicsStep then slows the
 * body step by step. onCreate has to find the body first, as the movement methods use it without a
 * check.
 */
#include "player/PlayerHorizontalMovement.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/ui/UIEvent.h"
#include "player/InputControls.h"
#include "player/PlayerStates.h"

using KestroEnumerations::DirectionsXAxisEnum;
using State = KestroEnumerations::PlayerStatesEnum;
using Movement = PlayerHorizontalMovement;

KESTRO_REGISTER(PlayerHorizontalMovement)

namespace {
// On-screen buttons may steer directly instead of through a control.
[[maybe_unused]] const bool kBindables =
    engine::ui::RegisterBindableMember(KESTRO_FIELD(Movement, MovementRightStart)) &&
    engine::ui::RegisterBindableMember(KESTRO_FIELD(Movement, MovementLeftStart)) &&
    engine::ui::RegisterBindableMember(KESTRO_FIELD(Movement, MovementRightStop)) &&
    engine::ui::RegisterBindableMember(KESTRO_FIELD(Movement, MovementLeftStop)) &&
    engine::ui::RegisterBindableMember(KESTRO_FIELD(Movement, CrouchDownStart)) &&
    engine::ui::RegisterBindableMember(KESTRO_FIELD(Movement, CrouchDownStop));
}  // namespace

void Movement::Describe(engine::Fields<Movement>& f) {
    f(KESTRO_FIELD(Movement, currentDirection))(KESTRO_FIELD(Movement, howToChangeDirection));
    f(KESTRO_FIELD(Movement, velocity))(KESTRO_FIELD(Movement, constantReductionOfVelocity));
    f(KESTRO_FIELD(Movement, speedToReduceVelocity))(KESTRO_FIELD(Movement, gradualVelocity));
    f(KESTRO_FIELD(Movement, speedToIncreaseVelocity));
    f(KESTRO_FIELD(Movement, constantVelocityRight))(KESTRO_FIELD(Movement, constantVelocityLeft));
    f(KESTRO_FIELD(Movement, startConstantVelocityWithInput));
    f(KESTRO_FIELD(Movement, inputControlToStartConstantVelocity));
    f(KESTRO_FIELD(Movement, canMoveToRight))(KESTRO_FIELD(Movement, inputControlToRight));
    f(KESTRO_FIELD(Movement, canMoveToLeft))(KESTRO_FIELD(Movement, inputControlToLeft));
    f(KESTRO_FIELD(Movement, playerCanCrouchDown));
    f(KESTRO_FIELD(Movement, inputControlToCrouchDown));
    f(KESTRO_FIELD(Movement, canMoveIfCrouchDown));
    f(KESTRO_FIELD(Movement, canMoveIfJumpingCrouched));
}

// Records the values present at creation, so later changes to the working fields leave these
// copies intact. Gravity and drag are recorded only if the object has a body.
void Movement::onCreate() {
    originalVelocity = velocity;
    originalSpeedToReduceVelocity = speedToReduceVelocity;
    originalSpeedToIncreaseVelocity = speedToIncreaseVelocity;
    originalConstantReductionOfVelocity = constantReductionOfVelocity;
    originalGradualVelocity = gradualVelocity;
    thisRigidBody = engine::Ref<engine::Body2D>(gameObject().GetComponent<engine::Body2D>());
    if (engine::Body2D* body = thisRigidBody.get()) {
        originalRigidbodyGravity = body->gravityScale();
        originalRigidbodyLinearDrag = body->linearDrag();
    }
    originalRotation = transform().rotation();
}

void Movement::onStart() {
    // A mount's copy waits for its rider, who also sets the direction flags.
    if (gameObject().compareTag("Mount")) {
        setEnabled(false);
        return;
    }
    // Raises the flag without touching the scale, so the object must already face
    // currentDirection: later flips are decided from the flag alone.
    if (currentDirection == DirectionsXAxisEnum::Left)
        PlayerStates::SetPlayerStateValue(State::PlayerDirectionIsLeft, true);
    if (currentDirection == DirectionsXAxisEnum::Right)
        PlayerStates::SetPlayerStateValue(State::PlayerDirectionIsRight, true);
}

// The constant run writes velocity first, so an allowed control for the opposite side is applied
// after it. With both controls held, right runs last and its velocity stands unless
// gradualVelocity blends the two.
void Movement::onUpdate() {
    CheckIfConstantVelocity();
    if (!constantVelocityLeft) ControlsMovementLeft();
    if (!constantVelocityRight) ControlsMovementRight();
    if (playerCanCrouchDown) CrouchDownPCControls();
}

void Movement::onPhysicsStep() {
    if (startToReduceVelocityInX) ReductionVelocityInX();
}

void Movement::CheckIfConstantVelocity() {
    // Starts the run only if at most one side can be steered. The control is looked up only when
    // startConstantVelocityWithInput is set, so its index does not matter otherwise.
    if (!PlayerStates::GetPlayerStateValue(State::PlayerStartedToMove) &&
        (!startConstantVelocityWithInput ||
         InputControls::GetControlDown(inputControlToStartConstantVelocity)) &&
        !(canMoveToLeft && canMoveToRight))
        PlayerStates::SetPlayerStateValue(State::PlayerStartedToMove, true);
    // Reads the flag again so that a run started just above moves the body in the same frame.
    if (PlayerStates::GetPlayerStateValue(State::PlayerStartedToMove)) {
        if (constantVelocityLeft) ChangeVelocityInX(-velocity);
        if (constantVelocityRight) ChangeVelocityInX(velocity);
    }
}

void Movement::ControlsMovementLeft() {
    if (!canMoveToLeft) return;
    // Start is repeated on every frame the control is held, which keeps the gradual ramp
    // advancing. The release test comes second, so a frame with both ends in a stop.
    if (InputControls::GetControl(inputControlToLeft)) MovementLeftStart();
    if (InputControls::GetControlUp(inputControlToLeft)) MovementLeftStop();
}

void Movement::ControlsMovementRight() {
    if (!canMoveToRight) return;
    if (InputControls::GetControl(inputControlToRight)) MovementRightStart();
    if (InputControls::GetControlUp(inputControlToRight)) MovementRightStop();
}

void Movement::CrouchDownPCControls() {
    if (InputControls::GetControl(inputControlToCrouchDown)) CrouchDownStart();
    if (InputControls::GetControlUp(inputControlToCrouchDown)) CrouchDownStop();
}

void Movement::MovementRightStart() { Steer(DirectionsXAxisEnum::Right, velocity); }
void Movement::MovementLeftStart() { Steer(DirectionsXAxisEnum::Left, -velocity); }
void Movement::MovementRightStop() { Stop(); }
void Movement::MovementLeftStop() { Stop(); }

void Movement::Steer(DirectionsXAxisEnum direction, float newVelocityX) {
    if (howToChangeDirection == HowToChangeDirection::WhenPressTheCorrespondingInputs) {
        const bool right = direction == DirectionsXAxisEnum::Right;
        const State facing = right ? State::PlayerDirectionIsRight : State::PlayerDirectionIsLeft;
        const State other = right ? State::PlayerDirectionIsLeft : State::PlayerDirectionIsRight;
        // Mirrors only when the flag does not yet show this facing, so holding the control flips
        // once. The test must come before the flags are written.
        if (!PlayerStates::GetPlayerStateValue(facing)) {
            engine::Vec3 s = transform().localScale();
            transform().setLocalScale({-s.x, s.y, s.z});
        }
        PlayerStates::SetPlayerStateValue(facing, true);
        PlayerStates::SetPlayerStateValue(other, false);
        currentDirection = direction;
    }
    if (!PlayerStates::GetPlayerStateValue(State::PlayerStartedToMove))
        PlayerStates::SetPlayerStateValue(State::PlayerStartedToMove, true);
    // Cancels slowing left from an earlier stop or crouch; otherwise onPhysicsStep would keep
    // shrinking the velocity set here.
    startToReduceVelocityInX = false;
    ChangeVelocityInX(newVelocityX);
}

void Movement::Stop() {
    // Lets the next start ramp up from the beginning instead of jumping to the target with a full
    // timer.
    if (gradualVelocity) timerForGradualVelocity = 0;
    if (constantReductionOfVelocity) {
        startToReduceVelocityInX = true;
        velocityTimeOfReduction = 0;
    } else {
        engine::Vec2 v = thisRigidBody->velocity();
        thisRigidBody->setVelocity({0, v.y});
    }
}

void Movement::ChangeVelocityInX(float newVelocityX) {
    // While crouched, a new velocity is accepted only with canMoveIfCrouchDown, or in the air with
    // canMoveIfJumpingCrouched. Otherwise the request is dropped and the body keeps its present
    // velocity.
    if (playerCanCrouchDown && playerIsCrouched) {
        const bool inAir = !PlayerStates::GetPlayerStateValue(State::PlayerIsGrounded);
        if (!canMoveIfCrouchDown && !(canMoveIfJumpingCrouched && inAir)) return;
    }
    engine::Vec2 v = thisRigidBody->velocity();
    float vx = newVelocityX;
    if (gradualVelocity) {
        timerForGradualVelocity += engine::Time::deltaTime() * speedToIncreaseVelocity;
        // Blends from the current velocity, not the starting one, so the gap closes faster than
        // linearly. From 0 towards 10, timer values of 0.1 and 0.2 give 1 and then 1 + 9 * 0.2 =
        // 2.8; from 1 upwards the target is reached.
        vx = v.x + (newVelocityX - v.x) * engine::Clamp01(timerForGradualVelocity);
    }
    thisRigidBody->setVelocity({vx, v.y});
}

void Movement::ReductionVelocityInX() {
    velocityTimeOfReduction += engine::Time::deltaTime() * speedToReduceVelocity;
    engine::Vec2 v = thisRigidBody->velocity();
    // The reductions compound because the shrunken velocity is read back each step. From 10, timer
    // values of 0.1 and 0.2 give 9 and then 7.2. At 1 or more the factor is 0, which makes the
    // test below end the slowing.
    const float vx = v.x * (1 - engine::Clamp01(velocityTimeOfReduction));
    thisRigidBody->setVelocity({vx, v.y});
    if (vx == 0) startToReduceVelocityInX = false;
}

void Movement::CrouchDownStart() {
    PlayerStates::SetPlayerStateValue(State::PlayerIsCrouchedDown, true);
    playerIsCrouched = true;
    if (!canMoveIfCrouchDown) {
        // Halving each frame while physics steps add to it: a crouching character slides to a stop.
        startToReduceVelocityInX = true;
        velocityTimeOfReduction *= 0.5f;
    }
}

// Leaves startToReduceVelocityInX as it is, so slowing begun by the crouch goes on until x reaches
// zero or Steer cancels it.
void Movement::CrouchDownStop() {
    PlayerStates::SetPlayerStateValue(State::PlayerIsCrouchedDown, false);
    playerIsCrouched = false;
}
