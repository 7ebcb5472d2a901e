/*
 * Sends a click to its own object in the frame its control goes down, unless something else lies
 * over the object's centre. When SendClick reports success, the frame is noted in a static mark
 * shared by all instances, which PressedThisFrame compares with the current frame.
 */
#include "player/PressButtonWithInputControl.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "player/InputControls.h"

KESTRO_REGISTER(PressButtonWithInputControl)

void PressButtonWithInputControl::Describe(engine::Fields<PressButtonWithInputControl>& f) {
    f(KESTRO_FIELD(PressButtonWithInputControl, inputControl));
}

uint64_t PressButtonWithInputControl::pressedInFrame_ = 0;

bool PressButtonWithInputControl::PressedThisFrame() {
    return pressedInFrame_ == engine::Time::frameCount() + 1;
}

void PressButtonWithInputControl::onUpdate() {
    if (!InputControls::GetControlDown(inputControl.Index) || !Reachable()) return;
    // Adding 1 keeps a press in frame 0 apart from the 0 that means none.
    if (engine::EventSystem::SendClick(gameObject())) pressedInFrame_ = engine::Time::frameCount() + 1;
}

// The key presses the button as a finger would: not through a window shown over it (the pause
// key under a level-end window).
bool PressButtonWithInputControl::Reachable() const {
    const auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return true;
    const engine::Rect r = rect->screenRect();
    const engine::GameObject* top = engine::EventSystem::RaycastTop({r.x + r.width / 2, r.y + r.height / 2});
    // Climbs from the object hit to its parents, so hitting a child of the button counts too.
    for (const engine::Transform* t = top ? &top->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &gameObject()) return true;
    // Nothing hit at the centre means nothing covers it.
    return top == nullptr;
}
