/*
 * Lets the player collect extra time: a touch by the player or a mount raises the seconds left on
 * the GameTimeDown found when this object is created. Both contact handlers end in the same grant,
 * and actionToActive decides which of them may reach it.
 */
#include "levelflow/GameTimeDown_Increaser.h"

#include "engine/Engine.h"
#include "levelflow/GameTimeDown.h"
#include "life/PlayerContact.h"

KESTRO_REGISTER(GameTimeDown_Increaser)

void GameTimeDown_Increaser::Describe(engine::Fields<GameTimeDown_Increaser>& f) {
    using G = GameTimeDown_Increaser;
    f(KESTRO_FIELD(G, actionToActive))(KESTRO_FIELD(G, timeToIncrease))(KESTRO_FIELD(
        G, destroyItWhenItIsObtained))(KESTRO_FIELD(G, delayToDestroy))(KESTRO_FIELD(G, gameTime));
}

void GameTimeDown_Increaser::onCreate() {
    gameTime = engine::Ref<GameTimeDown>(engine::Engine::Current().FindObjectOfType<GameTimeDown>());
}

void GameTimeDown_Increaser::onTriggerEnter(const engine::Collision& other) {
    if (actionToActive == ActionToActive::TriggerEnter && PlayerContact::IsPlayerOrAnyMount(other))
        GiveTime();
}

void GameTimeDown_Increaser::onContactBegin(const engine::Collision& other) {
    if (actionToActive == ActionToActive::ContactBegin && PlayerContact::IsPlayerOrAnyMount(other))
        GiveTime();
}

void GameTimeDown_Increaser::GiveTime() {
    // Without destroyItWhenItIsObtained the pick-up stays in place, so each later contact of the
    // chosen kind adds the time again.
    gameTime->timeOfCounter += timeToIncrease;
    if (destroyItWhenItIsObtained) engine::Engine::Current().Destroy(&gameObject(), delayToDestroy);
}
