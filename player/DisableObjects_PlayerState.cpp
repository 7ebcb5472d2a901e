/*
 * Steps a list of rules in the update, where entry i of the parallel lists describes rule i, and
 * switches the rule's object off and on again. When to do so is decided by StepPlayerStateRule,
 * which gets the component itself as the holder of the timers inherited from
 * PlayerStateRuleTimers.
 */
#include "player/DisableObjects_PlayerState.h"

#include "engine/Time.h"

KESTRO_REGISTER(DisableObjects_PlayerState)

void DisableObjects_PlayerState::Describe(engine::Fields<DisableObjects_PlayerState>& f) {
    using C = DisableObjects_PlayerState;
    f(KESTRO_FIELD(C, stateActivator))(KESTRO_FIELD(C, objectToDisable));
    f(KESTRO_FIELD(C, disableWhileStateTrue))(KESTRO_FIELD(C, enableWhenStateFalse));
    f(KESTRO_FIELD(C, disableByFixedTime))(KESTRO_FIELD(C, timeToKeepDisabled));
}

// The rule timers are made at load, so a window shown first while playing starts without allocating.
void DisableObjects_PlayerState::onPrepare() { Fill(stateActivator.size()); }

void DisableObjects_PlayerState::onStart() { Fill(stateActivator.size()); }

void DisableObjects_PlayerState::onUpdate() {
    constexpr const char* kName = "DisableObjects_PlayerState";
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < stateActivator.size(); ++i) {
        const PlayerStateRule rule{stateActivator[i],
                                   RuleEntry(disableWhileStateTrue, i, kName, "disableWhileStateTrue"),
                                   RuleEntry(enableWhenStateFalse, i, kName, "enableWhenStateFalse"),
                                   RuleEntry(disableByFixedTime, i, kName, "disableByFixedTime"),
                                   RuleEntry(timeToKeepDisabled, i, kName, "timeToKeepDisabled")};
        engine::GameObject* target = RuleEntry(objectToDisable, i, kName, "objectToDisable").get();
        // With no object behind the reference both callbacks do nothing, but the rule is still
        // stepped.
        auto set = [target](bool active) {
            if (target) target->SetActive(active);
        };
        // The first callback is the rule's effect, here switching off, and the second its undoing;
        // swapping them would invert the rules.
        StepPlayerStateRule(
            rule, *this, i, dt, [&] { set(false); }, [&] { set(true); });
    }
}
