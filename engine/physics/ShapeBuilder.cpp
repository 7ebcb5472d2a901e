/*
 * Turns authored collider outlines into Box2D fixtures on a given body. The shape methods map
 * their points with the offset and a 2x3 matrix, check them against Box2D's limits, report trouble
 * through Problem and pass the finished shape to Add, which gives it the collider's material and
 * records the fixture. Some problems stop the shape; others only drop points or segments or fall
 * back to a convex hull.
 */
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"

namespace engine {
namespace {
// Box2D refuses neighbouring points closer than its slop; keep a margin above it.
constexpr float kMinimumSegment = 1.5f * b2_linearSlop;
constexpr float kMinimumArea = 1e-6f;  // square metres
// Box2D aborts on coordinates that are not finite, and its sums overflow far beyond any level.
constexpr float kLargestCoordinate = 1e6f;  // metres

bool Usable(float v) { return std::fabs(v) <= kLargestCoordinate; }  // false for NaN too
bool Usable(b2Vec2 p) { return Usable(p.x) && Usable(p.y); }
const char* kTooFar = "a number is not finite or lies beyond 1000000 units";

float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); }

/// Convex hull by the monotone chain, collinear points dropped. Returns the corner count.
int ConvexHull(b2Vec2* pts, int n, b2Vec2* out) {
    std::sort(pts, pts + n, [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    int k = 0;
    for (int i = 0; i < n; ++i) {
        while (k >= 2 && Cross(out[k - 2], out[k - 1], pts[i]) <= 0) --k;
        out[k++] = pts[i];
    }
    // The way back builds the upper side. `lower` starts one above the points already kept, so the
    // finished lower side is not popped.
    for (int i = n - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && Cross(out[k - 2], out[k - 1], pts[i]) <= 0) --k;
        out[k++] = pts[i];
    }
    // The second pass ends on the starting point again: a square leaves k at 5 and returns 4. That
    // is why `out` needs room for n + 1 points.
    return std::max(0, k - 1);
}

// Shoelace sum, positive for counter-clockwise outlines and negative for clockwise ones; Chain
// relies on the sign.
float Area(const b2Vec2* pts, int n) {
    float twice = 0;
    for (int i = 0; i < n; ++i) twice += b2Cross(pts[i], pts[(i + 1) % n]);
    return 0.5f * twice;
}

/// Drops points too close to the one kept before them; returns the count left.
int DropClosePoints(std::vector<b2Vec2>& pts, bool loop) {
    size_t kept = 0;
    // Measures from the last kept point: at 0, 5 and 10 mm the second goes (5 is within 7.5) and
    // the third stays, being 10 mm from the first.
    for (size_t i = 0; i < pts.size(); ++i)
        if (kept == 0 || b2Distance(pts[i], pts[kept - 1]) > kMinimumSegment) pts[kept++] = pts[i];
    if (loop && kept > 1 && b2Distance(pts[kept - 1], pts[0]) <= kMinimumSegment) --kept;
    const int dropped = static_cast<int>(pts.size() - kept);
    pts.resize(kept);
    return dropped;
}

std::vector<b2Vec2>& Scratch() {
    static std::vector<b2Vec2> points;  // the engine runs on one thread; reused between builds
    return points;
}
}  // namespace

ShapeBuilder::ShapeBuilder(Collider2D& owner, b2Body& body, const float mapping[6])
    : owner_(owner), body_(body), m_(mapping) {}

// The offset is added before the matrix, so it turns and scales with the object. With scale 2,
// translation (5, 0) and offset (1, 0), the point (1, 0) lands at (9, 0).
b2Vec2 ShapeBuilder::Map(Vec2 local) const {
    const Vec2 p = local + owner_.offset_;
    return {m_[0] * p.x + m_[2] * p.y + m_[4], m_[1] * p.x + m_[3] * p.y + m_[5]};
}
bool ShapeBuilder::Mirrored() const { return m_[0] * m_[3] - m_[2] * m_[1] < 0; }
// A circle shape can't become an ellipse, so the longer of the two mapped axes decides: scale (2,
// 3) gives 3.
float ShapeBuilder::Scale() const { return std::max(std::hypot(m_[0], m_[1]), std::hypot(m_[2], m_[3])); }

void ShapeBuilder::Problem(const char* field, const std::string& text) {
    // Once the flag is set, further problems of this collider are not logged; the callers decide
    // whether building goes on.
    if (owner_.reported_) return;
    owner_.reported_ = true;
    Log::Error("object \"" + owner_.name() + "\": " + owner_.typeName() + ": " + field + ": " + text);
}

void ShapeBuilder::Add(const b2Shape& shape) {
    b2FixtureDef d;
    d.shape = &shape;
    // The body scales the mass to its own field; triggers add none (a wide sight area must not
    // move the centre of mass).
    d.density = owner_.isTrigger_ ? 0.f : 1.f;
    d.friction = std::max(0.f, owner_.friction_);
    d.restitution = std::max(0.f, owner_.bounciness_);
    d.isSensor = owner_.isTrigger_;
    // ColliderOf reads this address back in the callbacks, so the collider has to outlive its
    // fixtures. CreateFixture clones the shape, so the callers may pass local ones.
    d.userData.pointer = reinterpret_cast<uintptr_t>(&owner_);
    owner_.fixtures_.push_back(body_.CreateFixture(&d));
}

