/*
 * Turns the live cameras and renderers into triangles in screen pixels. Build empties the list,
 * visits the cameras by rising depth and then runs the registered painters, whose output therefore
 * lies on top. Each camera brings the item list into drawing order and hands every item to the
 * emitter for its kind, which places it with the object's transform and then View::toScreen. The
 * item list outlives the call, so a later camera or frame can start from the order already found.
 * Emitters share the output buffers, and each closes its own command before the next one starts.
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {
// A function-local static is built on first use, so painters can register from static initialisers
// of other files in whatever order those run.
std::vector<std::pair<int, DrawListBuilder::OverlayPainter>>& Painters() {
    static std::vector<std::pair<int, DrawListBuilder::OverlayPainter>> painters;
    return painters;
}

/// The object's placement in the xy plane: origin plus the two scaled axes.
struct Placement {
    // A local point (x, y) lands at origin + axisX * x + axisY * y, so turn and scale are worked
    // out once per object and not for each corner.
    Vec2 origin, axisX, axisY;
    Vec2 apply(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
};
Placement PlacementOf(const Transform& t) {
    const Quat q = t.rotation();
    const Vec3 s = t.lossyScale();
    // Most things drawn are not turned; the turn would give these very numbers (a negative zero
    // comes out positive, hence the + 0).
    if (q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1)
        return {t.position().xy(), {s.x + 0.f, 0}, {0, s.y + 0.f}};
    // Only the xy part of each turned axis is kept, so a turn about x or y foreshortens the
    // drawing: 60 degrees about y leaves half the width.
    const Vec3 ax = q.rotate({s.x, 0, 0}), ay = q.rotate({0, s.y, 0});
    return {t.position().xy(), ax.xy(), ay.xy()};
}

Color Tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Limit on the pieces along one edge of a sprite, which bounds the arrays on the stack and the
// quads of one sprite (32 * 32 = 1024).
constexpr int kMaxPieces = 32;
}  // namespace

// Splits [start, start + length) of a repeating coordinate into pieces that each stay
// inside one repetition. Pieces: (fraction of the span where it begins, where it ends, repeat start).
int WrapPieces(float start, float length, float (*out)[3], int maxPieces) {
    // Start 0.75 and length 1.5 give three pieces: (0, 0.167, 0.75), (0.167, 0.833, 0) and (0.833,
    // 1, 0). A length of zero or less gives none.
    int n = 0;
    float at = start;
    const float end = start + length;
    while (at < end - 1e-6f && n < maxPieces) {
        // The small nudge makes a start of 0.9999999 count as the next repetition instead of
        // yielding a sliver of a piece. The piece's start can then come out a hair below 0, which
        // emitSprite clamps.
        const float tile = std::floor(at + 1e-6f);
        const float stop = std::min(end, tile + 1);
        out[n][0] = (at - start) / length;
        out[n][1] = (stop - start) / length;
        out[n][2] = at - tile;  // where the piece begins inside its repetition (0..1)
        ++n;
        at = stop;
    }
    return n;
}

// Returns true only so that a namespace-scope constant can be initialised with the call, which
// registers the painter at program start.
bool DrawListBuilder::RegisterOverlayPainter(OverlayPainter painter, int order) {
    auto& p = Painters();
    p.emplace_back(order, painter);
    // Stable, so painters with equal order run in the order they registered.
    std::stable_sort(p.begin(), p.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return true;
}

void DrawListBuilder::Build(int width, int height, DrawList& out) {
    out.clear(width, height);
    // The pointers are copied because sorting must not disturb Camera::Live(). Cameras of equal
    // depth keep their live order, as the sort is stable.
    cameras_.assign(Camera::Live().begin(), Camera::Live().end());
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* c : cameras_) BuildCamera(*c, out);
    for (auto& [order, paint] : Painters()) paint(out);
}

void DrawListBuilder::sortItems() {
    auto keysOf = [](Renderer* r) {
        return Item{r->sortingLayerIndex(),     r->sortingOrder,   r->activeMaterial().renderQueue,
                    r->gameObject().sequence(), r->drawSequence(), r};
    };
    // Draw numbers differ, so this order is total: the result does not depend on where sorting starts.
    auto before = [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sceneOrder != b.sceneOrder) return a.sceneOrder < b.sceneOrder;
        return a.drawSequence < b.drawSequence;
    };
    // While the same renderers are live, the last order is kept: their keys are read again and
    // the list is sorted only when one of them moved it out of order.
    if (itemsOfLiveChange_ == Renderer::LiveChanges() && items_.size() == Renderer::Live().size()) {
        // Keys can change without the live set changing, for example a new sortingOrder, so they
        // are read again here. The kept renderer pointers are used for this, hence the test that
        // the live set is still the same.
        for (Item& item : items_) item = keysOf(item.renderer);
    } else {
        items_.clear();
        for (Renderer* r : Renderer::Live()) items_.push_back(keysOf(r));
        itemsOfLiveChange_ = Renderer::LiveChanges();
    }
    if (!std::is_sorted(items_.begin(), items_.end(), before))
        std::sort(items_.begin(), items_.end(), before);
}

void DrawListBuilder::BuildCamera(const Camera& camera, DrawList& out) {
    View view;
    view.eye = camera.transform().position().xy();
    view.halfWidth = static_cast<float>(out.width) * 0.5f;
    view.halfHeight = static_cast<float>(out.height) * 0.5f;
    // orthographicSize is half the visible height in world units: a screen 600 pixels high with
    // size 5 gets 600 / 10 = 60 pixels per unit. Zero marks a camera that has no usable scale.
    view.pixelsPerUnit =
        camera.orthographicSize > 0 ? static_cast<float>(out.height) / (2 * camera.orthographicSize) : 0;
    // Comes before the scale test below, so a camera with no usable size still clears the
    // background.
    if (camera.clearToBackground) {
        DrawCommand& clear = out.commands.emplace_back();
        clear.kind = DrawKind::Clear;
        clear.color = camera.backgroundColor;
        clear.source = &camera;
    }
    // The emitters divide by pixelsPerUnit, so nothing past this point may run with zero.
    if (view.pixelsPerUnit <= 0) return;
    sortItems();
    for (const Item& item : items_) {
        // The casts are unchecked: a renderer may report a kind only if it really is the class
        // named in that case.
        switch (item.renderer->drawableKind()) {
            case DrawableKind::Sprite:
                emitSprite(static_cast<SpriteRenderer&>(*item.renderer), view, out);
                break;
            case DrawableKind::Line:
                emitLine(static_cast<LineRenderer&>(*item.renderer), view, out);
                break;
            case DrawableKind::Mesh:
                emitMesh(static_cast<MeshRenderer&>(*item.renderer), view, out);
                break;
        }
    }
}

// Treats the sprite as a parallelogram, one corner and two edges in world units. A repeating
// material cuts both edges into pieces and each pair of pieces becomes a quad, because coordinates
// that simply ran on would leave the sprite's own rectangle in the texture.
void DrawListBuilder::emitSprite(SpriteRenderer& r, const View& view, DrawList& out) {
    const int id = r.spriteId();
    if (id < 0) return;
    const SpriteInfo& sprite = SpriteAssets::Get(id);
    const Material& material = r.activeMaterial();
    const Vec2 size = r.drawnSize();
    const Placement p = PlacementOf(r.transform());
    // Local corners: bottom-left and the two edges, in world units.
    const Vec2 origin = p.apply({-sprite.pivot.x * size.x, -sprite.pivot.y * size.y});
    const Vec2 edgeX = p.axisX * size.x, edgeY = p.axisY * size.y;
    const Vec2 far = origin + edgeX + edgeY;
    // Deliberately generous: the true half-width is half the sum of the two x parts, while reach
    // adds all four parts whole. An unturned 2 by 1 sprite gets a reach of 3, so one touching the
    // screen's edge is not dropped.
    const float reach = (std::fabs(edgeX.x) + std::fabs(edgeY.x) + std::fabs(edgeX.y) + std::fabs(edgeY.y));
    const Vec2 centre = (origin + far) * 0.5f;
    // Half the screen in world units: 400 pixels at 60 per unit are about 6.67 units.
    const float w = view.halfWidth / view.pixelsPerUnit, h = view.halfHeight / view.pixelsPerUnit;
    if (std::fabs(centre.x - view.eye.x) > w + reach || std::fabs(centre.y - view.eye.y) > h + reach) return;

    const TextureInfo& tex = SpriteAssets::Texture(sprite.texture);
    // The sprite's pixel rectangle as fractions of the whole texture: x 32 and width 16 in a
    // texture 128 wide give 0.25 to 0.375.
    float u0 = sprite.pixels.x / static_cast<float>(tex.width),
          u1 = (sprite.pixels.x + sprite.pixels.width) / static_cast<float>(tex.width);
    float vTop = sprite.pixels.y / static_cast<float>(tex.height),
          vBottom = (sprite.pixels.y + sprite.pixels.height) / static_cast<float>(tex.height);
    // Swapping the ends mirrors the picture inside each repetition, while the quads stay where
    // they are.
    if (r.flipX) std::swap(u0, u1);
    if (r.flipY) std::swap(vTop, vBottom);
    const Rgba8 color =
        ToRgba8(material.shader->usesVertexTint() ? Tint(r.color, material.color) : material.color);

    float piecesU[kMaxPieces][3], piecesV[kMaxPieces][3];
    const Vec2 scale = material.mainTextureScale, offset = material.mainTextureOffset;
    const bool repeats = offset.x != 0 || offset.y != 0 || scale.x != 1 || scale.y != 1;
    const int nu = repeats && scale.x > 0 ? WrapPieces(offset.x, scale.x, piecesU, kMaxPieces) : 1;
    const int nv = repeats && scale.y > 0 ? WrapPieces(offset.y, scale.y, piecesV, kMaxPieces) : 1;
    // Goes with the count of 1 chosen above: WrapPieces was not called for this axis, so the
    // single piece covering the whole edge is filled in here.
    if (!repeats || scale.x <= 0) piecesU[0][0] = 0, piecesU[0][1] = 1, piecesU[0][2] = 0;
    if (!repeats || scale.y <= 0) piecesV[0][0] = 0, piecesV[0][1] = 1, piecesV[0][2] = 0;

    out.beginGeometry(material.shader->usesTexture() ? sprite.texture : -1, &r);
    for (int iv = 0; iv < nv; ++iv) {
        const float t0 = piecesV[iv][0], t1 = piecesV[iv][1];
        // A fraction of the edge times the scale is a length in repetitions: with scale 1.5, the
        // piece from 0.167 to 0.833 covers 0.667 * 1.5 = 1 whole picture.
        const float b0 = piecesV[iv][2], b1 = b0 + (t1 - t0) * (repeats ? scale.y : 1);
        for (int iu = 0; iu < nu; ++iu) {
            const float s0 = piecesU[iu][0], s1 = piecesU[iu][1];
            const float a0 = piecesU[iu][2], a1 = a0 + (s1 - s0) * (repeats ? scale.x : 1);
            // edgeY points up in the object's own space, so t1 belongs to the upper corners, in
            // the order addQuad expects; the uvs below pair b1 with t1 in the same way.
            const Vec2 corners[4] = {view.toScreen(origin + edgeX * s0 + edgeY * t1),
                                     view.toScreen(origin + edgeX * s1 + edgeY * t1),
                                     view.toScreen(origin + edgeX * s1 + edgeY * t0),
                                     view.toScreen(origin + edgeX * s0 + edgeY * t0)};
            // Clamped: a piece's far end may round past its repetition, and the window refuses a
            // whole batch with a texture coordinate outside the picture.
            auto u = [&](float a) { return u0 + (u1 - u0) * Clamp01(a); };
            auto v = [&](float b) {
                return vBottom + (vTop - vBottom) * Clamp01(b);
            };  // b counts up from the bottom
            const Vec2 uvs[4] = {{u(a0), v(b1)}, {u(a1), v(b1)}, {u(a1), v(b0)}, {u(a0), v(b0)}};
            out.addQuad(corners, uvs, color);
        }
    }
    out.endGeometry();
}

// Makes one quad for each stretch between neighbouring points. Width and colour depend on the
// fraction of the way along, so the full length is measured before anything is emitted.
void DrawListBuilder::emitLine(LineRenderer& r, const View& view, DrawList& out) {
    const int n = r.positionCount();
    if (n < 2) return;
    const Material& material = r.activeMaterial();
    const Placement p = PlacementOf(r.transform());
    auto worldOf = [&](int i) { return r.useWorldSpace ? r.points[i].xy() : p.apply(r.points[i].xy()); };
    float total = 0;
    for (int i = 1; i < n; ++i) total += (worldOf(i) - worldOf(i - 1)).length();
    // All points coincide; the fractions below would divide by zero.
    if (total <= 0) return;
    const bool tinted = material.shader->usesVertexTint();
    out.beginGeometry(material.shader->usesTexture() ? material.texture : -1, &r);
    float walked = 0;
    for (int i = 1; i < n; ++i) {
        const Vec2 a = worldOf(i - 1), b = worldOf(i);
        const float length = (b - a).length();
        // A repeated point has no direction, and the normal below divides by this length.
        if (length <= 0) continue;
        // Stretches of length 3 and 1 make a total of 4, so the second runs from 0.75 to 1. With
        // widths 1 to 2 its half-widths are 0.875 and 1.
        const float f0 = walked / total, f1 = (walked + length) / total;
        walked += length;
        // The direction turned a quarter left, at length 1: a step of (3, 4) gives (-0.8, 0.6).
        const Vec2 normal = Vec2{-(b.y - a.y), b.x - a.x} / length;
        const float w0 = Lerp(r.startWidth, r.endWidth, f0) * 0.5f,
                    w1 = Lerp(r.startWidth, r.endWidth, f1) * 0.5f;
        // addQuad takes one colour for all four corners, so a stretch is drawn in the colour at
        // its start.
        const Color c0 = Lerp(r.startColor, r.endColor, f0);
        const Vec2 corners[4] = {view.toScreen(a + normal * w0), view.toScreen(b + normal * w1),
                                 view.toScreen(b - normal * w1), view.toScreen(a - normal * w0)};
        const Vec2 uvs[4] = {{f0, 0}, {f1, 0}, {f1, 1}, {f0, 1}};
        out.addQuad(corners, uvs, ToRgba8(tinted ? Tint(c0, material.color) : material.color));
    }
    out.endGeometry();
}

void DrawListBuilder::emitMesh(MeshRenderer& r, const View& view, DrawList& out) {
    MeshFilter* filter = r.filter();
    if (!filter || !filter->mesh) return;
    const Mesh& mesh = *filter->mesh;
    const int count = static_cast<int>(mesh.vertices.size());
    // Picture coordinates are used only when there is one for each corner; otherwise every corner
    // counts as (0, 0) before scale and offset.
    const bool hasUv = mesh.uv.size() == mesh.vertices.size();
    const Material& material = r.activeMaterial();
    const Placement p = PlacementOf(r.transform());
    const Rgba8 color =
        ToRgba8(material.shader->usesVertexTint() ? Tint(r.color, material.color) : material.color);
    const Vec2 scale = material.mainTextureScale, offset = material.mainTextureOffset;
    // Mesh triangles count corners from 0, while the shared buffer already holds earlier drawing,
    // so each index is shifted by this.
    const int base = static_cast<int>(out.vertices.size());
    out.beginGeometry(material.shader->usesTexture() ? material.texture : -1, &r);
    for (int i = 0; i < count; ++i) {
        const Vec2 uv = hasUv ? mesh.uv[i] : Vec2{};
        out.vertices.push_back({view.toScreen(p.apply(mesh.vertices[i].xy())),
                                color,
                                {uv.x * scale.x + offset.x, 1 - (uv.y * scale.y + offset.y)}});
    }
    // Rounds down to whole triangles: 8 indices are read as 6.
    const size_t triangles = mesh.triangles.size() / 3 * 3;
    for (size_t t = 0; t < triangles; t += 3) {
        const int a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            r.reportBadMesh("a triangle names a corner the mesh does not have; it is skipped");
            continue;
        }
        for (int v : {a, b, c}) out.indices.push_back(base + v);
    }
    out.endGeometry();
    // If no triangle was kept, endGeometry has dropped the command, so its corners are taken back
    // as well.
    if (out.commands.empty() || out.commands.back().source != &r) out.vertices.resize(base);
}

}  // namespace engine
