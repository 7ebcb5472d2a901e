/*
 * Runs the fixed physics step and keeps the lists that feed it. Transforms moved by game code wait
 * in queues until Step or a query's SyncTransforms pushes them to Box2D; Step then starts the
 * requested moves, solves, ends the moves and senses triggers. Box2D's contact callbacks only
 * append to `touches`, which DispatchEvents works through later, so it belongs after Step. Flags
 * and indices on bodies and colliders mirror their places in these lists and have to change
 * together with them.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {
namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
}  // namespace

// Reads the angle from where the up axis lands: a quarter turn counter-clockwise takes it to (-1,
// 0), and atan2(1, 0) is 90 degrees. A half turn about y leaves it at (0, 1), angle 0. An up axis
// straight along z has no angle in the plane and gives 0.
void PoseOf(const Transform& t, b2Vec2& position, float& angle) {
    Vec3 p = t.position();
    Vec3 up = t.rotation().rotate({0, 1, 0});
    position.Set(p.x, p.y);
    angle = (up.x == 0 && up.y == 0) ? 0.f : std::atan2(-up.x, up.y);
}

std::string NumberText(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

PhysicsWorld::Impl& WorldOf(const Component& c) { return c.gameObject().engine().physics().impl(); }

PhysicsWorld::Impl::Impl(Engine& e) : engine(e), world(b2Vec2(0, -9.81f)) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    touches.reserve(1024);
    ending.reserve(64);
    pairs.Reserve(1024);
}

// ---------------------------------------------------------------- Box2D callbacks

void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (muted || !a || !b || a->destroyed() || b->destroyed()) return;
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Refs instead of pointers, since a collider may be destroyed before DispatchEvents gets to
    // the record.
    touches.push_back({a->ref<Collider2D>(), b->ref<Collider2D>(), +1, trigger});
}

void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (muted || !a || !b || a->destroyed() || b->destroyed()) return;
    touches.push_back({a->ref<Collider2D>(), b->ref<Collider2D>(), -1, false});
}

// As the world's contact filter this takes the place of Box2D's own test, so category, mask and
// group bits on fixtures have no effect.
bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider2D* a = ColliderOf(fa);
    const Collider2D* b = ColliderOf(fb);
    return a && b && PairAllowed(*a, *b);
}

bool PhysicsWorld::Impl::PairAllowed(const Collider2D& a, const Collider2D& b) const {
    if (!engine.project().LayersCollide(a.gameObject().layer(), b.gameObject().layer())) return false;
    // IgnoreCollision writes both lists alike, so the shorter one is enough: with 200 entries
    // against 1, one comparison decides.
    const Collider2D& fewer = a.ignored_.size() <= b.ignored_.size() ? a : b;
    const Collider2D& other = &fewer == &a ? b : a;
    for (const Ref<Collider2D>& r : fewer.ignored_)
        if (r.get() == &other) return false;
    return true;
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::Impl::ApplyQueued() {
    // Indexing against a fresh size() keeps the loop valid if applying a pose queues another. The
    // flag is cleared before the pose is applied, so such a late entry is accepted and handled in
    // this same pass.
    for (size_t i = 0; i < queuedBodies.size(); ++i) {
        Body2D* b = queuedBodies[i].get();
        if (!b) continue;
        b->poseQueued_ = false;
        if (b->body_) b->applyTransform();
    }
    queuedBodies.clear();
    for (size_t i = 0; i < queuedColliders.size(); ++i) {
        Collider2D* c = queuedColliders[i].get();
        if (!c) continue;
        c->poseQueued_ = false;
        if (c->attached_) c->applyTransform();
    }
    queuedColliders.clear();
}

void PhysicsWorld::Impl::StartMoves(float dt) {
    for (const Ref<Body2D>& ref : queuedMoves) {
        Body2D* b = ref.get();
        if (!b) continue;
        b->moveQueued_ = false;
        if (!b->body_ || b->bodyType_ == Body2D::BodyType::Static) continue;
        b->applyPendingMove(dt);
        runningMoves.push_back(ref);
    }
    queuedMoves.clear();
}

void PhysicsWorld::Impl::EndMoves() {
    for (const Ref<Body2D>& ref : runningMoves)
        if (Body2D* b = ref.get()) b->endPendingMove();
    runningMoves.clear();
}

void PhysicsWorld::Impl::WakeAround(const b2AABB& box) {
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            if (!IsDynamic(f->GetBody())) return true;
            f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    world.QueryAABB(&waker, box);
}

void PhysicsWorld::Impl::AddMoving(Body2D& body) {
    if (body.listIndex_ >= 0) return;
    body.listIndex_ = static_cast<int>(moving.size());
    moving.push_back(&body);
    CountKinematic(body);
}

// Compares what should be counted with what was, so repeated calls change nothing. A listed
// kinematic body turned dynamic gives false against true and lowers the count by 1.
void PhysicsWorld::Impl::CountKinematic(Body2D& body) {
    const bool counted = body.listIndex_ >= 0 && body.bodyType_ == Body2D::BodyType::Kinematic;
    if (counted == body.countedKinematic_) return;
    body.countedKinematic_ = counted;
    kinematicBodies += counted ? 1 : -1;
}

void PhysicsWorld::Impl::RemoveMoving(Body2D& body) {
    if (body.listIndex_ < 0) return;
    Body2D* last = moving.back();
    // Moves the last body into the gap: taking A out of [A, B, C] leaves [C, B] with C at index 0.
    // If the body is itself the last, these lines rewrite its own index, so the -1 has to come
    // after them.
    moving[static_cast<size_t>(body.listIndex_)] = last;
    last->listIndex_ = body.listIndex_;
    moving.pop_back();
    body.listIndex_ = -1;
    CountKinematic(body);
}

// `roomyStatic` skips full hosts: with counts 256, 256 and 10 it moves to 2 and that host is used.
// When no host has room, a new body is made at the origin.
int PhysicsWorld::Impl::TakeStaticHost() {
    while (roomyStatic < statics.size() && statics[roomyStatic].colliders >= kCollidersPerStaticHost)
        ++roomyStatic;
    if (roomyStatic == statics.size()) {
        b2BodyDef d;
        d.type = b2_staticBody;
        statics.push_back({world.CreateBody(&d), 0});
    }
    ++statics[roomyStatic].colliders;
    return static_cast<int>(roomyStatic);
}

void PhysicsWorld::Impl::ReleaseStaticHost(int host) {
    --statics[static_cast<size_t>(host)].colliders;
    // A release on host 0 while the hint is 3 moves it back to 0. The entry stays even with no
    // colliders left, so the positions others hold remain valid.
    roomyStatic = std::min(roomyStatic, static_cast<size_t>(host));
}

// ---------------------------------------------------------------- PhysicsWorld

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float dt) {
    Impl& w = *impl_;
    w.ApplyQueued();
    w.StartMoves(dt);
    // Box2D pairs up moved proxies only after solving; a body switched between kinematic and
    // dynamic would miss one step of its touches and report a false end and begin.
    const_cast<b2ContactManager&>(w.world.GetContactManager()).FindNewContacts();
    Body2D::BeforeStep(w.moving);
    w.world.Step(dt, kVelocityIterations, kPositionIterations);
    w.EndMoves();  // velocities only: the poses the step left stay as they are
    Body2D::AfterStep(w.moving);
    w.SenseTriggers();
}

void PhysicsWorld::DispatchEvents() {
    Impl& w = *impl_;
    // Killed pairs stay readable until a Compact. Those killed since the last dispatch go before
    // new touches are applied, and those that die during the reports go at the end.
    w.pairs.Compact();
    w.ApplyTouches();
    w.ReportPairs();
    w.pairs.Compact();
}

void PhysicsWorld::SyncTransforms() {
    if (!impl_->queuedBodies.empty() || !impl_->queuedColliders.empty()) impl_->ApplyQueued();
}

void PhysicsWorld::TransformMoved(GameObject& object) {
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        if (c->destroyed()) continue;
        if (auto* body = c->as<Body2D>()) {
            if (body->body_ && !body->poseQueued_) {
                body->poseQueued_ = true;
                impl_->queuedBodies.push_back(body->ref<Body2D>());
            }
        } else if (auto* collider = c->as<Collider2D>()) {
            collider->queuePose();
        }
    }
}

void PhysicsWorld::ReserveForMoves(size_t bodies, size_t colliders) {
    if (impl_->queuedBodies.capacity() < bodies) impl_->queuedBodies.reserve(bodies);
    if (impl_->queuedColliders.capacity() < colliders) impl_->queuedColliders.reserve(colliders);
}

const std::vector<Body2D*>& PhysicsWorld::movingBodies() const { return impl_->moving; }

Vec2 PhysicsWorld::gravity() const { return FromB2(impl_->world.GetGravity()); }
void PhysicsWorld::setGravity(Vec2 g) { impl_->world.SetGravity(ToB2(g)); }

size_t PhysicsWorld::touchingPairCount() const {
    size_t n = 0;
    for (uint32_t id : impl_->pairs.live()) {
        const ContactPair& p = impl_->pairs[id];
        // A killed pair can stay in the live list until the next Compact, so it has to be left out
        // here.
        n += !p.dead && p.touching();
    }
    return n;
}

}  // namespace engine
