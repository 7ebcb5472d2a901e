/*
 * Steers a flying enemy by reading a target from its detector and writing its position, its
 * mirroring and the state flags of the Enemy on the same object. Creation looks up that Enemy,
 * start writes the configured direction into its flags, and each frame then picks the target, sets
 * EnemyIsMoving, moves and finally turns. The direction flags also serve as the memory of which
 * way the enemy faces now, so start has to run before the first turn.
 */
#include "enemies/AIFlyingEnemy.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyMirror.h"
#include "enemies/TargetDetector.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "player/PlayerStates.h"

using KestroEnumerations::DirectionsXAxisEnum;
using EnemyState = KestroEnumerations::EnemyStatesEnum;
using PlayerState = KestroEnumerations::PlayerStatesEnum;
using Flyer = AIFlyingEnemy;

KESTRO_REGISTER(AIFlyingEnemy)

namespace {
// Asks HasEntry first, so a player flag without an entry counts as false.
bool PlayerFlag(PlayerState s) { return PlayerStates::HasEntry(s) && PlayerStates::GetPlayerStateValue(s); }
}  // namespace

void Flyer::Describe(engine::Fields<Flyer>& f) {
    f(KESTRO_FIELD(Flyer, movementType))(KESTRO_FIELD(Flyer, followInX))(KESTRO_FIELD(Flyer, xSeparation));
    f(KESTRO_FIELD(Flyer, followInY))(KESTRO_FIELD(Flyer, ySeparation))(
        KESTRO_FIELD(Flyer, invertXSeparation));
    f(KESTRO_FIELD(Flyer, currentDirection))(KESTRO_FIELD(Flyer, velocityOfMovement));
    f(KESTRO_FIELD(Flyer, targetDetector))(KESTRO_FIELD(Flyer, trackingType));
}

void Flyer::onCreate() {
    originalVelocity = velocityOfMovement;
    eventDetection = engine::Ref<Enemy>(gameObject().GetComponent<Enemy>());
    // Reported once here; the frame step then leaves the enemy where it is.
    if (!targetDetector)
        engine::Log::Error(gameObject().name() +
                           " does not have a TargetDetector in the component AIFlyingEnemy");
    if (!eventDetection)
        engine::Log::Error("object \"" + gameObject().name() +
                           "\": AIFlyingEnemy needs an Enemy on the same object");
}

void Flyer::onStart() {
    // Seeds the flag that Face compares with; without it the first turn would mirror an enemy that
    // already faces the right way.
    if (!eventDetection) return;
    if (currentDirection == DirectionsXAxisEnum::Left)
        eventDetection->SetStateValue(EnemyState::EnemyDirectionIsLeft, true);
    if (currentDirection == DirectionsXAxisEnum::Right)
        eventDetection->SetStateValue(EnemyState::EnemyDirectionIsRight, true);
}

void Flyer::onUpdate() {
    TargetDetector* detector = targetDetector.get();
    Enemy* flags = eventDetection.get();
    if (!detector || !flags) return;
    // A target once taken is kept: another locatedTarget does not replace it while this reference
    // is set.
    if (!targetToTrack) targetToTrack = detector->locatedTarget;
    // When the detector's locatedTarget becomes empty, FollowAlwaysIfDetects goes on after the
    // kept target, while FollowOnlyIfIsInDetectionZone stops until the detector has one again.
    startTracking = static_cast<bool>(targetToTrack) &&
                    !(!detector->locatedTarget && trackingType == FollowType::FollowOnlyIfIsInDetectionZone);
    flags->SetStateValue(EnemyState::EnemyIsMoving, startTracking);
    if (!startTracking) return;
    const float t = targetToTrack->transform().position().x;
    const float e = transform().position().x;
    // Equal x values end the frame here, before both the move and the turn.
    if (t == e) return;
    MoveEnemyToTarget(HorizontalSeparation(), ySeparation);
    Face(t > e);
}

// With invertXSeparation the point lies behind the player, whichever way the player faces.
float Flyer::HorizontalSeparation() const {
    if (!invertXSeparation) return xSeparation;
    if (!followInX) return 0;
    // With xSeparation 2 and the target at x 10, facing left gives the point 12 and facing right
    // gives 8. With neither flag set the offset is 0.
    if (PlayerFlag(PlayerState::PlayerDirectionIsLeft)) return xSeparation;
    if (PlayerFlag(PlayerState::PlayerDirectionIsRight)) return -xSeparation;
    return 0;
}

void Flyer::Face(bool right) {
    Enemy& flags = *eventDetection;
    const EnemyState facing = right ? EnemyState::EnemyDirectionIsRight : EnemyState::EnemyDirectionIsLeft;
    const EnemyState other = right ? EnemyState::EnemyDirectionIsLeft : EnemyState::EnemyDirectionIsRight;
    // Mirroring negates the scale, so it must happen just once per change of side; the flag is
    // tested before the lines below overwrite it.
    if (!flags.GetStateValue(facing)) EnemyMirror::MirrorKeepingLifeDisplay(gameObject());
    flags.SetStateValue(facing, true);
    flags.SetStateValue(other, false);
}

void Flyer::MoveEnemyToTarget(float separationInX, float separationInY) {
    const engine::GameObject* target = targetToTrack.get();
    if (!target) return;
    const engine::Vec3 p = transform().position();
    const engine::Vec3 targetPosition = target->transform().position();
    // An axis that is not followed keeps the enemy's own coordinate, and so does z.
    const engine::Vec3 point{followInX ? targetPosition.x + separationInX : p.x,
                             followInY ? targetPosition.y + separationInY : p.y, p.z};
    const float step = engine::Time::deltaTime() * velocityOfMovement;
    // At velocity 2 and a frame of 0.02 s the step is 0.04: MoveTowards covers 0.04 units, Lerp 4%
    // of the remaining way, so Lerp slows down as it nears the point.
    const engine::Vec3 next = movementType == MovementType::MoveTowards ? engine::MoveTowards(p, point, step)
                                                                        : engine::Lerp(p, point, step);
    transform().setPosition(next);
}
