/*
 * Ties a UI button to one power of the player. Listening for clicks lasts from onEnable to
 * onDisable, and onStart looks up the button that onUpdate locks while the power's player state is
 * set. A click goes to PlayerPowers::CallPower as a switch-on.
 */
#include "powers/ButtonActivatorOfPower.h"

#include "engine/GameObject.h"
#include "player/Player.h"
#include "player/PlayerStates.h"
#include "powers/PlayerPowers.h"

using KestroEnumerations::kStateOfPower;

KESTRO_REGISTER(ButtonActivatorOfPower)

void ButtonActivatorOfPower::Describe(engine::Fields<ButtonActivatorOfPower>& f) {
    f(KESTRO_FIELD(ButtonActivatorOfPower, powerToActivate))(KESTRO_FIELD(
        ButtonActivatorOfPower, useTimerToDisable))(KESTRO_FIELD(ButtonActivatorOfPower, checkAmount))(
        KESTRO_FIELD(ButtonActivatorOfPower, amountToUpdate));
}

bool ButtonActivatorOfPower::IsUsingPower(KestroEnumerations::PowersEnum powerEnum) {
    const int p = static_cast<int>(powerEnum);
    if (p < 0 || p >= static_cast<int>(kStateOfPower.size())) return false;
    return PlayerStates::GetPlayerStateValue(kStateOfPower[static_cast<size_t>(p)]);
}

void ButtonActivatorOfPower::onEnable() {
    clicks_.Listen(*this, gameObject(), [this] { OnClick(); });
}

void ButtonActivatorOfPower::onDisable() { clicks_.Stop(); }

void ButtonActivatorOfPower::onStart() {
    thisButton = engine::Ref<engine::Button>(gameObject().GetComponent<engine::Button>());
}

void ButtonActivatorOfPower::onUpdate() {
    if (engine::Button* button = thisButton.get()) button->interactable = !IsUsingPower(powerToActivate);
}

void ButtonActivatorOfPower::OnClick() {
    // The state is asked again at the click because interactable is refreshed only in onUpdate,
    // and a pick-up may have switched the power on since then.
    if (IsUsingPower(powerToActivate)) return;
    Player::playerPowers->CallPower(powerToActivate, true, useTimerToDisable, checkAmount, amountToUpdate);
}
