#include "game/ProcessState.h"

#include "player/Player.h"
#include "player/PlayerStates.h"
#include "powers/PlayerPowers.h"
#include "saved/KestroSavedData.h"
#include "world/DismountOfPlayer.h"
#include "world/SlipperyPlatformForEnemies.h"
#include "world/SlipperyPlatformForPlayer.h"

void ResetProcessState() {
    KestroSavedData::ResetProcessValuesForTests();
    Player::ResetForTests();
    DismountOfPlayer::ResetForTests();
    PlayerStates::ResetForTests();
    PlayerPowers::ScoreDuplicatorActivated = false;
    SlipperyPlatformForPlayer::timerForWaitToRecoverVelocities = 0;
    SlipperyPlatformForEnemies::timerForWaitToRecoverVelocities = 0;
}
