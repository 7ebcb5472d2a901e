#pragma once
#include "engine/Contract.h"
#include "player/PlayerStates.h"

template <typename On, typename Off>
void StepPlayerStateRule(const PlayerStateRule& rule, PlayerStateRuleTimers& t, size_t i, float dt, On&& on,
                         Off&& off) {
    auto state = [&] { return PlayerStates::GetPlayerStateValue(rule.state); };
    if (rule.whileStateTrue && state()) {
        on();
    } else if (t.canStartTimer.at(i) && rule.byFixedTime && state() && !t.startTimer.at(i)) {
        t.startTimer[i] = true;
        on();
        t.canStartTimer[i] = false;
    }
    if (t.startTimer.at(i)) {
        t.timer.at(i) += dt;
        if (t.timer[i] >= rule.fixedTime) {
            off();
            t.timer[i] = 0;
            t.startTimer[i] = false;
        }
    }
    if (!state()) {
        t.canStartTimer[i] = true;
        if (rule.whenStateFalse) off();
    }
}

template <typename V>
V RuleEntry(const std::vector<V>& list, size_t i, const char* component, const char* field) {
    if (i >= list.size())
        engine::Violation(std::string(component) + ": rule " + std::to_string(i) + " has no entry in \"" +
                          field + "\"");
    return list[i];
}
