#pragma once
#include "engine/ComponentRegistry.h"
#include "shared/ButtonClicks.h"

/// An on-screen button that wins the level, or gives it up (the level-finished window is
/// then shown at once).
class ButtonFinishTheGame : public engine::Component {
    KESTRO_COMPONENT(ButtonFinishTheGame)
  public:
    bool win = false;
    bool disableWindowOfContinue = true;

    static void Describe(engine::Fields<ButtonFinishTheGame>& f);
    void OnClicked();

    void onEnable() override;
    void onDisable() override;

  private:
    ButtonClicks clicks_;
};
