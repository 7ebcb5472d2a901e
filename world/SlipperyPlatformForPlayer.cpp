/*
 * Gives the shared ice code a touching player's or mount's horizontal mover, otherwise null.
 */
#include "world/SlipperyPlatformForPlayer.h"

#include "world/Movers.h"

KESTRO_REGISTER(SlipperyPlatformForPlayer)

PlayerHorizontalMovement* SlipperyPlatformForPlayer::MoverOf(const engine::Collision& other) {
    return Movers::IsPlayerOrMount(other) ? Movers::PartOf<PlayerHorizontalMovement>(other) : nullptr;
}
