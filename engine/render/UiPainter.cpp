#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SpriteAssets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// Draws the user interface over the cameras' pictures: canvases by sort order, and inside
// a canvas every element in hierarchy order, so later siblings and children cover earlier ones.
namespace engine {
namespace {

struct SpriteCacheEntry {
    std::string name;
    int id = -1;
    uint32_t generation = 0;  // of SpriteAssets: numbers found before a content change mean nothing after
};

class UiPainter {
  public:
    void paint(DrawList& out) {
        ui::StillElementsPass still;  // drawing moves nothing
        collectCanvases();
        for (Canvas* canvas : canvases_) paintSubtree(canvas->gameObject(), out, false);
    }

  private:
    void collectCanvases() {
        canvases_.clear();
        for (Graphic* g : Graphic::Enabled()) {
            const RectTransform* rt = g->rectTransform();
            Canvas* c = rt ? rt->canvas() : nullptr;
            if (c && std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end())
                canvases_.push_back(c);
        }
        std::stable_sort(canvases_.begin(), canvases_.end(),
                         [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    }

    /// `inert`: under a control that cannot be used now, drawn greyed out so it does not invite a click.
    void paintSubtree(GameObject& o, DrawList& out, bool inert) {
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components())
            if (auto* s = c->as<Selectable>(); s && c->isActiveAndEnabled() && !s->interactable) inert = true;
        for (const auto& c : o.components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* image = c->as<Image>())
                paintImage(*image, out, inert);
            else if (auto* text = c->as<Text>())
                paintText(*text, out, inert);
        }
        for (size_t i = 0; i < o.children().size(); ++i) paintSubtree(*o.children()[i], out, inert);
    }

    static Color Greyed(Color c) {
        const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        return {0.5f * grey + 0.25f, 0.5f * grey + 0.25f, 0.5f * grey + 0.27f, c.a * 0.6f};
    }

    static Rect ToTopLeft(Rect r, const DrawList& out) {
        return {r.x, static_cast<float>(out.height) - (r.y + r.height), r.width, r.height};
    }

    int spriteOf(const Image& image) {
        if (image.sprite.empty()) return -1;
        SpriteCacheEntry& e = sprites_[&image];
        if (e.name == image.sprite && e.generation == SpriteAssets::generation()) return e.id;
        if (sprites_.size() > 4096) sprites_.clear();  // forget images long gone
        SpriteCacheEntry& fresh = sprites_[&image];
        fresh.name = image.sprite;
        fresh.generation = SpriteAssets::generation();
        std::string error;
        fresh.id = SpriteAssets::Find(image.sprite, &error);
        if (fresh.id < 0) Log::Error("object \"" + image.name() + "\": Image: field \"sprite\": " + error);
        return fresh.id;
    }

