#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

/// Base of the controls the player operates (buttons, toggles, sliders). While
/// `interactable` is false the control's object is inert: no handler on it receives
/// pointer downs, enters, drags or clicks.
class Selectable : public Component, public IPointerHandler {
  public:
    bool interactable = true;
    /// Interactable, enabled and on an active object.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

  protected:
    template <typename T>
    static void DescribeSelectable(Fields<T>& f) {
        f("interactable", static_cast<bool T::*>(&T::interactable));
    }
};

}  // namespace engine
