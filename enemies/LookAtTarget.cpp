/*
 * Rotates an object about z towards the detector's target, and back to its starting rotation when
 * there is none. Each physics step either eases back or turns towards angleToLook, which is
 * recalculated only on some of the steps. How the angle is formed depends on whether the object
 * belongs to the player, to an enemy or to neither, since each takes its facing from a different
 * place.
 */
#include "enemies/LookAtTarget.h"

#include <cmath>

#include "enemies/Enemy.h"
#include "enemies/TargetDetector.h"
#include "engine/Angles.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "player/PlayerStates.h"

using KestroEnumerations::DirectionsXAxisEnum;
using EnemyState = KestroEnumerations::EnemyStatesEnum;
using PlayerState = KestroEnumerations::PlayerStatesEnum;

KESTRO_REGISTER(LookAtTarget)

namespace {
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kReturnRate = 10;  // fraction of the way back per second
constexpr int kAimEverySteps = 6;

// std::atan2 copes with an x of 0: a target straight above gives 90 degrees.
float Atan2Degrees(float y, float x) { return std::atan2(y, x) * kRadiansToDegrees; }
bool PlayerFlag(PlayerState s) { return PlayerStates::HasEntry(s) && PlayerStates::GetPlayerStateValue(s); }
}  // namespace

void LookAtTarget::Describe(engine::Fields<LookAtTarget>& f) {
    f(KESTRO_FIELD(LookAtTarget, whatTypeOfObjectIsThis))(KESTRO_FIELD(LookAtTarget, currentDirection));
    f(KESTRO_FIELD(LookAtTarget, targetDetector))(KESTRO_FIELD(LookAtTarget, enemyEvents));
    f(KESTRO_FIELD(LookAtTarget, velocityToLookAt));
}

void LookAtTarget::onStart() {
    // Kept as local angles, which is also how the way back is calculated, so it stays right if a
    // parent has turned.
    originalRotation = transform().localEulerAngles();
    if (!targetDetector)
        engine::Log::Warning("object \"" + gameObject().name() +
                             "\": LookAtTarget: field \"targetDetector\": not set; the object never turns");
}

void LookAtTarget::onPhysicsStep() {
    const TargetDetector* detector = targetDetector.get();
    if (!detector) return;
    const float dt = engine::Time::deltaTime();
    if (!detector->locatedTarget) {
        ReturnToOriginalRotation(dt);
        return;
    }
    // The angle is renewed on every sixth step with a target; on the steps between, the turn goes
    // on towards the last angle.
    if (++frames >= kAimEverySteps) {
        angleToLook = AngleCalculator();
        frames = 0;
    }
    const engine::Quat aim = engine::Quat::FromAngleZ(angleToLook);
    // The factor is a share of the remaining turn: velocityToLookAt 5 at 0.02 s gives a tenth per
    // step, so the turn slows as it closes in.
    transform().setRotation(engine::Slerp(transform().rotation(), aim, dt * velocityToLookAt));
}

// Each angle goes back the short way round: from 350 to 10 degrees is a turn of 20, not 340.
void LookAtTarget::ReturnToOriginalRotation(float dt) {
    const engine::Vec3 now = transform().localEulerAngles();
    // At 0.02 s per step this is 0.2, a fifth of what remains.
    const float k = dt * kReturnRate;
    transform().setLocalEulerAngles({engine::LerpAngle(now.x, originalRotation.x, k),
                                     engine::LerpAngle(now.y, originalRotation.y, k),
                                     engine::LerpAngle(now.z, originalRotation.z, k)});
}

float LookAtTarget::AngleCalculator() const {
    const engine::GameObject* target = targetDetector ? targetDetector->locatedTarget.get() : nullptr;
    if (!target) return 0;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 there = target->transform().position();
    const float dx = there.x - here.x;
    const float dy = there.y - here.y;
    switch (whatTypeOfObjectIsThis) {
        case ObjectType::OtherObject:
            if (currentDirection == DirectionsXAxisEnum::Right) return Atan2Degrees(dy, dx);
            // Negating both parts measures from the negative x axis: a target one unit left and
            // one up gives -45 degrees, where the right-facing case gives 45 for one right and one
            // up.
            if (currentDirection == DirectionsXAxisEnum::Left) return Atan2Degrees(-dy, -dx);
            return 0;
        case ObjectType::ObjectOfPlayer:
            // A target behind the player is not aimed at.
            if (PlayerFlag(PlayerState::PlayerDirectionIsLeft) && there.x < here.x)
                return Atan2Degrees(dy, -dx);
            if (PlayerFlag(PlayerState::PlayerDirectionIsRight) && there.x > here.x)
                return Atan2Degrees(dy, dx);
            return 0;
        case ObjectType::ObjectOfEnemy: {
            const Enemy* enemy = enemyEvents.get();
            if (!enemy) return 0;
            // Here a target one ahead and one up gives -45 degrees for both directions, the
            // opposite sign to the player's case.
            if (enemy->GetStateValue(EnemyState::EnemyDirectionIsLeft)) return Atan2Degrees(-dy, -dx);
            if (enemy->GetStateValue(EnemyState::EnemyDirectionIsRight)) return Atan2Degrees(-dy, dx);
            return 0;
        }
    }
    return 0;
}
