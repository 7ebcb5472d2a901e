#pragma once
#include "data/KestroLists.h"
#include "levelflow/LoadingScreenButton.h"

/// Loads the scene of a chosen level.
class LoadLevelButton : public LoadingScreenButton {
    KESTRO_COMPONENT(LoadLevelButton)
  public:
    KestroLists::ListOfLevels levelToLoad;

    static void Describe(engine::Fields<LoadLevelButton>& f);

  protected:
    void OnClicked() override;
};
