/*
 * Keeps the enabled dispatchers and the screen size, and sends pointer events to objects on
 * request from code. The dispatchers form a list in enabling order whose front is the one in use;
 * when that one is disabled, the next takes over. Click looks up the handler for its target and
 * plays a whole tap, while SendClick skips both that search and the dispatcher check.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/PointerDispatch.h"
#include "engine/ui/RectTransform.h"

namespace engine {

KESTRO_REGISTER(EventSystem)

namespace {
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

Vec2& Screen() {
    static Vec2 size{1280, 720};
    return size;
}
}  // namespace

void EventSystem::onEnable() {
    auto& systems = EnabledSystems();
    systems.push_back(this);
    if (systems.size() > 1)
        Log::Warning("object \"" + name() + "\": there are " + std::to_string(systems.size()) +
                     " EventSystem components enabled; only the first one (on \"" + systems.front()->name() +
                     "\") is used");
}

void EventSystem::onDisable() { std::erase(EnabledSystems(), this); }

EventSystem* EventSystem::current() {
    const auto& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.front();
}

bool EventSystem::ExistsInScene() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return false;
    // Asks the components themselves, because the list behind current() holds a system only once
    // its onEnable has run.
    for (EventSystem* s : engine->FindObjectsOfType<EventSystem>())
        if (s->enabled()) return true;
    return false;
}

bool EventSystem::Click(GameObject& target) {
    if (!current()) {
        Log::Warning("click on \"" + target.name() + "\": the scene has no enabled EventSystem");
        return false;
    }
    if (!target.activeInHierarchy()) return false;
    GameObject* handler = ui::HandlerTarget(&target);
    if (!handler) {
        Log::Info("click on \"" + target.name() + "\": nothing there takes pointers (not interactable?)");
        return false;
    }
    const RectTransform* rt = target.GetComponent<RectTransform>();
    const Rect r = rt ? rt->screenRect() : Rect{};
    // The tap lands in the middle of the rectangle: x 100 and width 50 give 125. Without a
    // RectTransform the point is (0, 0).
    const Vec2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const PointerEventData d{kProgrammaticPointerId, at, {}, at};
    // The handler is looked up once, so all five events reach the same object even if an earlier
    // one changes what lies there.
    for (ui::PointerEvent e : {ui::PointerEvent::Enter, ui::PointerEvent::Down, ui::PointerEvent::Up,
                               ui::PointerEvent::Click, ui::PointerEvent::Exit})
        ui::Send(*handler, e, d);
    return true;
}

bool EventSystem::SendClick(GameObject& target) {
    if (!target.activeInHierarchy() || ui::IsInert(target)) return false;
    const PointerEventData d{kProgrammaticPointerId, {}, {}, {}};
    ui::Send(target, ui::PointerEvent::Click, d);
    return true;
}

GameObject* EventSystem::RaycastTop(Vec2 screenPoint) { return ui::RaycastTop(screenPoint); }

Vec2 EventSystem::ScreenSize() { return Screen(); }

void EventSystem::SetScreenSize(float width, float height) {
    // Negated so that NaN is refused too. The previous size then stays, which keeps the ratios
    // Canvas takes logarithms of above zero.
    if (!(width > 0 && height > 0)) {
        Log::Error("screen size " + std::to_string(width) + " x " + std::to_string(height) + " ignored");
        return;
    }
    Screen() = {width, height};
}

}  // namespace engine
