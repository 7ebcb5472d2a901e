#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

/// The scene's user-interface event dispatcher (one per scene). While one is enabled,
/// the fingers of the touch list (the mouse acting as one included) are routed at frame
/// start as pointer down, up, enter, exit, drag and click events to the IPointerHandler
/// components of the topmost element under each finger.
class EventSystem : public Component {
    KESTRO_COMPONENT(EventSystem)
  public:
    void onEnable() override;
    void onDisable() override;

    /// The enabled dispatcher, or null.
    static EventSystem* current();
    /// Whether the running scene has an active object with an enabled EventSystem
    /// (answers correctly while the scene's objects are still being enabled).
    static bool ExistsInScene();

    /// Taps the object as a finger would (enter, down, up, click, exit), going to the same
    /// handlers a real tap on it reaches. False, doing nothing, when no dispatcher is
    /// enabled, the object is inactive, or nothing there takes pointers (a
    /// non-interactable button stays inert).
    static bool Click(GameObject& target);
    /// Delivers only a click to the object's own handlers (a control pressing a button).
    static bool SendClick(GameObject& target);

    /// The object of the topmost pointer-hit graphic at the screen point, or null: highest
    /// canvas sort order first, then the element drawn last (later sibling, deeper child).
    static GameObject* RaycastTop(Vec2 screenPoint);
    static bool IsPointerOverUI(Vec2 screenPoint) { return RaycastTop(screenPoint) != nullptr; }

    /// The screen in pixels (set by the window backend; 1280 x 720 until then).
    static Vec2 ScreenSize();
    static void SetScreenSize(float width, float height);
};

}  // namespace engine
