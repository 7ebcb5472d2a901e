/*
 * Counts level time upwards and publishes it as the level score on each counted frame. Counting
 * waits for the start state, then runs until the redraw finds a raised state of whenStop. Display
 * and recording go through LevelTimerResult, which reads the result back from the level score, so
 * the score must be written before a save.
 */
#include "levelflow/GameTimeUpScore.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "levelflow/LevelTimerResult.h"
#include "player/PlayerStates.h"
#include "saved/Scores.h"

KESTRO_REGISTER(GameTimeUpScore)

void GameTimeUpScore::Describe(engine::Fields<GameTimeUpScore>& f) {
    using G = GameTimeUpScore;
    f(KESTRO_FIELD(G, eventToStartTimer))(KESTRO_FIELD(G, timeFormat))(KESTRO_FIELD(G, timeOfCounter))(
        KESTRO_FIELD(G, timeCounterText))(KESTRO_FIELD(G, restartTime))(
        KESTRO_FIELD(G, continueWithLastSavedTime))(KESTRO_FIELD(G, whenStop));
    f(KESTRO_FIELD(G, ScoreType))(KESTRO_FIELD(G, saveWhenDie))(KESTRO_FIELD(G, saveWhenWin))(
        KESTRO_FIELD(G, saveTheBiggestTime))(KESTRO_FIELD(G, saveTheShortestTime));
    f(KESTRO_FIELD(G, finishTime))(KESTRO_FIELD(G, bestScoreSaved))(KESTRO_FIELD(G, eventToStartIsActivated));
}

void GameTimeUpScore::onStart() {
    if (!timeCounterText)
        engine::Log::Warning("GameTimeUpScore on \"" + gameObject().name() +
                             "\": timeCounterText is not set");
    RefreshTimer();
}

void GameTimeUpScore::onUpdate() {
    // The start is latched: the timer keeps counting after the state that started it has dropped
    // again.
    if (!eventToStartIsActivated && PlayerStates::GetPlayerStateValue(eventToStartTimer))
        eventToStartIsActivated = true;
    if (!finishTime && eventToStartIsActivated) {
        timeOfCounter += engine::Time::deltaTime();
        KestroSavedData::Scores::Score::SetScoreOfLevel(ScoreType.Index, timeOfCounter);
        // The stop check comes after the addition, so the frame in which a stop state is first
        // seen still counts towards the time.
        RefreshTimer();
    }
    if (LevelTimerResult::IsDue(bestScoreSaved, saveWhenDie, saveWhenWin)) SaveBestScore();
}

void GameTimeUpScore::RefreshTimer() {
    LevelTimerResult::ShowTime(timeCounterText.get(), timeOfCounter, timeFormat, shown_);
    // onStart also comes through here, so a stop state already raised at that point ends the timer
    // before it has counted anything.
    if (StopTimerIfEventTrue()) finishTime = true;
}

bool GameTimeUpScore::StopTimerIfEventTrue() const {
    for (auto state : whenStop)
        if (PlayerStates::GetPlayerStateValue(state)) return true;
    return false;
}

void GameTimeUpScore::SaveBestScore() {
    LevelTimerResult::Record(ScoreType.Index, saveTheBiggestTime, saveTheShortestTime);
    bestScoreSaved = true;
}
