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
    f("eventToStartTimer", &G::eventToStartTimer)("timeFormat", &G::timeFormat)(
        "timeOfCounter", &G::timeOfCounter)("timeCounterText", &G::timeCounterText)(
        "reduceAllHealth", &G::reduceAllHealth)("healthPointsToReduce", &G::healthPointsToReduce)(
        "restartTime", &G::restartTime)("continueWithLastSavedTime", &G::continueWithLastSavedTime);
    f("ScoreType", &G::ScoreType)("saveWhenDie", &G::saveWhenDie)("saveWhenWin", &G::saveWhenWin)(
        "saveTheBiggestTime", &G::saveTheBiggestTime)("saveTheShortestTime", &G::saveTheShortestTime);
    f("finishTime", &G::finishTime)("originalTime", &G::originalTime)("bestScoreSaved", &G::bestScoreSaved)(
        "eventToStartIsActivated", &G::eventToStartIsActivated);
}

void GameTimeDown::onCreate() { originalTime = timeOfCounter; }

void GameTimeDown::onStart() {
    if (!timeCounterText)
        engine::Log::Warning("GameTimeDown on \"" + gameObject().name() + "\": timeCounterText is not set");
    RefreshTimer();
}

void GameTimeDown::onUpdate() {
    if (!eventToStartIsActivated && PlayerStates::GetPlayerStateValue(eventToStartTimer))
        eventToStartIsActivated = true;
    if (!finishTime && eventToStartIsActivated && !PlayerContact::LevelHasEnded()) {
        timeOfCounter -= engine::Time::deltaTime();
        KestroSavedData::Scores::Score::SetScoreOfLevel(ScoreType.Index, timeOfCounter);
        RefreshTimer();
    }
    if (LevelTimerResult::IsDue(bestScoreSaved, saveWhenDie, saveWhenWin)) SaveBestScore();
}

void GameTimeDown::RefreshTimer() {
    // The time may end a little below zero; the display stops at zero.
    LevelTimerResult::ShowTime(timeCounterText.get(), std::max(timeOfCounter, 0.f), timeFormat, shown_);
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
