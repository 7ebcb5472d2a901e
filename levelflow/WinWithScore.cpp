/*
 * Wins the level when a refresh request finds all the score conditions met. Creation finds the
 * game-over controller and marks the requests made so far as handled; each update then returns
 * early until a newer one arrives.
 */
#include "levelflow/WinWithScore.h"

#include "engine/Engine.h"
#include "levelflow/GameOverManager.h"
#include "levelflow/ScoreConditions.h"

KESTRO_REGISTER(WinWithScore)

void WinWithScore::Describe(engine::Fields<WinWithScore>& f) {
    f(KESTRO_FIELD(WinWithScore, dataTypeSeleced))(KESTRO_FIELD(WinWithScore, indexOfScoreselected))(
        KESTRO_FIELD(WinWithScore, minimumScore))(KESTRO_FIELD(WinWithScore, finishLevelController));
}

void WinWithScore::onCreate() {
    finishLevelController =
        engine::Ref<GameOverManager>(engine::Engine::Current().FindObjectOfType<GameOverManager>());
    // Requests made before this watcher existed were for an earlier scene.
    verified_ = verificateIfWin.requests();
}

void WinWithScore::onUpdate() {
    // The private verified_ mark records how far this watcher has got, so one watcher handling a
    // request does not use it up for the others.
    if (!verificateIfWin.TakeNew(verified_)) return;
    verificateIfWin = false;
    if (ScoreConditions::AllMet(dataTypeSeleced, indexOfScoreselected, minimumScore))
        finishLevelController->FinishTheGame("win", false);
}
