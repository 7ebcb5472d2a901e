/*
 * Turns contact events into loss of life. All six callbacks feed Act, which filters by event kind
 * and tag, picks the victim and chooses between a fixed hit and a drain. Both ways change
 * currentLife directly and then call RefreshLife, which redraws the display and applies death.
 */
#include "enemies/EnemyLifeReductor.h"

#include <algorithm>

#include "enemies/Enemy.h"
#include "enemies/EnemyLifeManager.h"
#include "engine/Time.h"

using EnemyState = KestroEnumerations::EnemyStatesEnum;
using Reductor = EnemyLifeReductor;
using Event = EnemyLifeReductor::ActivatorOfAction;

KESTRO_REGISTER(EnemyLifeReductor)

void Reductor::Describe(engine::Fields<Reductor>& f) {
    f(KESTRO_FIELD(Reductor, specificEnemy))(KESTRO_FIELD(Reductor, enemy))(
        KESTRO_FIELD(Reductor, actionActivator));
    f(KESTRO_FIELD(Reductor, reduceAllHealth))(KESTRO_FIELD(Reductor, healthToReduce));
    f(KESTRO_FIELD(Reductor, tagsThatActivatesTheAction));
}

void Reductor::onContactBegin(const engine::Collision& other) { Act(other, Event::ContactBegin); }
void Reductor::onContactEnd(const engine::Collision& other) { Act(other, Event::ContactEnd); }
void Reductor::onContactStay(const engine::Collision& other) { Act(other, Event::ContactStay); }
void Reductor::onTriggerEnter(const engine::Collision& other) { Act(other, Event::TriggerEnter); }
void Reductor::onTriggerExit(const engine::Collision& other) { Act(other, Event::TriggerExit); }
void Reductor::onTriggerStay(const engine::Collision& other) { Act(other, Event::TriggerStay); }

engine::GameObject* Reductor::Victim(const engine::Collision& other) const {
    // With specificEnemy on, the touching object serves only for the tag test.
    return specificEnemy ? enemy.get() : other.gameObject;
}

void Reductor::Act(const engine::Collision& other, Event event) {
    // One reductor answers one kind of event, so a single touch does not count at both its begin
    // and its end.
    if (event != actionActivator) return;
    const auto& tags = tagsThatActivatesTheAction;
    // The tag must match an entry exactly; with an empty list nothing is hurt.
    if (std::find(tags.begin(), tags.end(), other.tag()) == tags.end()) return;
    engine::GameObject* victim = Victim(other);
    if (!victim) return;
    auto* life = victim->GetComponent<EnemyLifeManager>();
    if (event == Event::ContactStay || event == Event::TriggerStay)
        Drain(life);
    else
        ReduceFixedLenthLifeToMonster(life, victim->GetComponent<Enemy>());
}

void Reductor::ReduceFixedLenthLifeToMonster(EnemyLifeManager* monsterLife, Enemy* monsterEventDetection) {
    if (!monsterLife) return;
    // The result is not clamped: 5 less 8 leaves -3, which RefreshLife treats as death.
    monsterLife->currentLife = reduceAllHealth ? 0 : monsterLife->currentLife - healthToReduce;
    // Raised before the refresh, so a fatal hit sets it as well.
    if (monsterEventDetection) monsterEventDetection->SetStateValue(EnemyState::EnemyLoseHealthPoint, true);
    monsterLife->RefreshLife();
}

// Over one second of contact the life drops by healthToReduce; no hurt flag is raised.
void Reductor::Drain(EnemyLifeManager* monsterLife) {
    if (!monsterLife) return;
    // With healthToReduce 10 and a step of 0.02 s, each call takes 0.2. reduceAllHealth plays no
    // part here.
    monsterLife->currentLife -= healthToReduce * engine::Time::deltaTime();
    monsterLife->RefreshLife();
}
