/*
 * Raises the saved health a little at each stay event of a player or mount contact: the event
 * whose kind matches actionToIncrease calls Heal, which writes PlayerStats and then has the
 * player's life manager redraw.
 */
#include "life/PlayerLifeIncrease_OnStay.h"

#include "engine/Time.h"
#include "life/PlayerContact.h"
#include "life/PlayerLifeManager.h"
#include "player/Player.h"
#include "saved/PlayerProgress.h"

KESTRO_REGISTER(PlayerLifeIncrease_OnStay)

using KestroSavedData::Player::PlayerStats;

void PlayerLifeIncrease_OnStay::Describe(engine::Fields<PlayerLifeIncrease_OnStay>& f) {
    f(KESTRO_FIELD(PlayerLifeIncrease_OnStay, actionToIncrease))(
        KESTRO_FIELD(PlayerLifeIncrease_OnStay, howManyIncrease));
}

void PlayerLifeIncrease_OnStay::onTriggerStay(const engine::Collision& other) {
    if (actionToIncrease == ActionActivator::TriggerStay && PlayerContact::IsPlayerOrAnyMount(other)) Heal();
}

void PlayerLifeIncrease_OnStay::onContactStay(const engine::Collision& other) {
    if (actionToIncrease == ActionActivator::ContactStay && PlayerContact::IsPlayerOrAnyMount(other)) Heal();
}

void PlayerLifeIncrease_OnStay::Heal() {
    const float health = PlayerStats::GetHealth();
    if (health >= PlayerStats::_defaultHealth) return;
    // The rate is scaled by the fixed step: 2 per second at a step of 0.02 s adds 0.04.
    PlayerStats::SetHealth(health + howManyIncrease * engine::Time::fixedDeltaTime());
    Player::playerLifeManager->RefreshLife();
}
