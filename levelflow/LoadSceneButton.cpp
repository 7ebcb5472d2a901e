#include "levelflow/LoadSceneButton.h"

void LoadSceneButton::Describe(engine::Fields<LoadSceneButton>& f) {
    f("sceneName", &LoadSceneButton::sceneName);
    DescribeLoadingScreen(f);
}

KESTRO_REGISTER(LoadSceneButton)
