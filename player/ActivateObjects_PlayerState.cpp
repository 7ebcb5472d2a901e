/*
 * Runs one rule per entry of stateActivator, reading the other lists at the same index. In the
 * update a rule is assembled from those lists and handed to StepPlayerStateRule with two callbacks
 * that switch the target object on and off. The timers for the rules are inherited from
 * PlayerStateRuleTimers, and both onPrepare and onStart fill them to the number of rules.
 */
#include "player/ActivateObjects_PlayerState.h"

#include "engine/Time.h"

KESTRO_REGISTER(ActivateObjects_PlayerState)

void ActivateObjects_PlayerState::Describe(engine::Fields<ActivateObjects_PlayerState>& f) {
    using C = ActivateObjects_PlayerState;
    f(KESTRO_FIELD(C, stateActivator))(KESTRO_FIELD(C, objectToActivates));
    f(KESTRO_FIELD(C, activateWhileStateTrue))(KESTRO_FIELD(C, disableWhenStateFalse));
    f(KESTRO_FIELD(C, activateByFixedTime))(KESTRO_FIELD(C, timeToKeepEnable));
}

// The rule timers are made at load, so a window shown first while playing starts without allocating.
void ActivateObjects_PlayerState::onPrepare() { Fill(stateActivator.size()); }

void ActivateObjects_PlayerState::onStart() { Fill(stateActivator.size()); }

void ActivateObjects_PlayerState::onUpdate() {
    constexpr const char* kName = "ActivateObjects_PlayerState";
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < stateActivator.size(); ++i) {
        const PlayerStateRule rule{stateActivator[i],
                                   RuleEntry(activateWhileStateTrue, i, kName, "activateWhileStateTrue"),
                                   RuleEntry(disableWhenStateFalse, i, kName, "disableWhenStateFalse"),
                                   RuleEntry(activateByFixedTime, i, kName, "activateByFixedTime"),
                                   RuleEntry(timeToKeepEnable, i, kName, "timeToKeepEnable")};
        engine::GameObject* target = RuleEntry(objectToActivates, i, kName, "objectToActivates").get();
        // The reference may lead to no object; the rule is stepped all the same and only the
        // switching is skipped.
        auto set = [target](bool active) {
            if (target) target->SetActive(active);
        };
        StepPlayerStateRule(
            rule, *this, i, dt, [&] { set(true); }, [&] { set(false); });
    }
}
