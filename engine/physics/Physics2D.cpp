/*
 * Answers overlap and ray questions about the current engine's physics world and keeps the lists
 * of colliders that ignore each other. A query first has World() push moved transforms into Box2D,
 * whose tree then offers fixtures with fitting boxes to a callback object that does the layer and
 * shape tests. Raycast runs two queries in turn, one around the origin and one along the ray. The
 * contact filter in PhysicsWorld.cpp reads the ignore lists.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {
namespace {
constexpr float kLongestRay = 1e6f;  // metres; an endless ray stops here
// Touching with the rim counts; the distance comes back with rounding of about this much.
constexpr float kRimTolerance = 1e-4f;  // metres

// Queued poses go in first, so a query sees objects moved since the last step.
PhysicsWorld::Impl& World() {
    PhysicsWorld& physics = Engine::Current().physics();
    physics.SyncTransforms();
    return physics.impl();
}

// Mask 5 (binary 101) shifted by layer 2 leaves 1, so layer 2 passes and layer 1 does not. The
// layer has to lie in 0..31, or the shift is undefined.
bool OnLayers(const Collider2D* c, uint32_t mask) { return c && ((mask >> c->gameObject().layer()) & 1u); }

/// Colliders overlapping a circle; stops after the first when `first` is set.
struct CircleQuery final : b2QueryCallback {
    b2CircleShape circle;
    b2Transform identity;
    uint32_t mask = 0;
    bool first = false;
    std::vector<Collider2D*>* out = nullptr;
    Collider2D* hit = nullptr;

    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = ColliderOf(f);
        // A collider can own several fixtures, and a chain is offered once per segment, so the
        // list is searched before the costlier distance test.
        if (!OnLayers(c, mask) || (out && std::find(out->begin(), out->end(), c) != out->end())) return true;
        if (!Touches(*f)) return true;
        hit = c;
        if (out) out->push_back(c);
        // Box2D goes on while this is true; false ends the search at the first hit, in tree order
        // and not by distance.
        return !first;
    }

    bool Touches(const b2Fixture& f) const {
        const b2Shape* shape = f.GetShape();
        const b2Transform& xf = f.GetBody()->GetTransform();
        b2AABB box;
        circle.ComputeAABB(&box, identity, 0);
        for (int i = 0; i < shape->GetChildCount(); ++i) {
            b2AABB part;
            shape->ComputeAABB(&part, xf, i);
            if (b2TestOverlap(box, part) &&
                AuthoredDistance(*shape, i, xf) <= circle.m_radius + kRimTolerance)
                return true;
        }
        return false;
    }

    /// From the circle's centre to the shape as authored: Box2D's polygons and edges carry a
    /// 1 cm skin that the game never drew and must not feel (a ground test would see ground
    /// 1 cm below the feet).
    float AuthoredDistance(const b2Shape& shape, int child, const b2Transform& xf) const {
        b2DistanceInput in;
        in.proxyA.Set(&circle, 0);
        // With the query's radius zeroed the distance runs from its centre; Touches compares it
        // with the radius afterwards.
        in.proxyA.m_radius = 0;
        in.proxyB.Set(&shape, child);
        // A circle's radius is its real size, so it stays: radius 0.5 with its centre 2 m away
        // gives 1.5, and a query of radius 1.5 touches it.
        if (shape.GetType() != b2Shape::e_circle) in.proxyB.m_radius = 0;
        in.transformA = identity;
        in.transformB = xf;
        in.useRadii = true;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput result;
        b2Distance(&result, &cache, &in);
        return result.distance;
    }
};

CircleQuery MakeCircleQuery(Vec2 center, float radius, uint32_t mask) {
    CircleQuery q;
    q.identity.SetIdentity();
    q.circle.m_p = ToB2(center);
    // A negative, infinite or NaN radius becomes 0, which leaves a test of the centre point.
    q.circle.m_radius = std::isfinite(radius) ? std::max(0.f, radius) : 0.f;
    q.mask = mask;
    return q;
}

void RunCircleQuery(CircleQuery& q) {
    b2AABB box;
    q.circle.ComputeAABB(&box, q.identity, 0);
    World().world.QueryAABB(&q, box);
}

/// A collider the ray starts in: hit at once.
struct InsideQuery final : b2QueryCallback {
    b2Vec2 point;
    uint32_t mask = 0;
    Collider2D* hit = nullptr;
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = ColliderOf(f);
        if (!OnLayers(c, mask) || !f->TestPoint(point)) return true;
        hit = c;
        return false;
    }
};

struct RayQuery final : b2RayCastCallback {
    uint32_t mask = 0;
    RaycastHit2D best;
    float bestFraction = 2;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = ColliderOf(f);
        // -1 skips the fixture and leaves the ray's length as it is; 0 would end the ray here.
        if (!OnLayers(c, mask)) return -1;
        if (fraction < bestFraction) {
            bestFraction = fraction;
            best.collider = c;
            best.point = FromB2(point);
            best.normal = FromB2(normal);
        }
        return fraction;  // clip: only nearer hits are reported from now on
    }
};
}  // namespace

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
    CircleQuery q = MakeCircleQuery(center, radius, layerMask);
    q.first = true;
    RunCircleQuery(q);
    return q.hit;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    OverlapCircleAll(center, radius, out, layerMask);
    return out;
}

int Physics2D::OverlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out,
                                uint32_t layerMask) {
    out.clear();
    CircleQuery q = MakeCircleQuery(center, radius, layerMask);
    q.out = &out;
    RunCircleQuery(q);
    return static_cast<int>(out.size());
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    const Vec2 dir = direction.normalized();
    if (!(distance >= 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return {};
    PhysicsWorld::Impl& w = World();
    InsideQuery inside;
    inside.point = ToB2(origin);
    inside.mask = layerMask;
    b2AABB box;
    box.lowerBound = inside.point - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = inside.point + b2Vec2(b2_epsilon, b2_epsilon);
    w.world.QueryAABB(&inside, box);
    if (inside.hit) return {inside.hit, origin, -dir, 0, 0};
    const float length = std::min(distance, kLongestRay);
    // The inside test has already run, so a ray without length or direction can still hit a
    // collider around its origin. Box2D asserts on a zero-length ray, so such a ray must stop
    // here.
    if (length <= 0 || dir == Vec2{}) return {};
    RayQuery ray;
    ray.mask = layerMask;
    w.world.RayCast(&ray, ToB2(origin), ToB2(origin + dir * length));
    if (!ray.best.collider) return {};
    // The fraction refers to the shortened ray: 0.25 of a 40 m ray is 10 m, and an endless ray
    // counts as 1e6 m.
    ray.best.distance = ray.bestFraction * length;
    ray.best.fraction = ray.bestFraction;
    return ray.best;
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, uint32_t layerMask) {
    const Vec2 d = end - start;
    return Raycast(start, d, d.length(), layerMask);
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b || a->destroyed() || b->destroyed()) return;
    // Both lists get the entry, so PairAllowed may search either one and GetIgnoreCollision needs
    // only the first collider's.
    for (auto [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
        auto& list = self->ignored_;
        // Removing the old entry before adding keeps one per partner however often this is called;
        // expired refs go at the same time.
        std::erase_if(list, [o = other](const Ref<Collider2D>& r) { return !r || r.get() == o; });
        if (ignore) list.push_back(other->ref<Collider2D>());
    }
    // Touching pairs are dropped (and reported as ended) in the next step.
    a->refilter();
    b->refilter();
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
    if (!a || !b) return false;
    return std::any_of(a->ignored_.begin(), a->ignored_.end(),
                       [b](const Ref<Collider2D>& r) { return r.get() == b; });
}

Vec2 Physics2D::gravity() { return Engine::Current().physics().gravity(); }
void Physics2D::setGravity(Vec2 g) { Engine::Current().physics().setGravity(g); }

}  // namespace engine
