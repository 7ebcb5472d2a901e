/*
 * Keeps one record per finger and turns each frame's touch list into down, up, enter, exit, drag
 * and click events. Route handles the listed touches first, then releases fingers that vanished
 * from the list, and only then removes finished records. Hovered and pressed objects are held as
 * Ref and fetched again before use, since handlers may change the scene between events.
 */
#include "engine/ui/PointerRouter.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/PointerDispatch.h"

namespace engine::ui {

// The returned reference points into the vector, so it holds only until a record is next added or
// erased.
PointerRouter::Pointer& PointerRouter::add(int id, Vec2 position) {
    Pointer p;
    p.id = id;
    p.pressPosition = position;
    pointers_.push_back(p);
    return pointers_.back();
}

PointerRouter::Pointer* PointerRouter::find(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void PointerRouter::Clear() {
    if (routing_) {
        // Emptying the vector now would invalidate the Pointer references that the running Route
        // still uses.
        clearRequested_ = true;  // a handler changed the scene: stop after its event
        return;
    }
    pointers_.clear();
}

void PointerRouter::Route(const std::vector<Touch>& touches) {
    routing_ = true;
    for (Pointer& p : pointers_) p.seen = false;
    for (size_t i = 0; i < touches.size() && !clearRequested_; ++i) routeTouch(touches[i]);
    // A finger that left the list without ending (input reset): release without a click.
    for (size_t i = 0; i < pointers_.size() && !clearRequested_; ++i) {
        if (pointers_[i].seen) continue;
        release(pointers_[i], PointerEventData{pointers_[i].id, {}, {}, pointers_[i].pressPosition}, false);
    }
    std::erase_if(pointers_, [](const Pointer& p) { return !p.seen || p.ended; });
    routing_ = false;
    if (std::exchange(clearRequested_, false)) pointers_.clear();
}

void PointerRouter::routeTouch(const Touch& t) {
    Pointer* p = find(t.fingerId);
    if (t.phase == TouchPhase::Began) {
        if (p) {  // a reused finger id whose end never came: close the old press first
            release(*p, PointerEventData{t.fingerId, t.position, {}, p->pressPosition}, false);
            // Erasing invalidates p, which is why it is assigned again from add below.
            std::erase_if(pointers_, [&](const Pointer& q) { return q.id == t.fingerId; });
        }
        p = &add(t.fingerId, t.position);
    } else if (!p) {
        p = &add(t.fingerId, t.position);  // a finger already down before routing began: no press
    }
    p->seen = true;
    const PointerEventData d{t.fingerId, t.position, t.deltaPosition, p->pressPosition};
    switch (t.phase) {
        case TouchPhase::Began:
            press(*p, d);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // Hover is worked out anew for a still finger too, because elements can move or appear
            // beneath it.
            hoverTo(*p, HandlerTarget(RaycastTop(t.position)), d);
            if (t.phase == TouchPhase::Moved)
                if (GameObject* pressed = p->press.get()) Send(*pressed, PointerEvent::Drag, d);
            // Drags follow the pressed object even when the finger has slid off it.
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            release(*p, d, t.phase == TouchPhase::Ended);
            p->ended = true;  // removed after routing
            break;
    }
}

void PointerRouter::press(Pointer& p, const PointerEventData& d) {
    GameObject* target = HandlerTarget(RaycastTop(d.position));
    hoverTo(p, target, d);
    if (!target) return;
    // Stored before the down is sent, so the record is complete when handlers run.
    p.press = target->ref();
    Send(*target, PointerEvent::Down, d);
}

void PointerRouter::release(Pointer& p, const PointerEventData& d, bool mayClick) {
    GameObject* pressed = p.press.get();
    p.press.reset();
    if (pressed) {
        Send(*pressed, PointerEvent::Up, d);
        // The hit is looked up again after the up handlers have run: a click needs the finger to
        // end over the same handler object it pressed, as the scene stands now.
        if (mayClick && HandlerTarget(RaycastTop(d.position)) == pressed)
            Send(*pressed, PointerEvent::Click, d);
    }
    hoverTo(p, nullptr, d);
}

void PointerRouter::hoverTo(Pointer& p, GameObject* target, const PointerEventData& d) {
    GameObject* old = p.hover.get();
    if (old == target) return;
    // The new target is recorded before exit and enter are sent, so a repeated call with the same
    // target sends nothing.
    p.hover = target ? target->ref() : Ref<GameObject>{};
    if (old) Send(*old, PointerEvent::Exit, d);
    if (target) Send(*target, PointerEvent::Enter, d);
}

}  // namespace engine::ui
