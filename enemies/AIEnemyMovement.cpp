/*
 * Steers a walking enemy by setting its body's velocity according to patrol, chase and obstacle
 * rules. onCreate caches the body, the Enemy and the ground mask, and onStart sets the first
 * direction flag. onUpdate applies fading, edge turning and patrol on each frame, and the chase
 * and ground tests at a slower pace. ObstacleDetection is called from outside and relies on the
 * isGrounded, startTracking and targetToTrack values those steps leave behind. The direction flags
 * live in Enemy; Turn and ChaseTowards change them together with the mirroring, so that movement
 * and picture agree.
 */
#include "enemies/AIEnemyMovement.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyMirror.h"
#include "enemies/TargetDetector.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Physics2D.h"

using KestroEnumerations::DirectionsXAxisEnum;
using EnemyState = KestroEnumerations::EnemyStatesEnum;
using Movement = AIEnemyMovement;

KESTRO_REGISTER(AIEnemyMovement)

namespace {
constexpr float kGroundTestRadius = 0.32f;  // units
constexpr float kGapTestDepth = -150;       // world height the gap line reaches down to
constexpr float kMovingSpeed = 0.01f;       // units per second
constexpr float kTargetAboveEnemy = 1.1f;   // units: a chased target this far below calls for a jump
constexpr int kChaseEveryFrames = 6;
}  // namespace

// Lists the settings only; the run-time state and the original copies are left out.
void Movement::Describe(engine::Fields<Movement>& f) {
    f(KESTRO_FIELD(Movement, currentDirection))(KESTRO_FIELD(Movement, movementSpeed));
    f(KESTRO_FIELD(Movement, movementSpeedToFollow))(KESTRO_FIELD(Movement, constantMovement));
    f(KESTRO_FIELD(Movement, constantReductionOfVelocity))(KESTRO_FIELD(Movement, speedToReduceVelocity));
    f(KESTRO_FIELD(Movement, gradualVelocity))(KESTRO_FIELD(Movement, speedToIncreaseVelocity));
    f(KESTRO_FIELD(Movement, jumpInLimit))(KESTRO_FIELD(Movement, jumpForce));
    f(KESTRO_FIELD(Movement, groundChecker))(KESTRO_FIELD(Movement, followTarget));
    f(KESTRO_FIELD(Movement, targetDetector))(KESTRO_FIELD(Movement, distanceOfTarget));
    f(KESTRO_FIELD(Movement, followType))(KESTRO_FIELD(Movement, invertVelocityInLimit));
    f(KESTRO_FIELD(Movement, detectsGroundInFront))(KESTRO_FIELD(Movement, frontGroundDetector));
    f(KESTRO_FIELD(Movement, detectsWallInFront));
}

void Movement::onCreate() {
    thisRigidbody = engine::Ref<engine::Body2D>(gameObject().GetComponent<engine::Body2D>());
    enemyStates = engine::Ref<Enemy>(gameObject().GetComponent<Enemy>());
    // The copies are taken here, before any update runs, so they hold the configured values and
    // not temporary ones.
    originalVelocityOfMovement = movementSpeed;
    originalSpeedToReduceVelocity = speedToReduceVelocity;
    originalSpeedToIncreaseVelocity = speedToIncreaseVelocity;
    originalConstantReductionOfVelocity = constantReductionOfVelocity;
    originalGradualVelocity = gradualVelocity;
    originalSpeedToFollow = movementSpeedToFollow;
    const int layer = gameObject().engine().project().NameToLayer("Ground");
    // Layer 8 gives the mask 256. A negative layer number gives 0, with which GroundAt answers
    // false everywhere and the enemy never counts as grounded.
    groundMask_ = layer < 0 ? 0u : 1u << layer;
    const std::string& name = gameObject().name();
    if (!thisRigidbody)
        engine::Log::Error("object \"" + name + "\": AIEnemyMovement needs a Body2D on the same object");
    if (!enemyStates)
        engine::Log::Error("object \"" + name + "\": AIEnemyMovement needs an Enemy on the same object");
    if (followTarget && !targetDetector)
        engine::Log::Warning(
            "object \"" + name +
            "\": AIEnemyMovement: field \"targetDetector\": not set; the enemy never chases");
}

