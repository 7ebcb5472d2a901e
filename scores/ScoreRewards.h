#pragma once
#include <vector>

#include "engine/GameObject.h"

/// The reward objects of the score displays.
namespace ScoreRewards {

/// Switches on each inactive object whose threshold the value has reached; rewards are never
/// switched off. An empty entry is skipped, with an error naming `reportEmptyFor` when set.
/// A threshold list shorter than the object list is a contract violation.
void SwitchOn(const std::vector<engine::Ref<engine::GameObject>>& objects, const std::vector<int>& thresholds,
              float value, const engine::Component* reportEmptyFor);

}  // namespace ScoreRewards
