/*
 * Keeps the running level's scores in a map in memory, and the best scores and accumulated totals
 * in ProgressStore. Store access goes through BestScoreKey and AccumulatedKey, which build a key's
 * text at its first use and keep it by score type, the best-score keys for one level at a time.
 * PrepareKeysOfLevel fills both caches and the map ahead of play.
 */
#include "saved/Scores.h"

#include <vector>

#include "data/ScoreTypesManager.h"
#include "engine/Contract.h"
#include "saved/Levels.h"
#include "saved/ProgressStore.h"

namespace KestroSavedData::Scores {
namespace {

// Level "A" and score type 3 give "BestScoreOfLevel-A-3". Saved best scores are found by this
// exact text, so a change to it makes them read as absent.
std::string MakeBestScoreKey(int ScoreNumber, const std::string& levelIdentification) {
    return "BestScoreOfLevel-" + levelIdentification + "-" + std::to_string(ScoreNumber);
}

/// The best-score keys of one level, by score type.
struct LevelKeys {
    std::string level;
    std::vector<std::string> keys;
};
LevelKeys& Kept() {
    static LevelKeys kept;
    return kept;
}

// Use the returned reference before the next call: another level clears the list it points into,
// and a higher score type may move it.
const std::string& BestScoreKey(int ScoreNumber, const std::string& levelIdentification) {
    LevelKeys& kept = Kept();
    if (ScoreNumber < 0) {
        static std::string scratch;  // not a position: never kept
        return scratch = MakeBestScoreKey(ScoreNumber, levelIdentification);
    }
    // The kept keys all contain the old level's name, so they go together when the level changes.
    if (kept.level != levelIdentification) {
        kept.level = levelIdentification;
        kept.keys.clear();
    }
    const auto n = static_cast<size_t>(ScoreNumber);
    // Score type 3 on an empty list makes four slots; 0 to 2 stay empty until they are asked for.
    if (kept.keys.size() <= n) kept.keys.resize(n + 1);
    // An empty string marks a slot not built yet, which works because a built key starts with
    // fixed text and so is never empty.
    if (kept.keys[n].empty()) kept.keys[n] = MakeBestScoreKey(ScoreNumber, levelIdentification);
    return kept.keys[n];
}

std::vector<std::string>& KeptAccumulatedKeys() {
    static std::vector<std::string> keys;
    return keys;
}

// Uses the same slots as BestScoreKey, but the text holds no level, so these keys stay good when
// the level changes.
const std::string& AccumulatedKey(int ScoreNumber) {
    if (ScoreNumber < 0) {
        static std::string scratch;  // not a position: never kept
        return scratch = "Accumulated-" + std::to_string(ScoreNumber);
    }
    auto& keys = KeptAccumulatedKeys();
    const auto n = static_cast<size_t>(ScoreNumber);
    if (keys.size() <= n) keys.resize(n + 1);
    if (keys[n].empty()) keys[n] = "Accumulated-" + std::to_string(ScoreNumber);
    return keys[n];
}

}  // namespace

void Score::PrepareKeysOfLevel(const std::string& levelIdentification, int scoreTypes) {
    for (int n = 0; n < scoreTypes; ++n) {
        // Room in the store too, so the first best score or currency of the level adds no entry.
        ProgressStore::PrepareKey(BestScoreKey(n, levelIdentification));
        ProgressStore::PrepareKey(AccumulatedKey(n));
        // try_emplace leaves an existing score alone, so preparing a level again does not wipe
        // what was gained in it.
        scoresInLevel.try_emplace(n, 0.0f);  // reads as 0 like a missing one; the first gain adds no entry
    }
}

void Score::ResetForTests() {
    scoresInLevel.clear();
    Kept() = LevelKeys{};
    KeptAccumulatedKeys().clear();
}

void Score::SetScoreOfLevel(int ScoreNumber, float newValue) { scoresInLevel[ScoreNumber] = newValue; }

// Looks up with find because operator[] would add an entry for a score type that is only being
// read.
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
    // Levels count from 1 and the number equal to the count is left out: a count of 4 sums levels
    // 1, 2 and 3, and a count of 0 or 1 gives 0.
    for (int l = 1; l < levels; ++l)
        total += GetBestScoreOfLevel(ScoreNumber, Levels::ConvertToLevelIdentification(worldNumber, l));
    return total;
}

float Accumulated::GetAccumulated(int ScoreNumber) {
    const auto& scoreTypes = ScoreTypesManager::instance().ScoresData;
    // The catalogue entry is fetched even when a total is saved, so the score type must be in the
    // catalogue for every read; SetAccumulated does not look it up.
    float defaultValue = engine::At(scoreTypes, ScoreNumber, "score type").defaultValue;
    return ProgressStore::GetFloat(AccumulatedKey(ScoreNumber), defaultValue);
}

void Accumulated::SetAccumulated(int ScoreNumber, float newValue) {
    ProgressStore::SetFloat(AccumulatedKey(ScoreNumber), newValue);
}

}  // namespace KestroSavedData::Scores
