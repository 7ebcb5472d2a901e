/*
 * Decides whether a touch counts as the player's, consulting the riding state only for a mount.
 */
#include "world/Movers.h"

#include "player/PlayerStates.h"

namespace Movers {

bool IsThePlayer(const engine::Collision& c) {
    if (c.tag() == "Player") return true;
    return c.tag() == "Mount" &&
           PlayerStates::GetPlayerStateValue(KestroEnumerations::PlayerStatesEnum::PlayerIsRidingAMount);
}

}  // namespace Movers
