#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/Math.h"

namespace engine {

enum class CanvasScaleMode {
    ConstantPixelSize = 0,    ///< one canvas unit is `scaleFactor` pixels
    ScaleWithScreenSize = 1,  ///< the canvas grows and shrinks with the screen against `referenceResolution`
};

enum class CanvasRenderMode {
    ScreenSpaceOverlay = 0,  ///< covers the whole screen
    WorldSpace = 1,          ///< a rectangle of `size` centred on its object in the world (life bars)
};

/// The root of an on-screen user interface: covers the whole screen, or in world space a
/// rectangle that moves with its object and is seen through the main camera. Elements below it
/// are laid out in canvas units; canvases with a higher `sortOrder` draw (and take
/// pointers) over lower ones. A canvas under another canvas is an ordinary element.
class Canvas : public Component {
    KESTRO_COMPONENT(Canvas)
  public:
    int sortOrder = 0;
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Vec2 size{100, 100};              ///< world space: the rectangle in canvas units
    float worldUnitsPerUnit = 0.01f;  ///< world space: world units per canvas unit
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vec2 referenceResolution{800, 600};
    /// With ScaleWithScreenSize: 0 follows the screen width, 1 the height, between blends.
    float matchWidthOrHeight = 0;

    static void Describe(Fields<Canvas>& f);
    void onEnable() override;

    /// Pixels per canvas unit (1 when the settings give no usable value). In world space it
    /// depends on the main camera, and is 0 while there is none.
    float currentScaleFactor() const;
    /// The canvas this one belongs to: the top-most canvas among itself and its ancestors.
    Canvas* rootCanvas() const;
    bool isRootCanvas() const { return rootCanvas() == this; }
};

}  // namespace engine
