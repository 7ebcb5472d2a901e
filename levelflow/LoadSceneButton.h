#pragma once
#include <string>

#include "levelflow/LoadingScreenButton.h"

/// Loads any scene by name (a menu).
class LoadSceneButton : public LoadingScreenButton {
    KESTRO_COMPONENT(LoadSceneButton)
  public:
    std::string sceneName;

    static void Describe(engine::Fields<LoadSceneButton>& f);

  protected:
    void OnClicked() override { StartLoading(sceneName); }
};
