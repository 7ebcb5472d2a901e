/*
 * Passes a click on to GameOverManager::ContinueAgainGame, which itself checks that the level is
 * lost and can be continued. The controller is looked up at creation and kept; the click listener
 * runs from enable to disable.
 */
#include "levelflow/ButtonToReappearPlayerInSavePoint.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "levelflow/GameOverManager.h"

KESTRO_REGISTER(ButtonToReappearPlayerInSavePoint)

void ButtonToReappearPlayerInSavePoint::Describe(engine::Fields<ButtonToReappearPlayerInSavePoint>& f) {
    f(KESTRO_FIELD(ButtonToReappearPlayerInSavePoint, finishLevelController));
}

void ButtonToReappearPlayerInSavePoint::onCreate() {
    finishLevelController =
        engine::Ref<GameOverManager>(engine::Engine::Current().FindObjectOfType<GameOverManager>());
}

void ButtonToReappearPlayerInSavePoint::onEnable() {
    clicks_.Listen(*this, gameObject(), [this] { OnClicked(); });
}
void ButtonToReappearPlayerInSavePoint::onDisable() { clicks_.Stop(); }

// The same continue as after a rewarded video, with the same checks.
void ButtonToReappearPlayerInSavePoint::OnClicked() {
    GameOverManager* controller = finishLevelController.get();
    // The kept reference is empty if creation found no controller or it has since been destroyed.
    // The result of this second search serves the current click and is not stored.
    if (!controller) controller = engine::Engine::Current().FindObjectOfType<GameOverManager>();
    if (!controller) {
        engine::Log::Error("ButtonToReappearPlayerInSavePoint on \"" + gameObject().name() +
                           "\": the scene has no GameOverManager to continue the level");
        return;
    }
    controller->ContinueAgainGame();
}
