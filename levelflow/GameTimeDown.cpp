/*
 * Counts the level time down and takes health when it runs out. Once the start event has been
 * seen, onUpdate lowers the time each frame, publishes it as the level score and calls
 * RefreshTimer, which draws it and, at zero or below, sets finishTime and applies the health loss.
 * finishTime then holds the countdown until a continue clears it in
 * GameOverManager::ResumeLevelTimersAfterContinue.
 */
#include "levelflow/GameTimeDown.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "levelflow/LevelTimerResult.h"
#include "life/PlayerContact.h"
#include "life/PlayerLifeManager.h"
#include "player/Player.h"
#include "player/PlayerStates.h"
#include "saved/PlayerProgress.h"
#include "saved/Scores.h"

KESTRO_REGISTER(GameTimeDown)

using KestroSavedData::Player::PlayerStats;

void GameTimeDown::Describe(engine::Fields<GameTimeDown>& f) {
    using G = GameTimeDown;
    f(KESTRO_FIELD(G, eventToStartTimer))(KESTRO_FIELD(G, timeFormat))(KESTRO_FIELD(G, timeOfCounter))(
        KESTRO_FIELD(G, timeCounterText))(KESTRO_FIELD(G, reduceAllHealth))(KESTRO_FIELD(
        G, healthPointsToReduce))(KESTRO_FIELD(G, restartTime))(KESTRO_FIELD(G, continueWithLastSavedTime));
    f(KESTRO_FIELD(G, ScoreType))(KESTRO_FIELD(G, saveWhenDie))(KESTRO_FIELD(G, saveWhenWin))(
        KESTRO_FIELD(G, saveTheBiggestTime))(KESTRO_FIELD(G, saveTheShortestTime));
    f(KESTRO_FIELD(G, finishTime))(KESTRO_FIELD(G, originalTime))(KESTRO_FIELD(G, bestScoreSaved))(
        KESTRO_FIELD(G, eventToStartIsActivated));
}

// Taken before a frame has lowered the time, so a continue with restartTime can give the full time
// back.
void GameTimeDown::onCreate() { originalTime = timeOfCounter; }

void GameTimeDown::onStart() {
    if (!timeCounterText)
        engine::Log::Warning("GameTimeDown on \"" + gameObject().name() + "\": timeCounterText is not set");
    // A time that begins at 0 or below takes health here, without waiting for the start event.
    RefreshTimer();
}

void GameTimeDown::onUpdate() {
    // Latched: the state has to be true in one frame only, and the countdown goes on after it
    // drops.
    if (!eventToStartIsActivated && PlayerStates::GetPlayerStateValue(eventToStartTimer))
        eventToStartIsActivated = true;
    if (!finishTime && eventToStartIsActivated && !PlayerContact::LevelHasEnded()) {
        timeOfCounter -= engine::Time::deltaTime();
        KestroSavedData::Scores::Score::SetScoreOfLevel(ScoreType.Index, timeOfCounter);
        RefreshTimer();
    }
    // Outside the countdown's condition, so a result can still be recorded after the level's end
    // has stopped the time.
    if (LevelTimerResult::IsDue(bestScoreSaved, saveWhenDie, saveWhenWin)) SaveBestScore();
}

void GameTimeDown::RefreshTimer() {
    // The time may end a little below zero; the display stops at zero.
    LevelTimerResult::ShowTime(timeCounterText.get(), std::max(timeOfCounter, 0.f), timeFormat, shown_);
    // Everything below runs on each call at zero or below; the finishTime check in onUpdate keeps
    // the loss from repeating every frame.
    if (timeOfCounter > 0) return;
    finishTime = true;
    if (reduceAllHealth)
        PlayerStats::SetHealth(-1, true);
    else
        PlayerStats::SetHealth(PlayerStats::GetHealth() - healthPointsToReduce, false);
    Player::playerLifeManager->RefreshLife();
}

void GameTimeDown::SaveBestScore() {
    LevelTimerResult::Record(ScoreType.Index, saveTheBiggestTime, saveTheShortestTime);
    bestScoreSaved = true;
}
