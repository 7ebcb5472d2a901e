#pragma once
#include "data/KestroLists.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/PointerEvents.h"

/// An on-screen button that drives one named control: pressing it, or a finger sliding onto
/// it, holds the control; releasing it, or sliding off, lets it go.
class MobileInputButton : public engine::Component, public engine::IPointerHandler {
    KESTRO_COMPONENT(MobileInputButton)
  public:
    KestroLists::ListOfInputControls inputControl;

    static void Describe(engine::Fields<MobileInputButton>& f);

    void ButtonDown();
    void ButtonUp();

    void onPointerDown(const engine::PointerEventData&) override { ButtonDown(); }
    void onPointerEnter(const engine::PointerEventData&) override { ButtonDown(); }
    void onPointerUp(const engine::PointerEventData&) override { ButtonUp(); }
    void onPointerExit(const engine::PointerEventData&) override { ButtonUp(); }
};
