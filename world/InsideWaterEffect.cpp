/*
 * Makes a player or mount swim while it is inside the water's trigger. Enter only works out the
 * swimming speed; Stay applies gravity, drag, jump settings and speed again on each call; Exit
 * puts back the originals kept by the movement and jump components. The under-water state is
 * handled apart from these: it follows the player or the mount being ridden, not just any mount.
 */
#include "world/InsideWaterEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Body2D.h"
#include "player/PlayerHorizontalMovement.h"
#include "player/PlayerJump.h"
#include "player/PlayerStates.h"
#include "shared/SharedFlags.h"
#include "world/DismountOfPlayer.h"
#include "world/Movers.h"

using State = KestroEnumerations::PlayerStatesEnum;

KESTRO_REGISTER(InsideWaterEffect)

namespace {
bool IsMount(const engine::Collision& c) { return c.tag() == "Mount"; }

// An idle mount standing in the water must not make the player swim.
bool SpeaksForThePlayer(const engine::Collision& c) {
    if (c.tag() == "Player") return true;
    const engine::GameObject* mount = DismountOfPlayer::currentMount.get();
    return mount && Movers::CarrierOf(c) == mount;
}
}  // namespace

void InsideWaterEffect::Describe(engine::Fields<InsideWaterEffect>& f) {
    f(KESTRO_FIELD(InsideWaterEffect, newRigidbodyGravity))(
        KESTRO_FIELD(InsideWaterEffect, newRigidbodyLinearDrag));
    f(KESTRO_FIELD(InsideWaterEffect, velocityToReduceInsideWater));
}

float InsideWaterEffect::SwimmingVelocity(float originalVelocity, float reduction) {
    // Works on the size of the speed and puts the sign back afterwards: with a reduction of 3, a
    // speed of 8 gives 5, -8 gives -5, and 2 gives 0, because max keeps it from turning round.
    const float speed = std::max(std::fabs(originalVelocity) - reduction, 0.f);
    return originalVelocity > 0 ? speed : originalVelocity < 0 ? -speed : 0.f;
}

// Worked out once per character: later areas with another reduction keep the first speed.
void InsideWaterEffect::LearnSwimmingVelocity(PlayerHorizontalMovement& movement) const {
    if (movement.velocityInsideWaterKnown) return;
    // Starts from originalVelocity and not from velocity, which Stay overwrites, so the reduction
    // is taken off once and does not add up.
    movement.velocityInsideWater = SwimmingVelocity(movement.originalVelocity, velocityToReduceInsideWater);
    movement.velocityInsideWaterKnown = true;
}

void InsideWaterEffect::onTriggerEnter(const engine::Collision& other) {
    if (!Movers::IsPlayerOrMount(other)) return;
    if (auto* movement = Movers::PartOf<PlayerHorizontalMovement>(other)) LearnSwimmingVelocity(*movement);
}

void InsideWaterEffect::onTriggerStay(const engine::Collision& other) {
    if (!Movers::IsPlayerOrMount(other)) return;
    if (engine::Body2D* body = other.body) {
        body->setGravityScale(newRigidbodyGravity);
        body->setLinearDrag(newRigidbodyLinearDrag);
    }
    if (auto* jump = Movers::PartOf<PlayerJump>(other)) {
        jump->activateDoubleJump = false;
        jump->noLimitOfJumps = true;
    }
    if (SpeaksForThePlayer(other)) PlayerStates::SetPlayerStateValue(State::IsUnderWater, true);
    if (auto* movement = Movers::PartOf<PlayerHorizontalMovement>(other)) {
        // Does nothing when the speed is already known; otherwise the next line would read
        // velocityInsideWater before it was worked out.
        LearnSwimmingVelocity(*movement);
        movement->velocity = movement->velocityInsideWater;
    }
}

void InsideWaterEffect::onTriggerExit(const engine::Collision& other) {
    if (!Movers::IsPlayerOrMount(other)) return;
    // While a timed flying power runs, that power holds the jump settings and restores them.
    if (auto* jump = Movers::PartOf<PlayerJump>(other);
        jump && (IsMount(other) || !SharedFlags::startTimerToDisablePowerToFly)) {
        // A mount gets its jump settings back even while the flying power runs, since that check
        // holds back the player's only.
        jump->activateDoubleJump = jump->originalActivateDoubleJump;
        jump->noLimitOfJumps = jump->originalNoLimitOfJumps;
    }
    if (auto* movement = Movers::PartOf<PlayerHorizontalMovement>(other)) {
        if (engine::Body2D* body = other.body) {
            body->setGravityScale(movement->originalRigidbodyGravity);
            body->setLinearDrag(movement->originalRigidbodyLinearDrag);
        }
        movement->velocity = movement->originalVelocity;
    }
    // An idle mount leaving the water must not clear the state of a player who is still swimming.
    if (SpeaksForThePlayer(other)) PlayerStates::SetPlayerStateValue(State::IsUnderWater, false);
}
