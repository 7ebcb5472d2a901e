#pragma once
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace engine {

/// An orthographic camera looking down the z axis at its object's x and y. Several may
/// draw one after another, lowest depth first; each clears to its background colour first
/// unless clearToBackground is off.
class Camera : public Component {
    KESTRO_COMPONENT(Camera)
  public:
    float orthographicSize = 5;  ///< half the visible height, in world units
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    float depth = 0;
    bool clearToBackground = true;

    static void Describe(Fields<Camera>& f);

    /// The camera that shows the game: the first enabled one tagged "MainCamera", else the
    /// enabled one of lowest depth; null when there is none.
    static Camera* main();
    /// Every enabled camera on an active object, in the order they were enabled.
    static const std::vector<Camera*>& Live();

    /// Half the visible width in world units for a screen of that shape.
    float halfWidth(int screenWidth, int screenHeight) const;
    /// World point to screen pixels (origin bottom-left, y up) on the current Screen.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    /// The camera was moved with `target` this frame along x (or y): drawing moves it with the
    /// target's drawn pose on that axis. Asked again every frame; drawing forgets it.
    void FollowForDrawing(GameObject& target, bool alongX);
    Ref<GameObject> drawnWithX, drawnWithY;

    void onEnable() override;
    void onDisable() override;
    ~Camera() override;
};

}  // namespace engine
