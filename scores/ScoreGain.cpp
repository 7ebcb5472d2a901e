/*
 * Turns one gain into a new level score, then into saved currency and a saved best score where the
 * score type allows it, and last raises the displays' redraw request. Whether a type can be
 * doubled is asked beforehand through IsDuplicable; whether the duplicator is on is read at each
 * gain.
 */
#include "scores/ScoreGain.h"

#include "data/ScoreTypesManager.h"
#include "engine/Contract.h"
#include "player/Player.h"
#include "powers/PlayerPowers.h"
#include "saved/Levels.h"
#include "saved/Scores.h"
#include "scores/ShowScore.h"

namespace ScoreGain {

using KestroSavedData::Scores::Accumulated;
using KestroSavedData::Scores::Score;

bool IsDuplicable(int scoreType) {
    const PlayerPowers* powers = Player::playerPowers.get();
    return powers && powers->DuplicatesScoreType(scoreType);
}

int Gain(int scoreType, float amount, bool isDuplicable) {
    // An unknown score type stops here, before anything is written.
    const ScoresData& data = engine::At(ScoreTypesManager::instance().ScoresData, scoreType, "score type");
    // An amount of 5 counts as 10 only when the duplicator is on and the type is duplicable;
    // otherwise it stays 5.
    const int multiplier = PlayerPowers::ScoreDuplicatorActivated && isDuplicable ? 2 : 1;
    const float gain = amount * static_cast<float>(multiplier);
    const float levelScore = Score::GetScoreOfLevel(scoreType) + gain;
    Score::SetScoreOfLevel(scoreType, levelScore);
    if (data.accumulative && !data.accumulateOnlyIfWin)
        Accumulated::SetAccumulated(scoreType, Accumulated::GetAccumulated(scoreType) + gain);
    // The level's running score is compared, not the single gain: with a best of 50, a level score
    // of 45 and a gain of 10, 55 is saved. An equal score writes nothing.
    if (data.saveBestByLevel && !data.saveBestOnlyIfWin) {
        const std::string& level = KestroSavedData::Levels::CurrentLevelIdentification();
        if (!level.empty() && levelScore > Score::GetBestScoreOfLevel(scoreType, level))
            Score::SetBestScoreOfLevel(scoreType, level, levelScore);
    }
    ShowScore::refreshScores = true;
    return multiplier;
}

}  // namespace ScoreGain
