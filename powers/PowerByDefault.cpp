/*
 * Starts the configured power through the player's shared powers object as soon as the component
 * starts.
 */
#include "powers/PowerByDefault.h"

#include "player/Player.h"
#include "powers/PlayerPowers.h"

KESTRO_REGISTER(PowerByDefault)

void PowerByDefault::Describe(engine::Fields<PowerByDefault>& f) { f(KESTRO_FIELD(PowerByDefault, power)); }

void PowerByDefault::onStart() { Player::playerPowers->CallPower(power, true, false, false, 0); }
