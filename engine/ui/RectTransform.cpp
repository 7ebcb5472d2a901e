#include "engine/ui/RectTransform.h"

#include <climits>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

KESTRO_REGISTER(RectTransform)

void RectTransform::Describe(Fields<RectTransform>& f) {
    f(KESTRO_FIELD(RectTransform, anchorMin))(KESTRO_FIELD(RectTransform, anchorMax))(
        KESTRO_FIELD(RectTransform, pivot))(KESTRO_FIELD(RectTransform, anchoredPosition))(
        KESTRO_FIELD(RectTransform, sizeDelta));
}

namespace {

/// A rectangle in screen pixels with the scale of the canvas it lies on.
struct Frame {
    Rect pixels;
    float scale = 1;
    Canvas* canvas = nullptr;
};

Frame ScreenFrame(Canvas* canvas) {
    const Vec2 screen = EventSystem::ScreenSize();
    return {Rect{0, 0, screen.x, screen.y}, canvas ? canvas->currentScaleFactor() : 1.f, canvas};
}

/// A world-space canvas: its rectangle centred on its object as the main camera shows it.
Frame WorldFrame(Canvas* canvas) {
    const float scale = canvas->currentScaleFactor();
    const Camera* camera = Camera::main();
    if (!camera || scale <= 0) return {Rect{0, 0, 0, 0}, 1.f, canvas};
    const Vec3 centre = camera->WorldToScreenPoint(canvas->transform().position());
    const Vec2 size = canvas->size * scale;
    return {Rect{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}, scale, canvas};
}

Rect Place(const RectTransform& rt, const Frame& parent) {
    const Rect& p = parent.pixels;
    const Vec2 low{p.x + rt.anchorMin.x * p.width, p.y + rt.anchorMin.y * p.height};
    const Vec2 high{p.x + rt.anchorMax.x * p.width, p.y + rt.anchorMax.y * p.height};
    const Vec2 span = high - low;
    const Vec2 size = span + rt.sizeDelta * parent.scale;
    const Vec2 pivotAt{low.x + span.x * rt.pivot.x + rt.anchoredPosition.x * parent.scale,
                       low.y + span.y * rt.pivot.y + rt.anchoredPosition.y * parent.scale};
    return {pivotAt.x - size.x * rt.pivot.x, pivotAt.y - size.y * rt.pivot.y, size.x, size.y};
}

uint32_t gPass = 0;  // the still-elements pass in progress, 0 for none
// Never reset: an element remembers the number of the pass it was placed in.
uint32_t gPassesStarted = 0;

}  // namespace

/// Rectangles remembered during a still-elements pass.
struct RectCache {
    static bool Get(const RectTransform& rt, Frame& out) {
        if (gPass == 0 || rt.cachedPass_ != gPass) return false;
        out = {rt.cachedPixels_, rt.cachedScale_, rt.cachedCanvas_};
        return true;
    }
    static void Put(const RectTransform& rt, const Frame& f) {
        if (gPass == 0) return;
        rt.cachedPass_ = gPass;
        rt.cachedPixels_ = f.pixels;
        rt.cachedScale_ = f.scale;
        rt.cachedCanvas_ = f.canvas;
    }
};

namespace {
/// The rectangle of `o` itself: the screen for a root canvas, its own placement for an
/// element, and its parent's rectangle for an object without a RectTransform.
Frame FrameOf(const GameObject* o) {
    if (!o) return ScreenFrame(nullptr);
    const RectTransform* rt = o->GetComponent<RectTransform>();
    Frame f;
    if (rt && RectCache::Get(*rt, f)) return f;
    f = FrameOf(o->parent());
    Canvas* root = f.canvas ? nullptr : o->GetComponent<Canvas>();
    if (root)
        f = root->renderMode == CanvasRenderMode::WorldSpace ? WorldFrame(root) : ScreenFrame(root);
    else if (rt)
        f.pixels = Place(*rt, f);
    if (rt) RectCache::Put(*rt, f);
    return f;
}
}  // namespace

Rect RectTransform::screenRect() const { return FrameOf(&gameObject()).pixels; }

Rect RectTransform::rect() const {
    const Frame f = FrameOf(&gameObject());
    const float w = f.pixels.width / f.scale, h = f.pixels.height / f.scale;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vec2 RectTransform::screenPivot() const {
    const Rect r = screenRect();
    return {r.x + pivot.x * r.width, r.y + pivot.y * r.height};
}

float RectTransform::scaleFactor() const { return FrameOf(&gameObject()).scale; }
Canvas* RectTransform::canvas() const { return FrameOf(&gameObject()).canvas; }

ui::StillElementsPass::StillElementsPass() : outer_(gPass) {
    if (gPass != 0) return;  // inside another pass: share its rectangles
    if (++gPassesStarted == 0) ++gPassesStarted;
    gPass = gPassesStarted;
}
ui::StillElementsPass::~StillElementsPass() { gPass = outer_; }

int RectTransform::GetSiblingIndex() const { return gameObject().GetSiblingIndex(); }
void RectTransform::SetSiblingIndex(int index) { gameObject().SetSiblingIndex(index); }
void RectTransform::SetAsLastSibling() { gameObject().SetSiblingIndex(INT_MAX); }

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& localPoint) {
    if (!std::isfinite(screenPoint.x) || !std::isfinite(screenPoint.y)) return false;
    const Frame f = FrameOf(&rect.gameObject());
    if (!f.canvas) return false;
    const Vec2 pivotAt{f.pixels.x + rect.pivot.x * f.pixels.width,
                       f.pixels.y + rect.pivot.y * f.pixels.height};
    localPoint = (screenPoint - pivotAt) / f.scale;
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
    return rect.screenRect().contains(screenPoint);
}

}  // namespace engine
