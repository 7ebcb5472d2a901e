/*
 * Keeps a list of enabled cameras, which they join and leave through onEnable and onDisable, and
 * picks the main one from it. The conversions between world and screen share one scale, taken from
 * the screen height and orthographicSize, so the width shows more or less world as the shape
 * changes.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
std::vector<Camera*>& LiveList() {
    static std::vector<Camera*> list;
    return list;
}
}  // namespace

void Camera::Describe(Fields<Camera>& f) {
    f(KESTRO_FIELD(Camera, orthographicSize));
    f(KESTRO_FIELD(Camera, backgroundColor));
    f(KESTRO_FIELD(Camera, depth));
    f(KESTRO_FIELD(Camera, clearToBackground));
}

const std::vector<Camera*>& Camera::Live() { return LiveList(); }

Camera* Camera::main() {
    Camera* lowest = nullptr;
    for (Camera* c : LiveList()) {
        if (c->gameObject().compareTag("MainCamera")) return c;
        // The strict comparison keeps the camera enabled first when depths are equal.
        if (!lowest || c->depth < lowest->depth) lowest = c;
    }
    return lowest;
}

// Size 5 on a 1920 by 1080 screen gives about 8.89; a screen without height falls back to a square
// view.
float Camera::halfWidth(int screenWidth, int screenHeight) const {
    return screenHeight > 0
               ? orthographicSize * static_cast<float>(screenWidth) / static_cast<float>(screenHeight)
               : orthographicSize;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const float h = static_cast<float>(Screen::height()), w = static_cast<float>(Screen::width());
    // Size 5 at 1080 pixels high gives 108 pixels per unit, so a point one unit right of the eye
    // lands 108 pixels right of the centre.
    const float pixelsPerUnit = h / (2 * orthographicSize);
    Vec3 eye = transform().position();
    return {(world.x - eye.x) * pixelsPerUnit + w / 2, (world.y - eye.y) * pixelsPerUnit + h / 2,
            world.z - eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const float h = static_cast<float>(Screen::height()), w = static_cast<float>(Screen::width());
    const float unitsPerPixel = (2 * orthographicSize) / h;
    Vec3 eye = transform().position();
    return {(screen.x - w / 2) * unitsPerPixel + eye.x, (screen.y - h / 2) * unitsPerPixel + eye.y,
            eye.z + screen.z};
}

void Camera::FollowForDrawing(GameObject& target, bool alongX) {
    (alongX ? drawnWithX : drawnWithY) = target.ref();
}

void Camera::onEnable() {
    auto& list = LiveList();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::onDisable() {
    auto& list = LiveList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Leaves the list even if onDisable was not called before, so no dangling pointer stays in it;
// removing twice does no harm.
Camera::~Camera() { Camera::onDisable(); }

KESTRO_REGISTER(Camera)

}  // namespace engine
