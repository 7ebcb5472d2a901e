/*
 * Ends the level as won when the player or a mount reaches this goal. Trigger and contact events
 * both lead to WinTheLevel, but only the kind selected in actionActivator is acted on. If scores
 * are required and any condition fails, the level goes on and an optional hint object is shown for
 * a while.
 */
#include "levelflow/WinLevel.h"

#include "engine/Engine.h"
#include "levelflow/GameOverManager.h"
#include "levelflow/ScoreConditions.h"
#include "life/PlayerContact.h"

KESTRO_REGISTER(WinLevel)

void WinLevel::Describe(engine::Fields<WinLevel>& f) {
    f(KESTRO_FIELD(WinLevel, actionActivator))(KESTRO_FIELD(WinLevel, finishLevelController))(
        KESTRO_FIELD(WinLevel, needScoreToWin))(KESTRO_FIELD(WinLevel, objToActivateIfDontHaveScores));
    f(KESTRO_FIELD(WinLevel, timeToKeepEnabled))(KESTRO_FIELD(WinLevel, dataTypeSeleced))(
        KESTRO_FIELD(WinLevel, indexOfScoreselected))(KESTRO_FIELD(WinLevel, minimumScore));
}

void WinLevel::onCreate() {
    // The controller is looked up in the scene on creation, which replaces any reference the field
    // held before.
    finishLevelController =
        engine::Ref<GameOverManager>(engine::Engine::Current().FindObjectOfType<GameOverManager>());
}

void WinLevel::onTriggerEnter(const engine::Collision& other) {
    // Any mount will do here, ridden or not, unlike at a save point.
    if (actionActivator == ActivatorOfAction::TriggerEnter && PlayerContact::IsPlayerOrAnyMount(other))
        WinTheLevel();
}

void WinLevel::onContactBegin(const engine::Collision& other) {
    if (actionActivator == ActivatorOfAction::ContactBegin && PlayerContact::IsPlayerOrAnyMount(other))
        WinTheLevel();
}

void WinLevel::WinTheLevel() {
    // The conditions are read only when needScoreToWin is set; without it the lists have no
    // effect.
    if (needScoreToWin && !ScoreConditions::AllMet(dataTypeSeleced, indexOfScoreselected, minimumScore)) {
        // Without a hint object the touch is refused silently, and a later touch tests the scores
        // again.
        if (objToActivateIfDontHaveScores) StartRoutine(ShowHint());
        return;
    }
    finishLevelController->FinishTheGame("win", false);
}

engine::Routine WinLevel::ShowHint() {
    objToActivateIfDontHaveScores->SetActive(true);
    co_await engine::WaitSeconds{timeToKeepEnabled};
    // The hint may have been destroyed during the wait, so the reference is resolved again before
    // use.
    if (engine::GameObject* hint = objToActivateIfDontHaveScores.get()) hint->SetActive(false);
}
