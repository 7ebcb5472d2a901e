/*
 * Sizes and resets the timers of the rules, and reads flag lists with a bounds check.
 */
#include "player/PlayerStateRules.h"

void PlayerStateRuleTimers::Fill(size_t rules) {
    // assign replaces old entries, so filling again restarts them.
    canStartTimer.assign(rules, true);
    timer.assign(rules, 0.f);
    startTimer.assign(rules, false);
}

bool RuleEntry(const std::vector<bool>& list, size_t i, const char* component, const char* field) {
    if (i >= list.size())
        engine::Violation(std::string(component) + ": rule " + std::to_string(i) + " has no entry in \"" +
                          field + "\"");
    return list[i];
}