void ShapeBuilder::Circle(Vec2 center, float radius, const char* field) {
    const float r = radius * Scale();
    if (!Usable(r) || !Usable(Map(center))) return Problem(field, kTooFar);
    if (!(r > b2_linearSlop))
        return Problem(field, "the circle is too small (radius " + NumberText(radius) + ")");
    b2CircleShape circle;
    circle.m_p = Map(center);
    circle.m_radius = r;
    Add(circle);
}

void ShapeBuilder::Box(Vec2 center, Vec2 size, const char* field) {
    if (!Usable(size.x) || !Usable(size.y) || !Usable(Map(center))) return Problem(field, kTooFar);
    const float hx = 0.5f * size.x, hy = 0.5f * size.y;
    const Vec2 corners[4] = {center + Vec2{-hx, -hy}, center + Vec2{hx, -hy}, center + Vec2{hx, hy},
                             center + Vec2{-hx, hy}};
    // The sign of a size does not matter: -2 by 1 gives the same corners as 2 by 1 in another
    // order, which the hull in Polygon puts right.
    if (!(std::fabs(size.x) > 0 && std::fabs(size.y) > 0))
        return Problem(field, "a box needs a width and a height above 0");
    Polygon(corners, 4, field);
}

void ShapeBuilder::Polygon(const Vec2* points, int count, const char* field) {
    if (count < 3 || count > b2_maxPolygonVertices)
        return Problem(field, "a polygon needs 3 to 8 points, not " + std::to_string(count));
    b2Vec2 mapped[b2_maxPolygonVertices];
    b2Vec2 hull[b2_maxPolygonVertices + 1];
    for (int i = 0; i < count; ++i) mapped[i] = Map(points[i]);
    if (!std::all_of(mapped, mapped + count, [](b2Vec2 p) { return Usable(p); }))
        return Problem(field, kTooFar);
    // The hull comes out counter-clockwise, so a clockwise or mirrored outline needs no handling
    // of its own.
    const int corners = ConvexHull(mapped, count, hull);
    if (corners < 3 || Area(hull, corners) < kMinimumArea) return Problem(field, "the outline has no area");
    for (int i = 0; i < corners; ++i)
        for (int j = i + 1; j < corners; ++j)
            if (b2Distance(hull[i], hull[j]) <= kMinimumSegment)
                return Problem(field, "the outline is too small");
    // No return here: a square with a fifth point inside gives 4 corners for 5 points, is reported
    // and is still built.
    if (corners != count)
        Problem(field, "the outline is not convex (or repeats a point); its convex hull is used");
    b2PolygonShape polygon;
    polygon.Set(hull, corners);
    Add(polygon);
}

void ShapeBuilder::Edges(const Vec2* points, int count, const char* field) {
    if (count < 2) return Problem(field, "an edge needs at least 2 points");
    // Checking the points before the first Add keeps a bad coordinate from leaving half the edges
    // behind.
    for (int i = 0; i < count; ++i)
        if (!Usable(Map(points[i]))) return Problem(field, kTooFar);
    for (int i = 0; i + 1 < count; ++i) {
        const b2Vec2 a = Map(points[i]), b = Map(points[i + 1]);
        if (b2Distance(a, b) <= kMinimumSegment) {
            Problem(field,
                    "points " + std::to_string(i) + " and " + std::to_string(i + 1) + " are too close");
            continue;
        }
        b2EdgeShape edge;
        edge.SetTwoSided(a, b);
        Add(edge);
    }
}

void ShapeBuilder::Chain(const Vec2* points, int count, bool loop, const char* field) {
    std::vector<b2Vec2>& pts = Scratch();
    pts.clear();
    for (int i = 0; i < count; ++i) pts.push_back(Map(points[i]));
    if (!std::all_of(pts.begin(), pts.end(), [](b2Vec2 p) { return Usable(p); }))
        return Problem(field, kTooFar);
    if (DropClosePoints(pts, loop) > 0)
        Problem(field, "neighbouring points closer than 7.5 mm were left out");
    const size_t n = pts.size();
    if (n < (loop ? 3u : 2u))
        return Problem(field, loop ? "a loop needs at least 3 points" : "a chain needs at least 2 points");
    // Box2D's chains are solid on their right going forward and its loops outside when
    // counter-clockwise.
    const bool reverse = loop ? Area(pts.data(), static_cast<int>(n)) < 0 : !Mirrored();
    // An open chain from (0, 0) to (1, 0) is turned round and runs right to left, so its right
    // side, the solid one, faces up. A mirrored mapping has already swapped the sides, so there
    // the order stays.
    if (reverse) std::reverse(pts.begin(), pts.end());
    b2ChainShape chain;
    if (loop) {
        chain.CreateLoop(pts.data(), static_cast<int>(n));
    } else {
        // Ghost points straight ahead of both ends: nothing catches on the first or last segment.
        const b2Vec2 before = pts[0] + (pts[0] - pts[1]);
        const b2Vec2 after = pts[n - 1] + (pts[n - 1] - pts[n - 2]);
        chain.CreateChain(pts.data(), static_cast<int>(n), before, after);
    }
    Add(chain);
}

}  // namespace engine
