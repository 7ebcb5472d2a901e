#pragma once
#include "engine/ComponentRegistry.h"
#include "shared/ButtonClicks.h"

/// Forgets the save point stored for the current level scene.
class ButtonDeleteSavePoints : public engine::Component {
    KESTRO_COMPONENT(ButtonDeleteSavePoints)
  public:
    void OnClicked();

    void onEnable() override;
    void onDisable() override;

  private:
    ButtonClicks clicks_;
};
