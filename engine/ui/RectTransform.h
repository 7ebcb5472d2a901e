#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/Math.h"

namespace engine {

class Canvas;

/// The on-screen rectangle of a user-interface element, placed in its parent's rectangle.
/// The anchors are fractions of the parent's rectangle (equal anchors pin a point, spread
/// anchors stretch); `anchoredPosition` places the pivot relative to the anchor point and
/// `sizeDelta` is the size beyond the anchors' span, both in canvas units. Screen pixels
/// have their origin at the bottom left and y grows upward.
class RectTransform : public Component {
    KESTRO_COMPONENT(RectTransform)
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    static void Describe(Fields<RectTransform>& f);

    /// The rectangle in canvas units relative to the pivot (x and y are the lower-left corner).
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    /// The rectangle in screen pixels.
    Rect screenRect() const;
    Vec2 screenPivot() const;
    /// Pixels per canvas unit of the canvas above (1 outside a canvas).
    float scaleFactor() const;
    /// The root canvas this element is drawn on, or null.
    Canvas* canvas() const;

    // Draw order: later siblings draw over earlier ones and take pointers first.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

  private:
    friend struct RectCache;
    mutable Rect cachedPixels_{};
    mutable float cachedScale_ = 1;
    mutable Canvas* cachedCanvas_ = nullptr;
    mutable uint32_t cachedPass_ = 0;
};

namespace ui {
/// While one lives, nothing moves an element (the drawing of a frame): each rectangle is
/// worked out once and its children reuse it instead of walking up to the canvas again.
class StillElementsPass {
  public:
    StillElementsPass();
    ~StillElementsPass();
    StillElementsPass(const StillElementsPass&) = delete;
    StillElementsPass& operator=(const StillElementsPass&) = delete;

  private:
    uint32_t outer_;
};
}  // namespace ui

/// The screen point in the element's rectangle coordinates (canvas units, origin at the pivot).
/// False, leaving `localPoint` untouched, when the element is on no canvas or the point is not finite.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& localPoint);
/// Whether the screen point lies inside the element's rectangle (edges included).
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);

}  // namespace engine
