/*
 * Gives the player health or lives when the player or a mount touches the pick-up. The selected
 * kind of event leads to Increase, which changes the saved stats, has the life manager refresh,
 * and then removes the pick-up if configured. The life manager is fetched from the player's object
 * at start, so the player must exist by then.
 */
#include "life/PlayerLifeIncrease_OnEnter.h"

#include "engine/Engine.h"
#include "life/PlayerContact.h"
#include "life/PlayerLifeManager.h"
#include "player/Player.h"
#include "saved/PlayerProgress.h"

KESTRO_REGISTER(PlayerLifeIncrease_OnEnter)

using KestroSavedData::Player::PlayerStats;

void PlayerLifeIncrease_OnEnter::Describe(engine::Fields<PlayerLifeIncrease_OnEnter>& f) {
    using P = PlayerLifeIncrease_OnEnter;
    f(KESTRO_FIELD(P, actionToIncrease))(KESTRO_FIELD(P, whatIncrease))(KESTRO_FIELD(P, howManyIncrease))(
        KESTRO_FIELD(P, destroyItWhenGetIt))(KESTRO_FIELD(P, delayToDestroy))(KESTRO_FIELD(P, playerLife));
}

void PlayerLifeIncrease_OnEnter::onStart() {
    playerLife = engine::Ref<PlayerLifeManager>(Player::instance().GetComponent<PlayerLifeManager>());
}

void PlayerLifeIncrease_OnEnter::onTriggerEnter(const engine::Collision& other) {
    // Only the event kind chosen in actionToIncrease counts, so an object that receives both kinds
    // does not apply the gain twice for one touch.
    if (actionToIncrease == ActionActivator::TriggerEnter && PlayerContact::IsPlayerOrAnyMount(other))
        Increase();
}

void PlayerLifeIncrease_OnEnter::onContactBegin(const engine::Collision& other) {
    if (actionToIncrease == ActionActivator::ContactBegin && PlayerContact::IsPlayerOrAnyMount(other))
        Increase();
}

void PlayerLifeIncrease_OnEnter::Increase() {
    if (whatIncrease == WhatIncrease::Lives) {
        // Lives have no upper limit here, unlike health, which is tested against the default
        // first.
        PlayerStats::AddTotalLives(howManyIncrease);
    } else if (whatIncrease == WhatIncrease::Health) {
        // With a default of 100 and a gain of 25, a health of 90 becomes 115, while a health of
        // 100 stays as it is.
        const float health = PlayerStats::GetHealth();
        // Only a health below the default is raised, but the gain itself is not cut there.
        if (health < PlayerStats::_defaultHealth) PlayerStats::SetHealth(health + howManyIncrease);
    }
    // The refresh follows the change so that it works from the new values; it also runs when no
    // health was added.
    playerLife->RefreshLife();
    // Removal does not depend on a gain: a pick-up touched at full health is used up as well.
    if (destroyItWhenGetIt) engine::Engine::Current().Destroy(&gameObject(), delayToDestroy);
}
