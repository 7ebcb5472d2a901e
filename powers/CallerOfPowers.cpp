/*
 * Calls one fixed power when the player or the ridden mount enters the trigger, marks itself as
 * used and can then have its object destroyed after a delay.
 */
#include "powers/CallerOfPowers.h"

#include "engine/Engine.h"
#include "life/PlayerContact.h"
#include "player/Player.h"
#include "powers/PlayerPowers.h"

KESTRO_REGISTER(CallerOfPowers)

void CallerOfPowers::Describe(engine::Fields<CallerOfPowers>& f) {
    f(KESTRO_FIELD(CallerOfPowers, power))(KESTRO_FIELD(CallerOfPowers, activatePower))(
        KESTRO_FIELD(CallerOfPowers, useTimerToDisable))(KESTRO_FIELD(CallerOfPowers, amountToUpdate))(
        KESTRO_FIELD(CallerOfPowers, destroyWhenItsObtained))(KESTRO_FIELD(CallerOfPowers, delayToDestroy));
}

void CallerOfPowers::onTriggerEnter(const engine::Collision& other) {
    if (obtained_ || !PlayerContact::IsPlayerOrRiddenMount(other)) return;
    // checkAmount is false, so the power starts whatever the stock; a change that would take the
    // stock below zero is then dropped by PlayerPowers.
    Player::playerPowers->CallPower(power, activatePower, useTimerToDisable, false, amountToUpdate);
    obtained_ = true;
    if (destroyWhenItsObtained) gameObject().engine().Destroy(&gameObject(), delayToDestroy);
}
