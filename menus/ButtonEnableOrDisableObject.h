#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "shared/ButtonClicks.h"

/// Shows a hidden panel, or hides a shown one, when the Button on its object is clicked.
class ButtonEnableOrDisableObject : public engine::Component {
    KESTRO_COMPONENT(ButtonEnableOrDisableObject)
  public:
    engine::Ref<engine::GameObject> gameObjectToSwitch;

    static void Describe(engine::Fields<ButtonEnableOrDisableObject>& f) {
        f(KESTRO_FIELD(ButtonEnableOrDisableObject, gameObjectToSwitch));
    }
    void onEnable() override;
    void onDisable() override { clicks_.Stop(); }
    void Switch();

  private:
    ButtonClicks clicks_;
};
