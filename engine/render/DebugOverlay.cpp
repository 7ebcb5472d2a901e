/*
 * Draws collider outlines and a frame-time label over the game while the overlay is visible. A
 * painter registered during static initialization is handed the draw list, converts each fixture
 * from body space through world space to main-camera pixels, and adds thin quads for its edges.
 * Visibility, the smoothed frame time and buffers reused between frames live in one static state,
 * which the public methods change.
 */
#include "engine/render/DebugOverlay.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"

namespace engine {
namespace {
struct State {
    bool visible = false;
    float frameSeconds = 0;
    std::string label;  // kept between frames so drawing it allocates nothing
    std::vector<const b2Body*> bodies;
};
State& S() {
    static State state;
    return state;
}

/// World to screen pixels for the main camera (top-left origin).
struct View {
    Vec2 eye;
    float ppu, halfW, halfH;
    // World y points up and screen y down, hence the flipped sign. At 108 pixels per unit and
    // halfH 540, a point one unit above the eye gets y 432.
    Vec2 toScreen(b2Vec2 p) const { return {(p.x - eye.x) * ppu + halfW, halfH - (p.y - eye.y) * ppu}; }
};

void AddSegment(DrawList& out, Vec2 a, Vec2 b, Rgba8 color) {
    const Vec2 d = b - a;
    const float length = d.length();
    // Skips segments without length, which would divide by zero when the normal is scaled to one
    // pixel.
    if (length <= 0) return;
    const Vec2 n = Vec2{-d.y, d.x} * (1.f / length);  // one pixel each side
    const Vec2 corners[4] = {a + n, b + n, b - n, a - n};
    const Vec2 uvs[4] = {};
    out.addQuad(corners, uvs, color);
}

void AddShape(DrawList& out, const View& view, const b2Transform& xf, const b2Fixture& f) {
    const Rgba8 color = f.IsSensor() ? Rgba8{255, 220, 0, 255} : Rgba8{0, 255, 96, 255};
    // Shape points are relative to the body, so its transform is applied before the view.
    auto at = [&](b2Vec2 local) { return view.toScreen(b2Mul(xf, local)); };
    const b2Shape* shape = f.GetShape();
    switch (shape->GetType()) {
        case b2Shape::e_circle: {
            const auto* c = static_cast<const b2CircleShape*>(shape);
            // The circle is drawn as 16 straight segments, each starting at the angle where the
            // previous one ended.
            constexpr int kSides = 16;
            for (int i = 0; i < kSides; ++i) {
                const float a0 = 6.2831853f * static_cast<float>(i) / kSides,
                            a1 = 6.2831853f * static_cast<float>(i + 1) / kSides;
                AddSegment(out, at(c->m_p + c->m_radius * b2Vec2(std::cos(a0), std::sin(a0))),
                           at(c->m_p + c->m_radius * b2Vec2(std::cos(a1), std::sin(a1))), color);
            }
            break;
        }
        case b2Shape::e_polygon: {
            const auto* p = static_cast<const b2PolygonShape*>(shape);
            // The modulo joins the last vertex back to the first.
            for (int i = 0; i < p->m_count; ++i)
                AddSegment(out, at(p->m_vertices[i]), at(p->m_vertices[(i + 1) % p->m_count]), color);
            break;
        }
        case b2Shape::e_edge: {
            const auto* e = static_cast<const b2EdgeShape*>(shape);
            AddSegment(out, at(e->m_vertex1), at(e->m_vertex2), color);
            break;
        }
        case b2Shape::e_chain: {
            const auto* c = static_cast<const b2ChainShape*>(shape);
            // No wrap-around is needed: Box2D stores a loop with its first vertex repeated at the
            // end, and an open chain must stay open.
            for (int i = 0; i + 1 < c->m_count; ++i)
                AddSegment(out, at(c->m_vertices[i]), at(c->m_vertices[i + 1]), color);
            break;
        }
        default:
            break;
    }
}

void PaintColliders(DrawList& out) {
    Engine* engine = Engine::CurrentOrNull();
    const Camera* camera = Camera::main();
    // A size of zero would divide by zero in the scale below, and a negative one would mirror the
    // picture.
    if (!engine || !camera || camera->orthographicSize <= 0) return;
    const View view{camera->transform().position().xy(),
                    static_cast<float>(out.height) / (2 * camera->orthographicSize),
                    static_cast<float>(out.width) * 0.5f, static_cast<float>(out.height) * 0.5f};
    // Several colliders can share a body, and the loop below draws all fixtures of a body, so each
    // body is collected once. Clearing keeps the vector's capacity for the next frame.
    auto& bodies = S().bodies;
    bodies.clear();
    for (Collider2D* c : engine->FindObjectsOfType<Collider2D>())
        if (c->attached() && c->box2dBody() &&
            std::find(bodies.begin(), bodies.end(), c->box2dBody()) == bodies.end())
            bodies.push_back(c->box2dBody());
    out.beginGeometry(-1, nullptr);
    for (const b2Body* body : bodies)
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            AddShape(out, view, body->GetTransform(), *f);
    out.endGeometry();
}

void PaintOverlay(DrawList& out) {
    State& s = S();
    if (!s.visible) return;
    PaintColliders(out);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f ms  (%.0f fps)", s.frameSeconds * 1000.f,
                  s.frameSeconds > 0 ? 1.f / s.frameSeconds : 0.f);
    s.label.assign(buffer);
    DrawCommand& c = out.commands.emplace_back();
    c.kind = DrawKind::Text;
    c.rect = {8, 8, 0, 0};
    // The command takes a pointer to the text, so the label lives in the static state and not in a
    // local that ends with this call.
    c.text = &s.label;
    c.fontSize = 16;
    c.color = {1, 1, 0, 1};
}
// The initializer is run for its side effect of registering the painter; the constant itself is
// not read.
[[maybe_unused]] const bool kRegistered = DrawListBuilder::RegisterOverlayPainter(&PaintOverlay, 1000);
}  // namespace

bool DebugOverlay::visible() { return S().visible; }
void DebugOverlay::SetVisible(bool visible) { S().visible = visible; }
void DebugOverlay::ReportFrameTime(float seconds) {
    float& f = S().frameSeconds;
    // The first report is taken as it is; later ones count for a tenth, so one slow frame barely
    // moves the figure: 0.016 followed by 0.026 gives 0.017.
    f = f <= 0 ? seconds : f * 0.9f + seconds * 0.1f;
}
void DebugOverlay::Reset() {
    S().visible = false;
    // Zero makes the next reported time start the average afresh.
    S().frameSeconds = 0;
}

}  // namespace engine
