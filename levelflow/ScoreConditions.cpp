/*
 * Compares saved score values with required minimums and reports how many conditions hold, or
 * whether they all do. AllMet relies on CountMet, which passes each row of the three parallel
 * lists to IsMet.
 */
#include "levelflow/ScoreConditions.h"

#include "engine/Contract.h"
#include "saved/Levels.h"
#include "saved/Scores.h"

namespace ScoreConditions {
namespace {

using KestroSavedData::Scores::Accumulated;
using KestroSavedData::Scores::Score;

// Picks the value by kind and compares it in float, with the minimum included: a minimum of 10 is
// met by 10 but not by 9.5. An unknown kind returns before the comparison, so even a minimum of
// zero cannot make it pass.
bool IsMet(int kind, int scoreType, int minimum) {
    float value = 0;
    switch (kind) {
        case 0:
            value = Accumulated::GetAccumulated(scoreType);
            break;
        case 1:
            value = Score::GetScoreOfLevel(scoreType);
            break;
        case 2:
            value = Score::GetBestScoreOfLevel(
                scoreType, KestroSavedData::Levels::GetLevelIdentificationOfCurrentScene());
            break;
        default:
            return false;
    }
    return value >= static_cast<float>(minimum);
}

}  // namespace

int CountMet(const std::vector<int>& kinds, const std::vector<int>& scoreTypes,
             const std::vector<int>& minimums) {
    int met = 0;
    // The length of kinds sets the number of conditions, so surplus entries in the other two lists
    // are ignored.
    for (size_t i = 0; i < kinds.size(); ++i) {
        const auto position = static_cast<long long>(i);
        met += IsMet(kinds[i], engine::At(scoreTypes, position, "score condition score type"),
                     engine::At(minimums, position, "score condition minimum"));
    }
    return met;
}

bool AllMet(const std::vector<int>& kinds, const std::vector<int>& scoreTypes,
            const std::vector<int>& minimums) {
    // A condition of unknown kind still counts towards the size, so a single one makes the result
    // false.
    return CountMet(kinds, scoreTypes, minimums) == static_cast<int>(kinds.size());
}

}  // namespace ScoreConditions
