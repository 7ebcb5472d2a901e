/*
 * Runs one rule per entry of stateRequired. Each frame, the parallel lists are read at the same
 * index into a PlayerStateRule, and StepPlayerStateRule gets it with two callbacks, one creating
 * the rule's effect and one destroying it. instantiatedObjects holds a slot per rule that Create
 * fills and Remove empties, so a rule tracks one instance at a time. onStart has to size that list
 * before either callback runs, because both index it with at().
 */
#include "player/InstantiateObjects_PlayerState.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/Transform.h"

KESTRO_REGISTER(InstantiateObjects_PlayerState)

namespace {
constexpr const char* kName = "InstantiateObjects_PlayerState";
}

void InstantiateObjects_PlayerState::Describe(engine::Fields<InstantiateObjects_PlayerState>& f) {
    using C = InstantiateObjects_PlayerState;
    f(KESTRO_FIELD(C, stateRequired))(KESTRO_FIELD(C, objectToInstantiate));
    f(KESTRO_FIELD(C, positionToInstantiate));
    f(KESTRO_FIELD(C, instantiateWhileStateTrue))(KESTRO_FIELD(C, destroyWhenStateFalse));
    f(KESTRO_FIELD(C, instantiateByFixedTime))(KESTRO_FIELD(C, timeToKeepInstantiated));
}

// The rule lists are made at load, so an object shown first while playing starts without allocating.
void InstantiateObjects_PlayerState::onPrepare() {
    Fill(stateRequired.size());
    instantiatedObjects.reserve(stateRequired.size());
}

void InstantiateObjects_PlayerState::onStart() {
    Fill(stateRequired.size());
    // With an unchanged rule count this stays within the capacity reserved in onPrepare, so it
    // does not allocate.
    instantiatedObjects.assign(stateRequired.size(), {});
}

void InstantiateObjects_PlayerState::onUpdate() {
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < stateRequired.size(); ++i) {
        const PlayerStateRule rule{
            stateRequired[i], RuleEntry(instantiateWhileStateTrue, i, kName, "instantiateWhileStateTrue"),
            RuleEntry(destroyWhenStateFalse, i, kName, "destroyWhenStateFalse"),
            RuleEntry(instantiateByFixedTime, i, kName, "instantiateByFixedTime"),
            RuleEntry(timeToKeepInstantiated, i, kName, "timeToKeepInstantiated")};
        StepPlayerStateRule(
            rule, *this, i, dt, [&] { Create(i); }, [&] { Remove(i); });
    }
}

void InstantiateObjects_PlayerState::Create(size_t rule) {
    // A filled slot turns a repeated create into a no-op, so copies do not pile up.
    if (instantiatedObjects.at(rule)) return;
    const engine::TemplateRef& tmpl = RuleEntry(objectToInstantiate, rule, kName, "objectToInstantiate");
    engine::GameObject* place = RuleEntry(positionToInstantiate, rule, kName, "positionToInstantiate").get();
    if (!place)
        engine::Violation(std::string(kName) + " on \"" + name() + "\": rule " + std::to_string(rule) +
                          " has no \"positionToInstantiate\"");
    engine::Transform& at = place->transform();
    instantiatedObjects[rule] = engine::Ref<engine::GameObject>(
        engine::Engine::Current().Instantiate(tmpl, at.position(), at.rotation()));
}

// Empties the slot even when there is no object left to destroy, so the next Create gets past its
// guard.
void InstantiateObjects_PlayerState::Remove(size_t rule) {
    if (engine::GameObject* live = instantiatedObjects.at(rule).get())
        engine::Engine::Current().Destroy(live);
    instantiatedObjects[rule] = {};
}
