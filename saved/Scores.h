#pragma once
#include <map>
#include <string>

namespace KestroSavedData::Scores {

/// Scores of the level being played (not saved) and the saved best scores per level.
/// ScoreNumber is a position in ScoreTypesManager::ScoresData.
struct Score {
    /// Score gained per score type in the level being played. The level-end controller
    /// empties it when a level starts; reloading a level clears it.
    static inline std::map<int, float> scoresInLevel;

    static void SetScoreOfLevel(int ScoreNumber, float newValue);
    static float GetScoreOfLevel(int ScoreNumber);
    static void SetBestScoreOfLevel(int ScoreNumber, const std::string& levelIdentification, float newValue);
    static float GetBestScoreOfLevel(int ScoreNumber, const std::string& levelIdentification);
    /// Sum of the best scores of one type over the real levels of a world.
    static float GetTotalBestScoreOfWorld(int worldNumber, int ScoreNumber);
    /// Builds the best-score and currency keys and level scores of a level's score types when
    /// the level starts, and makes room in the store for those keys without writing them, so
    /// that pick-ups during play build no text and add no entry.
    static void PrepareKeysOfLevel(const std::string& levelIdentification, int scoreTypes);

    static void ResetForTests();
};

/// The saved accumulated total (the currency) of each score type.
struct Accumulated {
    /// Defaults to the score type's defaultValue; a score type the catalogue lacks is a
    /// contract violation.
    static float GetAccumulated(int ScoreNumber);
    static void SetAccumulated(int ScoreNumber, float newValue);
};

}  // namespace KestroSavedData::Scores
