#pragma once
#include "data/KestroLists.h"
#include "engine/ComponentRegistry.h"

/// Lets a named control press the on-screen button or menu entry on the same object: in
/// the frame the control goes down, the object's click handlers get a click.
class PressButtonWithInputControl : public engine::Component {
    KESTRO_COMPONENT(PressButtonWithInputControl)
  public:
    KestroLists::ListOfInputControls inputControl;

    static void Describe(engine::Fields<PressButtonWithInputControl>& f);
    void onUpdate() override;
};
