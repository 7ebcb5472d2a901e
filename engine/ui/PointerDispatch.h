#pragma once
#include "engine/ui/PointerEvents.h"

namespace engine {
class GameObject;

namespace ui {

enum class PointerEvent { Down, Up, Enter, Exit, Drag, Click };

/// An object whose control (button, toggle, slider) is not interactable.
bool IsInert(const GameObject& o);
/// The object that takes the pointer events of a hit: the hit object or the nearest
/// ancestor inside its canvas with an enabled IPointerHandler. Null when there is none,
/// or when an inert control comes first (it swallows the event).
GameObject* HandlerTarget(GameObject* hit);
/// Calls the handlers of `o` in component order. Down, enter, drag and click do nothing
/// on an inert object; up and exit always arrive, so every press and enter is closed.
void Send(GameObject& o, PointerEvent event, const PointerEventData& data);
/// The object of the topmost pointer-hit graphic at the screen point, or null.
GameObject* RaycastTop(Vec2 screenPoint);
/// Whether `a` is drawn after (over) `b` in hierarchy order.
bool DrawnAfter(const GameObject& a, const GameObject& b);

}  // namespace ui
}  // namespace engine
