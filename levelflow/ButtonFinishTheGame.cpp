/*
 * Ends the level from a click by passing the result to the scene's GameOverManager, which is
 * searched for at each click.
 */
#include "levelflow/ButtonFinishTheGame.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TimeControl.h"
#include "levelflow/GameOverManager.h"

KESTRO_REGISTER(ButtonFinishTheGame)

void ButtonFinishTheGame::Describe(engine::Fields<ButtonFinishTheGame>& f) {
    f(KESTRO_FIELD(ButtonFinishTheGame, win))(KESTRO_FIELD(ButtonFinishTheGame, disableWindowOfContinue));
}

void ButtonFinishTheGame::onEnable() {
    clicks_.Listen(*this, gameObject(), [this] { OnClicked(); });
}
void ButtonFinishTheGame::onDisable() { clicks_.Stop(); }

void ButtonFinishTheGame::OnClicked() {
    GameOverManager* controller = engine::Engine::Current().FindObjectOfType<GameOverManager>();
    if (!controller) {
        engine::Log::Error("ButtonFinishTheGame on \"" + gameObject().name() +
                           "\": the scene has no GameOverManager to finish the level");
        return;
    }
    // Written before FinishTheGame, because the routine started there reads this delay.
    if (!win) controller->delayToShowLevelFinished = 0;
    // False rules out the continue window even when a save point is stored, so giving up is a
    // final loss.
    controller->FinishTheGame(win ? "win" : "lose", false);
    if (disableWindowOfContinue)
        if (engine::GameObject* window = controller->uIConfirmContinue.get()) window->SetActive(false);
    engine::TimeControl::Resume();  // undoes a pause
}
