// Box2D makes no contacts between two bodies that are both kinematic or static, yet a trigger
// must hear a kinematic mover (a lift, a ridden mount, a player on a ladder) and a kinematic
// trigger must hear static ground. This pass tests those overlaps itself after each step,
// from the kinematic bodies only, so its cost follows the number of kinematic parts.
#include <algorithm>

#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {
namespace {

bool ChildrenOverlap(const b2Fixture& f, int child, const b2Transform& xf, const b2Fixture& g,
                     const b2Transform& xg, const b2AABB& box) {
    const b2Shape* shape = g.GetShape();
    for (int j = 0; j < shape->GetChildCount(); ++j) {
        b2AABB other;
        shape->ComputeAABB(&other, xg, j);
        if (!b2TestOverlap(box, other)) continue;
        if (b2TestOverlap(f.GetShape(), child, shape, j, xf, xg)) return true;
    }
    return false;
}

struct SenseQuery final : b2QueryCallback {
    PhysicsWorld::Impl& w;
    b2Body* kinematic = nullptr;
    b2Fixture* fixture = nullptr;
    int child = 0;
    b2AABB box{};

    explicit SenseQuery(PhysicsWorld::Impl& world) : w(world) {}

    bool ReportFixture(b2Fixture* g) override {
        b2Body* other = g->GetBody();
        if (other == kinematic || IsDynamic(other)) return true;  // Box2D handles dynamic pairs
        if (!fixture->IsSensor() && !g->IsSensor()) return true;
        // Two kinematic bodies: the one at the lower address does the test.
        if (other->GetType() == b2_kinematicBody && other < kinematic) return true;
        if (std::find(w.seen.begin(), w.seen.end(), g) != w.seen.end())
            return true;  // a chain reports per segment
        w.seen.push_back(g);
        Collider2D* a = ColliderOf(fixture);
        Collider2D* b = ColliderOf(g);
        if (!a || !b || a == b || !w.PairAllowed(*a, *b)) return true;
        if (!ChildrenOverlap(*fixture, child, kinematic->GetTransform(), *g, other->GetTransform(), box))
            return true;
        Mark(*a, *b);
        return true;
    }

    void Mark(Collider2D& a, Collider2D& b) {
        uint32_t id = w.pairs.Find(a, b);
        if (id == ContactTable::kNone) id = w.pairs.Create(a, b, true);
        ContactPair& p = w.pairs[id];
        p.sensedNow = true;
        if (p.inSensedList) return;
        p.inSensedList = true;
        w.pairs.sensedList().push_back(id);
    }
};

}  // namespace

void PhysicsWorld::Impl::SenseAround(b2Body* body) {
    SenseQuery query(*this);
    query.kinematic = body;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        query.fixture = f;
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            query.child = i;
            f->GetShape()->ComputeAABB(&query.box, body->GetTransform(), i);
            seen.clear();
            world.QueryAABB(&query, query.box);
        }
    }
}

void PhysicsWorld::Impl::SenseTriggers() {
    if (kinematicBodies > 0)
        for (Body2D* b : moving)
            if (b->bodyType() == Body2D::BodyType::Kinematic && b->box2dBody()->IsEnabled())
                SenseAround(b->box2dBody());
    std::vector<uint32_t>& list = pairs.sensedList();
    size_t kept = 0;
    for (uint32_t id : list) {
        ContactPair& p = pairs[id];
        p.sensed = p.sensedNow;
        p.sensedNow = false;
        if (p.sensed)
            list[kept++] = id;
        else
            p.inSensedList = false;
    }
    list.resize(kept);
}

}  // namespace engine
