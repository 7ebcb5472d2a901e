/*
 * Counts the immunity up frame by frame; the caller owns the timer, which goes back to 0 at the
 * end so that the next immunity gets its full length.
 */
#include "player/ImmunityTime.h"

#include "engine/Time.h"
#include "player/PlayerStates.h"
#include "saved/PlayerProgress.h"

using KestroSavedData::Player::PlayerStats;
using State = KestroEnumerations::PlayerStatesEnum;

void KeepImmunityTime(float& timer, float immunityTime) {
    if (!PlayerStats::_immunityTimeActivated) return;
    PlayerStates::SetPlayerStateValue(State::PlayerIsInImmunityTime, true);
    timer += engine::Time::deltaTime();
    if (timer >= immunityTime) {
        PlayerStats::_immunityTimeActivated = false;
        timer = 0;
        PlayerStates::SetPlayerStateValue(State::PlayerIsInImmunityTime, false);
    }
}
