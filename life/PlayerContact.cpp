/*
 * Sorts touched colliders by their tag, and reads the shared player states to tell a ridden mount
 * from an idle one and to see whether the level was lost or won.
 */
#include "life/PlayerContact.h"

#include "player/PlayerStates.h"

namespace PlayerContact {

using State = KestroEnumerations::PlayerStatesEnum;

bool IsPlayerOrRiddenMount(const engine::Collision& other) {
    const std::string& tag = other.tag();
    if (tag == "Player") return true;
    // The riding state matters only for a mount; any other tag is rejected without reading it.
    return tag == "Mount" && PlayerStates::GetPlayerStateValue(State::PlayerIsRidingAMount);
}

bool IsPlayerOrAnyMount(const engine::Collision& other) {
    const std::string& tag = other.tag();
    return tag == "Player" || tag == "Mount";
}

bool LevelHasEnded() {
    return PlayerStates::GetPlayerStateValue(State::PlayerLoseLevel) ||
           PlayerStates::GetPlayerStateValue(State::PlayerWinLevel);
}

}  // namespace PlayerContact
