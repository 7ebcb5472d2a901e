#pragma once
#include "levelflow/LoadingScreenButton.h"

/// Loads the current level again, with its level scores emptied.
class ReloadLevelButton : public LoadingScreenButton {
    KESTRO_COMPONENT(ReloadLevelButton)
  public:
    static void Describe(engine::Fields<ReloadLevelButton>& f) { DescribeLoadingScreen(f); }

  protected:
    void OnClicked() override;
};
