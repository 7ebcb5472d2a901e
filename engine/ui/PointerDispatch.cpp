/*
 * Finds which object a screen point hits, which object should handle that hit, and delivers the
 * event to it. The usual path is RaycastTop for the topmost graphic, HandlerTarget to climb from
 * there to a handler, then Send to call that object's enabled handlers. Nothing is remembered
 * between calls, so the caller keeps track of what is pressed or hovered.
 */
#include "engine/ui/PointerDispatch.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {

// Indexed by the numeric value of PointerEvent, so the order must match that enum.
const char* const kHookNames[] = {"pointer down", "pointer up",   "pointer enter",
                                  "pointer exit", "pointer drag", "pointer click"};

void Call(IPointerHandler& h, PointerEvent event, const PointerEventData& d) {
    switch (event) {
        case PointerEvent::Down:
            h.onPointerDown(d);
            break;
        case PointerEvent::Up:
            h.onPointerUp(d);
            break;
        case PointerEvent::Enter:
            h.onPointerEnter(d);
            break;
        case PointerEvent::Exit:
            h.onPointerExit(d);
            break;
        case PointerEvent::Drag:
            h.onPointerDrag(d);
            break;
        case PointerEvent::Click:
            h.onPointerClick(d);
            break;
    }
}

bool HasHandler(const GameObject& o) {
    for (const auto& c : o.components())
        if (c->isActiveAndEnabled() && dynamic_cast<IPointerHandler*>(c.get())) return true;
    return false;
}

int Depth(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

bool IsInert(const GameObject& o) {
    // A disabled control still makes its object inert while interactable is false; only a
    // destroyed one is passed over.
    for (const auto& c : o.components())
        if (auto* s = dynamic_cast<const Selectable*>(c.get()); s && !c->destroyed() && !s->interactable)
            return true;
    return false;
}

GameObject* HandlerTarget(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent()) {
        // Tested before HasHandler because a Selectable is itself a pointer handler and would
        // otherwise be returned as the target.
        if (IsInert(*o)) return nullptr;
        if (HasHandler(*o)) return o;
        if (o->GetComponent<Canvas>()) return nullptr;  // events do not leave their canvas
    }
    return nullptr;
}

void Send(GameObject& o, PointerEvent event, const PointerEventData& data) {
    const bool closing = event == PointerEvent::Up || event == PointerEvent::Exit;
    if (!closing && IsInert(o)) return;
    const auto& components = o.components();
    // Index loop: a handler may add components.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->isActiveAndEnabled()) continue;
        auto* handler = dynamic_cast<IPointerHandler*>(c);
        if (!handler) continue;
        o.engine().Guarded(*c, kHookNames[static_cast<int>(event)], [&] { Call(*handler, event, data); });
    }
}

bool DrawnAfter(const GameObject& a, const GameObject& b) {
    const GameObject* x = &a;
    const GameObject* y = &b;
    int dx = Depth(a), dy = Depth(b);
    // Lift the deeper object until both stand at the same depth: depths 4 and 2 move x up twice.
    // Meeting the other object on the way means it is an ancestor.
    for (; dx > dy; --dx)
        if ((x = x->parent()) == y) return true;  // a child draws over its parent
    for (; dy > dx; --dy)
        if ((y = y->parent()) == x) return false;
    // Equal here only when a and b are the same object, which is not drawn after itself.
    if (x == y) return false;
    while (x->parent() != y->parent()) x = x->parent(), y = y->parent();
    if (!x->parent()) return x->sequence() > y->sequence();  // top-level objects: later ones on top
    return x->GetSiblingIndex() > y->GetSiblingIndex();
}

GameObject* RaycastTop(Vec2 screenPoint) {
    GameObject* best = nullptr;
    int bestOrder = 0;
    for (Graphic* g : Graphic::Enabled()) {
        if (!g->raycastTarget) continue;
        const RectTransform* rt = g->rectTransform();
        const Canvas* canvas = rt ? rt->canvas() : nullptr;
        // The whole element rectangle is tested, so the cut-away part of a partly filled Image
        // still takes hits.
        if (!canvas || !canvas->isActiveAndEnabled() || !rt->screenRect().contains(screenPoint)) continue;
        GameObject& o = g->gameObject();
        // The canvas sort order decides first; hierarchy order only breaks ties between equal sort
        // orders.
        const bool above = !best || canvas->sortOrder > bestOrder ||
                           (canvas->sortOrder == bestOrder && DrawnAfter(o, *best));
        if (above) best = &o, bestOrder = canvas->sortOrder;
    }
    return best;
}

}  // namespace engine::ui
