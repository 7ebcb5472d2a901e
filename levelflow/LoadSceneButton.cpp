/*
 * Describes the scene name along with the inherited loading-screen fields, and registers the
 * component with the engine.
 */
#include "levelflow/LoadSceneButton.h"

void LoadSceneButton::Describe(engine::Fields<LoadSceneButton>& f) {
    f(KESTRO_FIELD(LoadSceneButton, sceneName));
    DescribeLoadingScreen(f);
}

KESTRO_REGISTER(LoadSceneButton)
