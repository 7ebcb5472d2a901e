#pragma once
#include <functional>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

/// Listens to the clicks of the Button on an object while its owner is enabled.
class ButtonClicks {
  public:
    /// Starts listening; a warning names `owner` when the object has no Button.
    void Listen(const engine::Component& owner, engine::GameObject& buttonObject,
                std::function<void()> onClick);
    void Stop();

  private:
    engine::Ref<engine::Button> button_;
    int listener_ = 0;
};
