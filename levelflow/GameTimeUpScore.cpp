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
    f("eventToStartTimer", &G::eventToStartTimer)("timeFormat", &G::timeFormat)(
        "timeOfCounter", &G::timeOfCounter)("timeCounterText", &G::timeCounterText)(
        "restartTime", &G::restartTime)("continueWithLastSavedTime", &G::continueWithLastSavedTime)(
        "whenStop", &G::whenStop);
    f("ScoreType", &G::ScoreType)("saveWhenDie", &G::saveWhenDie)("saveWhenWin", &G::saveWhenWin)(
        "saveTheBiggestTime", &G::saveTheBiggestTime)("saveTheShortestTime", &G::saveTheShortestTime);
    f("finishTime", &G::finishTime)("bestScoreSaved", &G::bestScoreSaved)("eventToStartIsActivated",
                                                                          &G::eventToStartIsActivated);
}

void GameTimeUpScore::onStart() {
    if (!timeCounterText)
        engine::Log::Warning("GameTimeUpScore on \"" + gameObject().name() +
                             "\": timeCounterText is not set");
    RefreshTimer();
}

void GameTimeUpScore::onUpdate() {
    if (!eventToStartIsActivated && PlayerStates::GetPlayerStateValue(eventToStartTimer))
        eventToStartIsActivated = true;
    if (!finishTime && eventToStartIsActivated) {
        timeOfCounter += engine::Time::deltaTime();
        KestroSavedData::Scores::Score::SetScoreOfLevel(ScoreType.Index, timeOfCounter);
        RefreshTimer();
    }
    if (LevelTimerResult::IsDue(bestScoreSaved, saveWhenDie, saveWhenWin)) SaveBestScore();
}

void GameTimeUpScore::RefreshTimer() {
    LevelTimerResult::ShowTime(timeCounterText.get(), timeOfCounter, timeFormat, shown_);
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
