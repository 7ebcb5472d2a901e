/*
 * A click looks up the scene name that the saved level list holds for the chosen index and hands
 * it to the shared loading code, unless a scene load is already running.
 */
#include "levelflow/LoadLevelButton.h"

#include "saved/Levels.h"

void LoadLevelButton::Describe(engine::Fields<LoadLevelButton>& f) {
    f(KESTRO_FIELD(LoadLevelButton, levelToLoad));
    DescribeLoadingScreen(f);
}

void LoadLevelButton::OnClicked() {
    if (SceneLoadRunning()) return;
    StartLoading(KestroSavedData::Levels::GetSceneNameOfNumberOfList(levelToLoad.Index));
}

KESTRO_REGISTER(LoadLevelButton)
