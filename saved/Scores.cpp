#include "saved/Scores.h"

#include "data/ScoreTypesManager.h"
#include "engine/Contract.h"
#include "saved/Levels.h"
#include "saved/ProgressStore.h"

namespace KestroSavedData::Scores {
namespace {

std::string BestScoreKey(int ScoreNumber, const std::string& levelIdentification) {
    return "BestScoreOfLevel-" + levelIdentification + "-" + std::to_string(ScoreNumber);
}

std::string AccumulatedKey(int ScoreNumber) { return "Accumulated-" + std::to_string(ScoreNumber); }

}  // namespace

void Score::SetScoreOfLevel(int ScoreNumber, float newValue) { scoresInLevel[ScoreNumber] = newValue; }

float Score::GetScoreOfLevel(int ScoreNumber) {
    auto it = scoresInLevel.find(ScoreNumber);
    return it == scoresInLevel.end() ? 0.0f : it->second;
}

void Score::SetBestScoreOfLevel(int ScoreNumber, const std::string& levelIdentification, float newValue) {
    ProgressStore::SetFloat(BestScoreKey(ScoreNumber, levelIdentification), newValue);
}

float Score::GetBestScoreOfLevel(int ScoreNumber, const std::string& levelIdentification) {
    return ProgressStore::GetFloat(BestScoreKey(ScoreNumber, levelIdentification), 0.0f);
}

float Score::GetTotalBestScoreOfWorld(int worldNumber, int ScoreNumber) {
    const int levels = Levels::GetNumberOfLevelsOfWorld(worldNumber);
    float total = 0;
    for (int l = 1; l < levels; ++l)
        total += GetBestScoreOfLevel(ScoreNumber, Levels::ConvertToLevelIdentification(worldNumber, l));
    return total;
}

float Accumulated::GetAccumulated(int ScoreNumber) {
    const auto& scoreTypes = ScoreTypesManager::instance().ScoresData;
    float defaultValue = engine::At(scoreTypes, ScoreNumber, "score type").defaultValue;
    return ProgressStore::GetFloat(AccumulatedKey(ScoreNumber), defaultValue);
}

void Accumulated::SetAccumulated(int ScoreNumber, float newValue) {
    ProgressStore::SetFloat(AccumulatedKey(ScoreNumber), newValue);
}

}  // namespace KestroSavedData::Scores
