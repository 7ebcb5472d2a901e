#pragma once
#include <string>
#include <vector>

#include "data/KestroEnumerations.h"

/// The shared rule logic of the components that switch something while a player state holds,
/// or for a fixed time after it rises. "On" and "off" are whatever the component does.
struct PlayerStateRuleTimers {
    std::vector<bool> canStartTimer;
    std::vector<float> timer;  ///< seconds of game time
    std::vector<bool> startTimer;

    void Fill(size_t rules);
};

struct PlayerStateRule {
    KestroEnumerations::PlayerStatesEnum state;
    bool whileStateTrue;
    bool whenStateFalse;
    bool byFixedTime;
    float fixedTime;
};

/// One frame of rule `i`: the state flag is read afresh at each test, as other code may
/// change it from inside `on` or `off`. A missing list entry is a contract violation.
template <typename On, typename Off>
void StepPlayerStateRule(const PlayerStateRule& rule, PlayerStateRuleTimers& t, size_t i, float dt, On&& on,
                         Off&& off);

/// Reads entry i of a parallel list, naming the component and list when it is missing.
template <typename V>
V RuleEntry(const std::vector<V>& list, size_t i, const char* component, const char* field);
bool RuleEntry(const std::vector<bool>& list, size_t i, const char* component, const char* field);

#include "player/PlayerStateRules.inl"
