#pragma once
#include <cstdint>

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

    /// Some control pressed a button in the frame now running (a back key taken by a back button).
    static bool PressedThisFrame();
    static void ResetForTests() { pressedInFrame_ = 0; }

  private:
    bool Reachable() const;
    static uint64_t pressedInFrame_;  // frame count + 1 of the last press, 0 for none
};
