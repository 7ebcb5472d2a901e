#pragma once
#include <vector>

#include "engine/Handle.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class GameObject;

namespace ui {

/// Turns the touch list into pointer events, one state per finger, so several fingers
/// act independently: each finger's up goes to what it pressed.
class PointerRouter {
  public:
    void Route(const std::vector<Touch>& touches);
    /// Forgets every finger without sending events (the scene changed).
    void Clear();

  private:
    struct Pointer {
        int id = 0;
        Ref<GameObject> hover;  // the handler object the finger is over
        Ref<GameObject> press;  // the handler object that received its down
        Vec2 pressPosition{};
        bool seen = false;   // in this frame's touch list
        bool ended = false;  // lifted this frame
    };
    Pointer& add(int id, Vec2 position);
    Pointer* find(int id);
    void routeTouch(const Touch& touch);
    void press(Pointer& p, const PointerEventData& d);
    void release(Pointer& p, const PointerEventData& d, bool mayClick);
    void hoverTo(Pointer& p, GameObject* target, const PointerEventData& d);

    std::vector<Pointer> pointers_;
    bool routing_ = false;
    bool clearRequested_ = false;
};

}  // namespace ui
}  // namespace engine
