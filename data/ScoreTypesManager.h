#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "data/CatalogueInstance.h"

/// One score type (a currency).
struct ScoresData {
    std::string scoreName;
    /// Collected score is added to the saved accumulated total at once.
    bool accumulative = false;
    /// The addition waits for a win, which adds the level's score once.
    bool accumulateOnlyIfWin = false;
    bool saveBestByLevel = false;
    bool saveBestOnlyIfWin = false;
    /// The accumulated total when nothing is saved yet (a starting balance).
    float defaultValue = 0;
};

using ScoresDataList = std::vector<ScoresData>;

/// The score types; a score type is addressed by its position in ScoresData.
class ScoreTypesManager {
  public:
    ScoresDataList ScoresData;

    static constexpr std::string_view kResourcePath = "Data/ScoreTypesManager";

    static const ScoreTypesManager& instance();
    static ScoreTypesManager Load();
    static void ResetForTests() { CatalogueInstance<ScoreTypesManager>::Reset(); }
};