void Movement::onStart() {
    if (!enemyStates) return;
    // With neither flag set, constant movement pushes nowhere and Turn does nothing until a chase
    // sets a direction.
    if (currentDirection == DirectionsXAxisEnum::Left) SetFlag(EnemyState::EnemyDirectionIsLeft, true);
    if (currentDirection == DirectionsXAxisEnum::Right) SetFlag(EnemyState::EnemyDirectionIsRight, true);
}

bool Movement::Flag(EnemyState state) const { return enemyStates->GetStateValue(state); }
void Movement::SetFlag(EnemyState state, bool value) { enemyStates->SetStateValue(state, value); }

void Movement::onUpdate() {
    // Reported once at creation; without its body or flags the enemy stands still.
    if (!thisRigidbody || !enemyStates) return;
    // Runs before the velocity is read, so EnemyIsMoving reflects the faded speed.
    if (startToReduceVelocityInX) VelocityReductionInAxisX();
    const float vx = thisRigidbody->velocity().x;
    const bool moving = vx >= kMovingSpeed || vx <= -kMovingSpeed;
    SetFlag(EnemyState::EnemyIsMoving, moving);
    if (!moving && gradualVelocity) timerForGradualVelocity = 0;
    // The edge is tested on each update, but isGrounded comes from the latest GroundAndGapTest.
    // Without a groundChecker that test does not run, and isGrounded keeps its initial false.
    if (invertVelocityInLimit && detectsGroundInFront && frontGroundDetector && isGrounded &&
        !GroundAt(*frontGroundDetector))
        Turn();
    if (constantMovement) {
        if (Flag(EnemyState::EnemyDirectionIsLeft))
            ChangeVelocityInX(-enemySpeed);
        else if (Flag(EnemyState::EnemyDirectionIsRight))
            ChangeVelocityInX(enemySpeed);
    }
    if (++frames < kChaseEveryFrames) return;
    frames = 0;
    // startTracking still holds the result of the previous chase step, so the first step of a new
    // chase uses patrol speed and the next one chase speed. enemySpeed is 0 until the sixth
    // update.
    enemySpeed = startTracking ? movementSpeedToFollow : movementSpeed;
    if (followTarget && targetDetector) Chase();
    if (groundChecker) GroundAndGapTest();
}

bool Movement::GroundAt(const engine::GameObject& marker) const {
    return groundMask_ != 0 && engine::Physics2D::OverlapCircle(marker.transform().position().xy(),
                                                                kGroundTestRadius, groundMask_);
}

void Movement::Turn() {
    if (Flag(EnemyState::EnemyDirectionIsRight)) {
        SetFlag(EnemyState::EnemyDirectionIsRight, false);
        SetFlag(EnemyState::EnemyDirectionIsLeft, true);
    } else if (Flag(EnemyState::EnemyDirectionIsLeft)) {
        SetFlag(EnemyState::EnemyDirectionIsLeft, false);
        SetFlag(EnemyState::EnemyDirectionIsRight, true);
    } else {
        // Returning here skips the mirroring, since there is no direction to reverse.
        return;
    }
    InvertCharacter();
}

void Movement::InvertCharacter() {
    EnemyMirror::MirrorKeepingLifeDisplay(gameObject());
    // Easing starts over, so the speed in the new direction builds up from a factor of 0.
    if (gradualVelocity) timerForGradualVelocity = 0;
}

void Movement::Chase() {
    // A target already held is kept even if the detector now reports another one. This lets
    // FollowAlwaysIfDetects go on after the target has left the zone.
    if (!targetToTrack) targetToTrack = targetDetector->locatedTarget;
    if (!targetToTrack) {
        startTracking = false;
        return;
    }
    startTracking = true;
    if (!targetDetector->locatedTarget && followType == FollowType::FollowOnlyIfIsInDetectionZone) {
        startTracking = false;
        return;
    }
    const float t = targetToTrack->transform().position().x;
    const float e = transform().position().x;
    // With equal x positions neither call runs, and velocity and facing stay as they are.
    if (t < e) ChaseTowards(-1);
    if (t > e) ChaseTowards(1);
}

