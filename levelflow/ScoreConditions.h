#pragma once
#include <vector>

/// Score conditions of a goal or of the score watcher, read in parallel: condition i is met
/// when the value of kind kinds[i] for score type scoreTypes[i] is at least minimums[i].
/// Kinds: 0 the currency total, 1 the level's score, 2 the level's best score; any other
/// kind is never met. Lists shorter than `kinds` are a contract violation.
namespace ScoreConditions {

int CountMet(const std::vector<int>& kinds, const std::vector<int>& scoreTypes,
             const std::vector<int>& minimums);
/// Every condition is met (also when there are none).
bool AllMet(const std::vector<int>& kinds, const std::vector<int>& scoreTypes,
            const std::vector<int>& minimums);

}  // namespace ScoreConditions
