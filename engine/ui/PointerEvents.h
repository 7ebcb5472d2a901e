#pragma once
#include "engine/Math.h"

namespace engine {

/// One pointer event: the finger (or the mouse acting as one) and where it is, in screen pixels.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{};
    Vec2 delta{};          ///< movement since the previous frame
    Vec2 pressPosition{};  ///< where this pointer went down
};

/// Pointer id of clicks made by code (EventSystem::Click).
constexpr int kProgrammaticPointerId = -2;

/// Implemented by components that react to pointers on their object's on-screen element.
/// The handlers of one object run in component order. Down, enter, drag and click go to
/// the topmost element under the pointer; up goes to the element that received the down.
class IPointerHandler {
  public:
    virtual ~IPointerHandler() = default;
    virtual void onPointerDown(const PointerEventData&) {}
    virtual void onPointerUp(const PointerEventData&) {}
    virtual void onPointerEnter(const PointerEventData&) {}
    virtual void onPointerExit(const PointerEventData&) {}
    virtual void onPointerDrag(const PointerEventData&) {}
    virtual void onPointerClick(const PointerEventData&) {}
};

}  // namespace engine
