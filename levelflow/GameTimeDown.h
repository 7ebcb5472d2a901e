#pragma once
#include <string>

#include "data/KestroEnumerations.h"
#include "data/KestroLists.h"
#include "engine/ComponentRegistry.h"
#include "levelflow/TimeFormat.h"

namespace engine {
class Text;
}

/// The level's countdown: it starts when a chosen player state is first raised, writes the
/// time left as the level score of a score type, and hurts the player once when it reaches
/// zero. Pick-ups add time; a continue restarts or resumes it.
class GameTimeDown : public engine::Component {
    KESTRO_COMPONENT(GameTimeDown)
  public:
    using TimeFormat = LevelTimeFormat;

    KestroEnumerations::PlayerStatesEnum eventToStartTimer = KestroEnumerations::PlayerStatesEnum::LevelStart;
    TimeFormat timeFormat = TimeFormat::showMinutesAndSeconds;
    float timeOfCounter = 0;  ///< seconds left
    engine::Ref<engine::Text> timeCounterText;
    bool reduceAllHealth = false;
    float healthPointsToReduce = 0;
    bool restartTime = false;
    bool continueWithLastSavedTime = false;
    KestroLists::ListOfScores ScoreType;
    bool saveWhenDie = false;
    bool saveWhenWin = false;
    bool saveTheBiggestTime = false;
    bool saveTheShortestTime = false;

    // Run-time state.
    bool finishTime = false;
    float originalTime = 0;
    bool bestScoreSaved = false;
    bool eventToStartIsActivated = false;

    static void Describe(engine::Fields<GameTimeDown>& f);

    /// Redraws the text; at zero or below, stops and hurts the player.
    void RefreshTimer();
    /// Records the result as the level's best and adds it to the currency, once.
    void SaveBestScore();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

  private:
    std::string shown_;
};