// `direction` is -1 for a target on the left, 1 on the right.
void Movement::ChaseTowards(float direction) {
    // The sign makes the gap positive on both sides: target at 3, enemy at 5 and direction -1 give
    // 2. With distanceOfTarget at 1.5 the enemy keeps running left.
    const float gap = (targetToTrack->transform().position().x - transform().position().x) * direction;
    if (gap <= distanceOfTarget) {
        StopChase();
    } else {
        // Cancels a running fade, which would otherwise keep pulling the new chase velocity
        // towards 0.
        startToReduceVelocityInX = false;
        ChangeVelocityInX(direction * enemySpeed);
    }
    const bool right = direction > 0;
    const EnemyState facing = right ? EnemyState::EnemyDirectionIsRight : EnemyState::EnemyDirectionIsLeft;
    const EnemyState other = right ? EnemyState::EnemyDirectionIsLeft : EnemyState::EnemyDirectionIsRight;
    // The flag must be tested before it is set below, or the enemy would never be mirrored towards
    // its target.
    if (!Flag(facing)) InvertCharacter();
    SetFlag(facing, true);
    SetFlag(other, false);
}

void Movement::StopChase() {
    if (constantReductionOfVelocity) {
        startToReduceVelocityInX = true;
        velocityTimeOfReduction = 0;
        return;
    }
    // Only the horizontal part is stopped; a falling or jumping enemy keeps its vertical velocity.
    thisRigidbody->setVelocity({0, thisRigidbody->velocity().y});
}

void Movement::GroundAndGapTest() {
    isGrounded = GroundAt(*groundChecker);
    SetFlag(EnemyState::EnemyIsGrounded, isGrounded);
    // Where both turning and jumping are enabled, a patrolling enemy turns at an edge and jumps
    // gaps only while chasing.
    if (!jumpInLimit || (invertVelocityInLimit && !startTracking) || !detectsGroundInFront || !isGrounded ||
        !frontGroundDetector)
        return;
    const engine::Vec2 from = frontGroundDetector->transform().position().xy();
    // The line runs straight down, from (4, 2) to (4, -150) for instance. Ground far below the
    // edge therefore counts as no gap, although the edge test in onUpdate, with its small circle,
    // would see none.
    if (!engine::Physics2D::Linecast(from, {from.x, kGapTestDepth}, groundMask_)) Jump();
}

void Movement::ObstacleDetection(const engine::Collision& other) {
    if (!detectsWallInFront || !thisRigidbody || !enemyStates) return;
    // The order sets the priority: a chasing enemy that can jump never turns here, and a
    // patrolling one jumps only if turning is disabled.
    if (jumpInLimit && startTracking) {
        if (other.gameObject) ChaseJumpTest(*other.gameObject);
    } else if (invertVelocityInLimit) {
        Turn();
    } else if (jumpInLimit && constantMovement && detectsGroundInFront && isGrounded) {
        Jump();
    }
}

// The target may have gone between two chase steps: then there is nothing to jump for.
void Movement::ChaseJumpTest(const engine::GameObject& obstacle) {
    if (!isGrounded || !targetToTrack) return;
    const float targetY = targetToTrack->transform().position().y;
    // A target at 2 behind an obstacle at 0.5 causes a jump. With the target at 0 and the enemy at
    // 0 neither condition holds, and it stays on the ground.
    if (targetY > obstacle.transform().position().y || transform().position().y > targetY + kTargetAboveEnemy)
        Jump();
}

void Movement::Jump() {
    if (!thisRigidbody) return;
    // The vertical velocity is replaced, not added to, so the jump starts equally fast whatever
    // the enemy's vertical speed was.
    thisRigidbody->setVelocity({thisRigidbody->velocity().x, jumpForce});
}

void Movement::ChangeVelocityInX(float newVelocityX) {
    const engine::Vec2 v = thisRigidbody->velocity();
    // The factor grows per call. At a growth of 2 and frames of 0.02 seconds it is 0.04, then
    // 0.08; aiming for 5 from rest gives 0.2, then about 0.58, because each step starts from the
    // current velocity.
    if (gradualVelocity) timerForGradualVelocity += engine::Time::deltaTime() * speedToIncreaseVelocity;
    thisRigidbody->setVelocity(
        {gradualVelocity ? engine::Lerp(v.x, newVelocityX, timerForGradualVelocity) : newVelocityX, v.y});
}

void Movement::VelocityReductionInAxisX() {
    velocityTimeOfReduction += engine::Time::deltaTime() * speedToReduceVelocity;
    const engine::Vec2 v = thisRigidbody->velocity();
    const float vx = engine::Lerp(v.x, 0, velocityTimeOfReduction);
    thisRigidbody->setVelocity({vx, v.y});
    // The fade ends only at exactly 0; until then it continues on each update unless ChaseTowards
    // cancels it.
    if (vx == 0) startToReduceVelocityInX = false;
}
