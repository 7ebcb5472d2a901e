/*
 * Feeds ScoreGain::Gain from three components: two collectable items, which share PickUp and
 * differ in the engine event that calls it, and one on an enemy, which polls for the enemy's
 * death. Each asks at its start whether its score type can be doubled and passes the kept answer
 * with every gain. The multiplier that was used comes back into multiplyBy.
 */
#include "scores/ScoreIncreaser.h"

#include "enemies/Enemy.h"
#include "engine/Engine.h"
#include "life/PlayerContact.h"
#include "scores/ScoreGain.h"

KESTRO_REGISTER(ScoreIncreaser_OnTrigger)
KESTRO_REGISTER(ScoreIncreaser_OnCollision)
KESTRO_REGISTER(ScoreIncreaser_OnEnemyDies)

namespace {

/// One pick-up of a score item by the player or the ridden mount.
void PickUp(ScoreItem& item, int scoreType, const engine::Collision& other) {
    if (!PlayerContact::IsPlayerOrRiddenMount(other)) return;
    // The gain comes before the steps that destroy the object or remove the component, since it
    // reads the item's settings and writes to it.
    item.multiplyBy = ScoreGain::Gain(scoreType, item.valueToIncrease, item.isDuplicable);
    if (item.destroyWhenItIsObtained)
        engine::Engine::Current().Destroy(&item.gameObject(), item.delayToDestroy);
    // Keep this last: it takes the item's component off its object, so item must not be used
    // afterwards. Without the flag, a later entry gains again.
    if (item.canEnterOnlyOneTime) item.gameObject().RemoveComponent(&item);
}

// The fields belong to ScoreItem, but the field list is typed by the concrete component, so a
// template lets both items share one description.
template <typename Item>
void DescribeItem(engine::Fields<Item>& f) {
    using S = ScoreItem;
    f(KESTRO_FIELD(S, valueToIncrease))(KESTRO_FIELD(S, canEnterOnlyOneTime))(
        KESTRO_FIELD(S, destroyWhenItIsObtained))(KESTRO_FIELD(S, delayToDestroy))(
        KESTRO_FIELD(S, multiplyBy))(KESTRO_FIELD(S, isDuplicable));
}

}  // namespace

void ScoreIncreaser_OnTrigger::Describe(engine::Fields<ScoreIncreaser_OnTrigger>& f) {
    f(KESTRO_FIELD(ScoreIncreaser_OnTrigger, indexOfScoreSelected));
    DescribeItem(f);
}
// Answered once, so a powers component the player gets later does not change it.
void ScoreIncreaser_OnTrigger::onStart() { isDuplicable = ScoreGain::IsDuplicable(indexOfScoreSelected); }
void ScoreIncreaser_OnTrigger::onTriggerEnter(const engine::Collision& other) {
    PickUp(*this, indexOfScoreSelected, other);
}

void ScoreIncreaser_OnCollision::Describe(engine::Fields<ScoreIncreaser_OnCollision>& f) {
    f(KESTRO_FIELD(ScoreIncreaser_OnCollision, indexOfScoreselected));
    DescribeItem(f);
}
void ScoreIncreaser_OnCollision::onStart() { isDuplicable = ScoreGain::IsDuplicable(indexOfScoreselected); }
void ScoreIncreaser_OnCollision::onContactBegin(const engine::Collision& other) {
    PickUp(*this, indexOfScoreselected, other);
}

void ScoreIncreaser_OnEnemyDies::Describe(engine::Fields<ScoreIncreaser_OnEnemyDies>& f) {
    using S = ScoreIncreaser_OnEnemyDies;
    f(KESTRO_FIELD(S, indexOfScoreselected))(KESTRO_FIELD(S, valueToIncrease))(KESTRO_FIELD(S, enemyStates))(
        KESTRO_FIELD(S, multiplyBy))(KESTRO_FIELD(S, enemyDied))(KESTRO_FIELD(S, isDuplicable));
}
void ScoreIncreaser_OnEnemyDies::onCreate() {
    // Replaces whatever the described field held with the Enemy on this same object. onUpdate uses
    // it without a test, so the object must carry an Enemy.
    enemyStates = engine::Ref<Enemy>(gameObject().GetComponent<Enemy>());
}
void ScoreIncreaser_OnEnemyDies::onStart() { isDuplicable = ScoreGain::IsDuplicable(indexOfScoreselected); }
void ScoreIncreaser_OnEnemyDies::onUpdate() {
    if (!enemyStates->GetStateValue(KestroEnumerations::EnemyStatesEnum::EnemyDie)) return;
    RefreshPuctuation();
    // Set after the call, because RefreshPuctuation returns at once when the flag is up; raising
    // it first would lose the score. In later frames the flag stops a second gain while the enemy
    // still reads as dead.
    enemyDied = true;
}
void ScoreIncreaser_OnEnemyDies::RefreshPuctuation() {
    if (enemyDied) return;
    multiplyBy = ScoreGain::Gain(indexOfScoreselected, valueToIncrease, isDuplicable);
}
