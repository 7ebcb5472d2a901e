#pragma once
#include <string>
#include <vector>

#include "data/KestroEnumerations.h"
#include "data/KestroLists.h"
#include "engine/ComponentRegistry.h"
#include "levelflow/TimeFormat.h"

namespace engine {
class Text;
}

/// The level's stopwatch: it starts when a chosen player state is first raised, writes the
/// time counted as the level score of a score type, and stops when any of a set of player
/// states is raised.
class GameTimeUpScore : public engine::Component {
    KESTRO_COMPONENT(GameTimeUpScore)
  public:
    using TimeFormat = LevelTimeFormat;

    KestroEnumerations::PlayerStatesEnum eventToStartTimer = KestroEnumerations::PlayerStatesEnum::LevelStart;
    TimeFormat timeFormat = TimeFormat::showMinutesAndSeconds;
    float timeOfCounter = 0;  ///< seconds counted
    engine::Ref<engine::Text> timeCounterText;
    bool restartTime = false;
    bool continueWithLastSavedTime = false;
    KestroLists::ListOfScores ScoreType;
    bool saveWhenDie = false;
    bool saveWhenWin = false;
    bool saveTheBiggestTime = false;
    bool saveTheShortestTime = false;
    std::vector<KestroEnumerations::PlayerStatesEnum> whenStop;

    // Run-time state.
    bool finishTime = false;
    bool bestScoreSaved = false;
    bool eventToStartIsActivated = false;

    static void Describe(engine::Fields<GameTimeUpScore>& f);

    /// Redraws the text; stops when a state of whenStop is raised.
    void RefreshTimer();
    void SaveBestScore();
    bool StopTimerIfEventTrue() const;

    void onStart() override;
    void onUpdate() override;

  private:
    std::string shown_;
};
