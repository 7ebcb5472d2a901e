/*
 * Grants one power picked at random from a list when the player or the ridden mount enters the
 * trigger. onTriggerEnter draws an entry, hands its power to PlayerPowers::CallPower and sets
 * obtained_. Only then does it show the entry's object, switch off the collider and schedule the
 * destruction, each where configured.
 */
#include "powers/AleatoryPower.h"

#include "engine/Contract.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "life/PlayerContact.h"
#include "player/Player.h"
#include "powers/PlayerPowers.h"

KESTRO_REGISTER(AleatoryPower)

void PowerToObtain::Describe(engine::Fields<PowerToObtain>& f) {
    f(KESTRO_FIELD(PowerToObtain, power))(KESTRO_FIELD(PowerToObtain, gameObjectToActivate));
}

void AleatoryPower::Describe(engine::Fields<AleatoryPower>& f) {
    f(KESTRO_FIELD(AleatoryPower, powers))(KESTRO_FIELD(AleatoryPower, activatePower))(
        KESTRO_FIELD(AleatoryPower, useTimerToDisable))(KESTRO_FIELD(AleatoryPower, amountToUpdate))(
        KESTRO_FIELD(AleatoryPower, disableCollider))(KESTRO_FIELD(AleatoryPower, destroyThisObject))(
        KESTRO_FIELD(AleatoryPower, delayToDestroy));
}

void AleatoryPower::onTriggerEnter(const engine::Collision& other) {
    if (obtained_ || !PlayerContact::IsPlayerOrRiddenMount(other)) return;
    if (powers.empty()) engine::Violation("AleatoryPower has no powers to draw from");
    const PowerToObtain& drawn =
        powers[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(powers.size())))];
    // The fixed false is checkAmount, so a low stock does not hold the drawn power back.
    Player::playerPowers->CallPower(drawn.power, activatePower, useTimerToDisable, false, amountToUpdate);
    obtained_ = true;
    if (engine::GameObject* shown = drawn.gameObjectToActivate.get()) shown->SetActive(true);
    if (disableCollider)
        if (auto* collider = gameObject().GetComponent<engine::Collider2D>()) collider->setEnabled(false);
    if (destroyThisObject) gameObject().engine().Destroy(&gameObject(), delayToDestroy);
}
