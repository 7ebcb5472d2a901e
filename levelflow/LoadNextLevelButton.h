#pragma once
#include "levelflow/LoadingScreenButton.h"

/// Loads the next level to play: the first level not cleared, in world and level order.
class LoadNextLevelButton : public LoadingScreenButton {
    KESTRO_COMPONENT(LoadNextLevelButton)
  public:
    /// Make the button inert, or hide it, while the current level is not cleared.
    bool disableButton = false;
    bool disableGameObject = false;
    /// Once set, clicks are ignored for the rest of the button's life.
    bool buttonDisabled = false;

    static void Describe(engine::Fields<LoadNextLevelButton>& f);
    void onEnable() override;
    engine::Routine CheckIfCanLoadNextLevel();

  protected:
    void OnClicked() override;

  private:
    void DisableButton();
};
