/*
 * Holds the display and saving steps that the level timers have in common. It keeps no state of
 * its own: the caller owns the text buffer and the flag that a result was saved, and must set that
 * flag after Record, since a second call would add to the currency again.
 */
#include "levelflow/LevelTimerResult.h"

#include "data/ScoreTypesManager.h"
#include "engine/Contract.h"
#include "engine/ui/Text.h"
#include "player/PlayerStates.h"
#include "saved/Levels.h"
#include "saved/Scores.h"

namespace LevelTimerResult {

using KestroSavedData::Scores::Accumulated;
using KestroSavedData::Scores::Score;
using State = KestroEnumerations::PlayerStatesEnum;

void ShowTime(engine::Text* text, float seconds, LevelTimeFormat format, std::string& scratch) {
    if (!text || !FormatLevelTime(seconds, format, scratch)) return;
    if (text->text != scratch) text->text = scratch;
}

bool IsDue(bool alreadySaved, bool saveWhenDie, bool saveWhenWin) {
    if (alreadySaved) return false;
    return (saveWhenDie && PlayerStates::GetPlayerStateValue(State::PlayerLoseLevel)) ||
           (saveWhenWin && PlayerStates::GetPlayerStateValue(State::PlayerWinLevel));
}

void Record(int scoreType, bool saveTheBiggestTime, bool saveTheShortestTime) {
    const ScoresData& data = engine::At(ScoreTypesManager::instance().ScoresData, scoreType, "score type");
    const float result = Score::GetScoreOfLevel(scoreType);
    const std::string level = KestroSavedData::Levels::GetLevelIdentificationOfCurrentScene();
    if (!level.empty()) {
        const float best = Score::GetBestScoreOfLevel(scoreType, level);
        // A best never stored reads 0, which no shortest time could beat: it counts as none.
        const bool better =
            saveTheBiggestTime ? result > best : saveTheShortestTime && (best <= 0 || result < best);
        if (better) Score::SetBestScoreOfLevel(scoreType, level, result);
    }
    if (data.accumulative)
        Accumulated::SetAccumulated(scoreType, Accumulated::GetAccumulated(scoreType) + result);
}

}  // namespace LevelTimerResult
