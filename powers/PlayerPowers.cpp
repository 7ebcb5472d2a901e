#include "powers/PlayerPowers.h"

#include <algorithm>

KESTRO_REGISTER(PlayerPowers)

void PlayerPowers::Describe(engine::Fields<PlayerPowers>& f) {
    f(KESTRO_FIELD(PlayerPowers, ScoresToDuplicate));
}

bool PlayerPowers::DuplicatesScoreType(int scoreType) const {
    return std::find(ScoresToDuplicate.begin(), ScoresToDuplicate.end(), scoreType) !=
           ScoresToDuplicate.end();
}

void PlayerPowers::onCreate() {
    objectMangetActivated = false;
    ScoreDuplicatorActivated = false;
    startTimerToDisablePowerToFly = false;
}
