// Stopping the character while it attacks, and giving its movement back.
#include "enemies/AIEnemyMovement.h"
#include "enemies/AIFlyingEnemy.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/physics/Body2D.h"
#include "player/PlayerHorizontalMovement.h"
#include "player/PlayerStates.h"
#include "weapons/UseWeapon.h"
#include "weapons/WeaponCatalogue.h"

using State = KestroEnumerations::PlayerStatesEnum;

// Does nothing for a character without a Body2D.
void UseWeapon::StopBody() {
    if (auto* body = gameObject().GetComponent<engine::Body2D>()) body->setVelocity({0, 0});
}

// Restarts the clock that ReturnMovementTimer runs down, then picks what to stop: the component
// the weapon names, an enemy's speeds, or the player's horizontal movement. RestoreMovement later
// undoes whichever of these was recorded here.
void UseWeapon::StopMovement(const WeaponData& weapon) {
    timerForStoppingTime = 0;
    startTimerToStopMovement = true;
    engine::Component* movement = nullptr;
    if (weapon.iUseACustomMovementScript) {
        // Named in data: found among the registered component types of the character only.
        movement = gameObject().GetComponentByName(weapon.movementScript);
    } else if (usedBy == UsedBy::Enemy) {
        StopBody();
        if (auto* walker = gameObject().GetComponent<AIEnemyMovement>()) {
            walker->movementSpeed = 0;
            walker->movementSpeedToFollow = 0;
            stoppedEnemySpeeds_ = true;
        }
        if (auto* flyer = gameObject().GetComponent<AIFlyingEnemy>()) {
            flyer->velocityOfMovement = 0;
            stoppedEnemySpeeds_ = true;
        }
        return;
    } else {
        movement = gameObject().GetComponent<PlayerHorizontalMovement>();
    }
    // Without the component the body keeps its velocity, but the clock started above still runs.
    if (!movement) return;
    StopBody();
    // Switched off by something else (a ladder, a ride) it is not ours to switch back on.
    if (movement->enabled()) {
        movement->setEnabled(false);
        // Kept only when this call did the switching off. A second stop before the restore finds
        // the component disabled and leaves the first reference in place.
        stoppedMovement_ = movement->ref();
    }
}

void UseWeapon::RestoreMovement() {
    if (engine::Component* movement = stoppedMovement_.get()) {
        // A player who mounted or took a ladder during the stop is left as is. The reference is
        // dropped below all the same, so no later call switches the movement on.
        const bool heldElsewhere =
            usedBy == UsedBy::Player &&
            (PlayerFlagRaised(State::PlayerIsRidingAMount) || PlayerFlagRaised(State::PlayerInLadder));
        if (!heldElsewhere) movement->setEnabled(true);
    }
    stoppedMovement_.reset();
    if (!stoppedEnemySpeeds_) return;
    stoppedEnemySpeeds_ = false;
    if (auto* walker = gameObject().GetComponent<AIEnemyMovement>()) {
        // Taken from the originals the enemy component holds, not from a copy made at the stop, so
        // a different speed set before the stop is not brought back.
        walker->movementSpeed = walker->originalVelocityOfMovement;
        walker->movementSpeedToFollow = walker->originalSpeedToFollow;
    }
    if (auto* flyer = gameObject().GetComponent<AIFlyingEnemy>())
        flyer->velocityOfMovement = flyer->originalVelocity;
}

void UseWeapon::ReturnMovementTimer() {
    // Looked up on each call, so a weapon changed during the stop applies its own stoppingTime to
    // the time already counted.
    const WeaponData* weapon = WeaponCatalogue::Weapon(weaponToUse);
    timerForStoppingTime += engine::Time::deltaTime();
    // With a stoppingTime of 0.5, a total of exactly 0.5 still waits and the next larger one
    // restores. A position the catalogue lacks restores at once, so the character does not stay
    // stopped.
    if (weapon && timerForStoppingTime <= weapon->stoppingTime) return;
    RestoreMovement();
    startTimerToStopMovement = false;
}
