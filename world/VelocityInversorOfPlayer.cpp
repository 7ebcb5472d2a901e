/*
 * Reverses the velocity of the player's or ridden mount's movement component on a touch. Both
 * callbacks lead to Touched, but activatorOfAction lets just one of them through.
 */
#include "world/VelocityInversorOfPlayer.h"

#include "engine/GameObject.h"
#include "player/PlayerHorizontalMovement.h"
#include "player/PlayerStates.h"

using State = KestroEnumerations::PlayerStatesEnum;

KESTRO_REGISTER(VelocityInversorOfPlayer)

void VelocityInversorOfPlayer::onContactBegin(const engine::Collision& other) {
    if (activatorOfAction == ActivatorOfAction::ContactBegin) Touched(other);
}

void VelocityInversorOfPlayer::onTriggerEnter(const engine::Collision& other) {
    if (activatorOfAction == ActivatorOfAction::TriggerEnter) Touched(other);
}

void VelocityInversorOfPlayer::Touched(const engine::Collision& other) {
    // A mount counts only while the riding state is set, so touching one without a rider changes
    // nothing.
    const bool player =
        other.tag() == "Player" ||
        (other.tag() == "Mount" && PlayerStates::GetPlayerStateValue(State::PlayerIsRidingAMount));
    if (!player || !other.gameObject) return;
    if (auto* movement = other.gameObject->GetComponent<PlayerHorizontalMovement>())
        InvertVelocity(*movement);
}

void VelocityInversorOfPlayer::InvertVelocity(PlayerHorizontalMovement& playerMovement) {
    // The speed keeps its size, and a second touch turns it back.
    playerMovement.velocity = -playerMovement.velocity;
}