    void paintImage(const Image& image, DrawList& out, bool inert) {
        const Rect r = ToTopLeft(image.filledScreenRect(), out);
        if (r.width <= 0 || r.height <= 0) return;
        const int sprite = spriteOf(image);
        if (!image.sprite.empty() && sprite < 0) return;
        const Vec2 corners[4] = {
            {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
        Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        int texture = -1;
        if (sprite >= 0) {
            const SpriteInfo& s = SpriteAssets::Get(sprite);
            const TextureInfo& tex = SpriteAssets::Texture(s.texture);
            texture = s.texture;
            // uvRect counts up from the bottom of the sprite; pictures count down from the top.
            const Rect uv = image.filledUvRect();
            const float u0 = (s.pixels.x + uv.x * s.pixels.width) / static_cast<float>(tex.width);
            const float u1 =
                (s.pixels.x + (uv.x + uv.width) * s.pixels.width) / static_cast<float>(tex.width);
            const float vTop =
                (s.pixels.y + (1 - uv.y - uv.height) * s.pixels.height) / static_cast<float>(tex.height);
            const float vBottom =
                (s.pixels.y + (1 - uv.y) * s.pixels.height) / static_cast<float>(tex.height);
            uvs[0] = {u0, vTop}, uvs[1] = {u1, vTop}, uvs[2] = {u1, vBottom}, uvs[3] = {u0, vBottom};
            if (Repeats(uv)) return paintRepeated(image, r, s, tex, uv, out, inert);
        }
        out.beginGeometry(texture, &image);
        out.addQuad(corners, uvs, ToRgba8(inert ? Greyed(image.color) : image.color));
        out.endGeometry();
    }

    /// A texture rectangle reaching beyond the picture shows it again (a scrolling strip).
    static bool Repeats(const Rect& uv) {
        return uv.width > 0 && uv.height > 0 &&
               (uv.x < 0 || uv.y < 0 || uv.x + uv.width > 1 || uv.y + uv.height > 1);
    }

    // One quad per repetition that the rectangle crosses, as the sprite drawers do.
    void paintRepeated(const Image& image, const Rect& r, const SpriteInfo& s, const TextureInfo& tex,
                       const Rect& uv, DrawList& out, bool inert) {
        constexpr int kMax = 32;
        float across[kMax][3], up[kMax][3];
        const int nu = WrapPieces(uv.x, uv.width, across, kMax);
        const int nv = WrapPieces(uv.y, uv.height, up, kMax);
        // Clamped: a piece's far end may round past its repetition, and the window refuses a whole
        // batch with a texture coordinate outside the picture.
        auto u = [&](float a) {
            return (s.pixels.x + Clamp01(a) * s.pixels.width) / static_cast<float>(tex.width);
        };
        // b counts up from the bottom of the picture, which is drawn from the top down.
        auto v = [&](float b) {
            return (s.pixels.y + (1 - Clamp01(b)) * s.pixels.height) / static_cast<float>(tex.height);
        };
        const Rgba8 color = ToRgba8(inert ? Greyed(image.color) : image.color);
        out.beginGeometry(s.texture, &image);
        for (int j = 0; j < nv; ++j) {
            const float t0 = up[j][0], t1 = up[j][1], b0 = up[j][2], b1 = b0 + (t1 - t0) * uv.height;
            const float top = r.y + r.height * (1 - t1), bottom = r.y + r.height * (1 - t0);
            for (int i = 0; i < nu; ++i) {
                const float s0 = across[i][0], s1 = across[i][1], a0 = across[i][2],
                            a1 = a0 + (s1 - s0) * uv.width;
                const float left = r.x + r.width * s0, right = r.x + r.width * s1;
                const Vec2 corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
                const Vec2 uvs[4] = {{u(a0), v(b1)}, {u(a1), v(b1)}, {u(a1), v(b0)}, {u(a0), v(b0)}};
                out.addQuad(corners, uvs, color);
            }
        }
        out.endGeometry();
    }

    void paintText(const Text& text, DrawList& out, bool inert) {
        const RectTransform* rt = text.rectTransform();
        if (!rt || text.text.empty()) return;
        DrawCommand& c = out.commands.emplace_back();
        c.kind = DrawKind::Text;
        c.rect = ToTopLeft(rt->screenRect(), out);
        c.text = &text.text;
        c.fontSize = static_cast<float>(text.fontSize) * rt->scaleFactor();
        c.bold = text.font.find("Bold") != std::string::npos;
        c.anchor = text.alignment;
        c.color = inert ? Greyed(text.color) : text.color;
        c.source = &text;
    }

    std::vector<Canvas*> canvases_;
    std::unordered_map<const Image*, SpriteCacheEntry> sprites_;
};

UiPainter& Painter() {
    static UiPainter painter;
    return painter;
}

void PaintUi(DrawList& out) { Painter().paint(out); }
[[maybe_unused]] const bool kRegistered = DrawListBuilder::RegisterOverlayPainter(&PaintUi, 0);

}  // namespace
}  // namespace engine
