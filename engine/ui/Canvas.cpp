/*
 * Works out how many pixels one canvas unit covers and finds the top-most canvas above an element.
 * A screen-space canvas takes its scale from its own settings and the screen size, a world-space
 * one from the main camera's view height. Unusable settings are only logged when the canvas is
 * enabled; the scale is computed afresh at each call and applies its own fallback.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {

KESTRO_REGISTER(Canvas)

void Canvas::Describe(Fields<Canvas>& f) {
    f(KESTRO_FIELD(Canvas, sortOrder))(KESTRO_FIELD(Canvas, scaleMode))(KESTRO_FIELD(Canvas, scaleFactor))(
        KESTRO_FIELD(Canvas, referenceResolution))(KESTRO_FIELD(Canvas, matchWidthOrHeight));
    f(KESTRO_FIELD(Canvas, renderMode))(KESTRO_FIELD(Canvas, size))(KESTRO_FIELD(Canvas, worldUnitsPerUnit));
}

void Canvas::onEnable() {
    if (renderMode == CanvasRenderMode::WorldSpace) {
        // The negated tests also catch NaN, for which > and >= are false.
        if (!(worldUnitsPerUnit > 0) || !(size.x >= 0 && size.y >= 0))
            Log::Error("object \"" + name() +
                       "\": Canvas: worldUnitsPerUnit must be above 0 and size not below 0");
        return;
    }
    const bool scaled = scaleMode == CanvasScaleMode::ScaleWithScreenSize;
    if (!scaled && !(scaleFactor > 0))
        Log::Error("object \"" + name() + "\": Canvas: scaleFactor must be above 0; 1 is used");
    if (scaled && !(referenceResolution.x > 0 && referenceResolution.y > 0))
        Log::Error("object \"" + name() +
                   "\": Canvas: referenceResolution must be above 0; a scale of 1 is used");
}

float Canvas::currentScaleFactor() const {
    if (renderMode == CanvasRenderMode::WorldSpace) {
        const Camera* camera = Camera::main();
        if (!camera || !(camera->orthographicSize > 0)) return 0;
        // The view is 2 * orthographicSize world units high: with size 5, a 720-pixel screen and
        // 0.01 world units per canvas unit, 0.01 * 720 / 10 = 0.72 pixels.
        const float scale =
            worldUnitsPerUnit * static_cast<float>(Screen::height()) / (2 * camera->orthographicSize);
        return std::isfinite(scale) && scale > 0 ? scale : 0.f;
    }
    float scale = scaleFactor;
    if (scaleMode == CanvasScaleMode::ScaleWithScreenSize) {
        // Blends the width and height ratios on a log scale, so halving one and doubling the other cancel.
        const Vec2 screen = EventSystem::ScreenSize();
        const float logWidth = std::log2(screen.x / referenceResolution.x);
        const float logHeight = std::log2(screen.y / referenceResolution.y);
        // A 1600 x 600 screen against 800 x 600 gives logs 1 and 0; a match of 0.5 yields 2^0.5,
        // about 1.41.
        scale = std::exp2(logWidth + (logHeight - logWidth) * Clamp01(matchWidthOrHeight));
    }
    // A reference side of zero arrives here as infinity or NaN and becomes 1.
    return std::isfinite(scale) && scale > 0 ? scale : 1.f;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Goes on past the first canvas found, so the last one kept is the top-most.
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

}  // namespace engine
