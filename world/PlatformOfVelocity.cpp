/*
 * Works as a conveyor belt for the player or a mount. Beginning and continuing contacts both push
 * the mover found through the collision, overriding its run settings and usually its body's
 * velocity, and the end of contact puts the run settings back from the originals the movement
 * component keeps. Push and Release belong together: a mover that was pushed keeps the changed
 * settings until its contact ends.
 */
#include "world/PlatformOfVelocity.h"

#include "engine/physics/Body2D.h"
#include "player/PlayerHorizontalMovement.h"
#include "player/PlayerStates.h"
#include "world/Movers.h"

using KestroEnumerations::DirectionsXAxisEnum;
using State = KestroEnumerations::PlayerStatesEnum;

KESTRO_REGISTER(PlatformOfVelocity)

void PlatformOfVelocity::Describe(engine::Fields<PlatformOfVelocity>& f) {
    f(KESTRO_FIELD(PlatformOfVelocity, sideToMove))(KESTRO_FIELD(PlatformOfVelocity, velocityToAdd));
    f(KESTRO_FIELD(PlatformOfVelocity, retentionForTheOtheSide))(
        KESTRO_FIELD(PlatformOfVelocity, velocityToAddIfCrouch));
}

void PlatformOfVelocity::onContactBegin(const engine::Collision& other) {
    if (!Movers::IsPlayerOrMount(other)) return;
    playerMovementInX =
        engine::Ref<PlayerHorizontalMovement>(Movers::PartOf<PlayerHorizontalMovement>(other));
    rigidbody2DCollided = engine::Ref<engine::Body2D>(other.body);
    PushTheMoverOf(other);
}

void PlatformOfVelocity::onContactStay(const engine::Collision& other) {
    if (Movers::IsPlayerOrMount(other)) PushTheMoverOf(other);
}

void PlatformOfVelocity::onContactEnd(const engine::Collision& other) {
    if (!Movers::IsPlayerOrMount(other)) return;
    // The mover is taken from the event, not from the stored reference, so whoever leaves is the
    // one restored.
    if (auto* movement = Movers::PartOf<PlayerHorizontalMovement>(other)) Release(*movement);
}

// Each event pushes its own mover: with two characters on the belt, the last one kept would
// otherwise be pushed twice and the other not at all.
void PlatformOfVelocity::PushTheMoverOf(const engine::Collision& other) {
    auto* movement = Movers::PartOf<PlayerHorizontalMovement>(other);
    if (movement && other.body) Push(*movement, *other.body);
}

void PlatformOfVelocity::Push(PlayerHorizontalMovement& movement, engine::Body2D& body) {
    movement.constantReductionOfVelocity = false;
    movement.gradualVelocity = false;
    // velocityToAdd is a factor here: an original velocity of 5 and a value of 1.5 push at 7.5.
    const float push = movement.originalVelocity * velocityToAdd;
    const engine::Vec2 right = transform().right().xy();
    const engine::Vec2 along = sideToMove == DirectionsXAxisEnum::Left ? -right : right;
    const float vx = body.velocity().x;
    // A mover at rest does not count as going against the belt, so it is carried along.
    const bool against = sideToMove == DirectionsXAxisEnum::Left ? vx > 0 : vx < 0;
    // Against the belt only the run speed drops, from 5 to 3 with a retention of 2; the body's
    // velocity is left alone.
    if (against)
        movement.velocity = movement.originalVelocity - retentionForTheOtheSide;
    else
        body.setVelocity(along * push);
    // Crouching comes last and so overrides both cases above. Here the value is added, not
    // multiplied: 5 plus 2 gives 7 along the belt.
    if (PlayerStates::GetPlayerStateValue(State::PlayerIsCrouchedDown))
        body.setVelocity(along * (movement.originalVelocity + velocityToAddIfCrouch));
}

void PlatformOfVelocity::Release(PlayerHorizontalMovement& movement) {
    // Undoes the three settings Push may have changed; the body keeps the velocity it left with.
    movement.velocity = movement.originalVelocity;
    movement.constantReductionOfVelocity = movement.originalConstantReductionOfVelocity;
    movement.gradualVelocity = movement.originalGradualVelocity;
    movement.startToReduceVelocityInX = true;
}
