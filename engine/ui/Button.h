#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A push button: a click on it runs `onClick` while it is interactable.
class Button : public Selectable {
    KESTRO_COMPONENT(Button)
  public:
    UIEvent<> onClick;

    static void Describe(Fields<Button>& f);
    void onPointerClick(const PointerEventData&) override;
};

}  // namespace engine
