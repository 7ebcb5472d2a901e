/*
 * Sends the player on to the next level's scene, and makes the button inert when there is no such
 * scene. Enabling it first tests whether the current level is cleared, then starts a short delayed
 * check of the next scene's name. Both steps can set buttonDisabled, which OnClicked tests before
 * it loads. The scene name is looked up again at the click rather than kept from the check.
 */
#include "levelflow/LoadNextLevelButton.h"

#include "engine/Log.h"
#include "saved/Levels.h"

using KestroSavedData::Levels;

void LoadNextLevelButton::Describe(engine::Fields<LoadNextLevelButton>& f) {
    f(KESTRO_FIELD(LoadNextLevelButton, disableButton))(KESTRO_FIELD(LoadNextLevelButton, disableGameObject));
    DescribeLoadingScreen(f);
}

void LoadNextLevelButton::onEnable() {
    // The base class starts listening for clicks here; without this call OnClicked would not run.
    LoadingScreenButton::onEnable();
    if ((disableButton || disableGameObject) &&
        !Levels::IsLevelCleared(Levels::CurrentLevelIdentification())) {
        if (disableButton) DisableButton();
        if (disableGameObject) {
            // DisableButton may not have run on this path, so the flag is set here too.
            buttonDisabled = true;
            gameObject().SetActive(false);
            // The object is now inactive, so the method leaves before starting a routine on it.
            return;
        }
    }
    StartRoutine(CheckIfCanLoadNextLevel());
}

void LoadNextLevelButton::DisableButton() {
    // An object without a Button still gets the flag below, which is what makes OnClicked refuse.
    if (engine::Button* b = button()) b->interactable = false;
    buttonDisabled = true;
}

engine::Routine LoadNextLevelButton::CheckIfCanLoadNextLevel() {
    // Real time: the button often sits in a window shown while the game stands still.
    co_await engine::WaitRealSeconds{0.1f};
    // An empty name means there is no next scene to load; otherwise the button stays as it is.
    if (!Levels::GetSceneNameOfNextLevel().empty()) co_return;
    engine::Log::Info(
        "LoadNextLevelButton: the next level will not be loaded because it does not exist (all the levels "
        "may "
        "have been won, or the next level has no scene in the Levels Manager). (" +
        gameObject().name() + ")");
    DisableButton();
}

void LoadNextLevelButton::OnClicked() {
    if (buttonDisabled || SceneLoadRunning()) return;
    StartLoading(Levels::GetSceneNameOfNextLevel());
}

KESTRO_REGISTER(LoadNextLevelButton)
