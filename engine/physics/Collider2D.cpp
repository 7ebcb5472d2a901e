#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/FixtureBox.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {
namespace {
constexpr float kSameMapping = 1e-5f;

bool SameMapping(const float a[6], const float b[6]) {
    for (int i = 0; i < 6; ++i)
        if (std::fabs(a[i] - b[i]) > kSameMapping) return false;
    return true;
}

b2AABB BoxOf(const std::vector<b2Fixture*>& fixtures) {
    FixtureBox box;
    for (const b2Fixture* f : fixtures) box.Add(*f);
    return box.box;
}
}  // namespace

Collider2D::~Collider2D() = default;

// ---------------------------------------------------------------- life cycle

void Collider2D::onEnable() {
    listen(true);
    attach();
}

void Collider2D::onDisable() {
    listen(false);
    // A destroyed collider's own side hears nothing more.
    leave(!isBeingDestroyed());
}

// A hook may switch a component on again while its object is being destroyed.
void Collider2D::onDestroy() {
    listen(false);
    leave(false);
}

void Collider2D::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    gameObject().transformListeners += on ? 1 : -1;
}

Body2D* Collider2D::findHost() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* body = c->as<Body2D>(); body && body->body_ && !body->destroyed()) return body;
    return nullptr;
}

namespace {
// Touches allocate nothing; a part of a moving body meets many things on its way.
constexpr size_t kStaticPairs = 4, kMovingPairs = 32;
}  // namespace

// A collider created switched off (a weapon's hit area) is switched on in play, maybe after its
// object moved under a body: it finds its lists ready then.
void Collider2D::onCreate() {
    if (enabled()) return;  // it attaches now and reserves there
    constexpr size_t kShapes = 4;
    pairs_.reserve(kMovingPairs);
    fixtures_.reserve(kShapes);
}

void Collider2D::attach() {
    PhysicsWorld::Impl& w = WorldOf(*this);
    attachedBody_ = findHost();
    pairs_.reserve(attachedBody_ ? kMovingPairs : kStaticPairs);
    if (attachedBody_) {
        body_ = attachedBody_->body_;
        attachedBody_->colliders_.push_back(this);
    } else {
        staticHost_ = w.TakeStaticHost();
        body_ = w.statics[static_cast<size_t>(staticHost_)].body;
    }
    attached_ = true;
    buildFixtures();
    if (attachedBody_) attachedBody_->refreshMass();
    // Box2D does not wake a sleeping body that a new shape appears around.
    if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
    if (!fixtures_.empty()) w.WakeAround(BoxOf(fixtures_));
}

void Collider2D::detachFixtures(bool mute) {
    if (!attached_) return;
    PhysicsWorld::Impl& w = WorldOf(*this);
    const bool wasMuted = w.muted;
    w.muted = mute;
    for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
    fixtures_.clear();
    if (staticHost_ >= 0) w.ReleaseStaticHost(staticHost_);
    w.muted = wasMuted;
    staticHost_ = -1;
    if (Body2D* host = attachedBody_) {
        host->colliders_.erase(std::remove(host->colliders_.begin(), host->colliders_.end(), this),
                               host->colliders_.end());
        host->refreshMass();
    }
    attachedBody_ = nullptr;
    body_ = nullptr;
    attached_ = false;
}

/// Moves to another body. Its pairs stay: Box2D's ends and the new begins of the next step
/// cancel out, so a part that keeps touching reports a stay.
void Collider2D::rehome() {
    detachFixtures(false);
    attach();
}

void Collider2D::leave(bool tellOwnSide) {
    if (!attached_) return;
    detachFixtures(true);
    WorldOf(*this).EndPairsOf(*this, tellOwnSide);
}

void Collider2D::rebuild() {
    PhysicsWorld::Impl& w = WorldOf(*this);
    for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
    fixtures_.clear();
    buildFixtures();
    if (attachedBody_) attachedBody_->refreshMass();
    if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
    if (!fixtures_.empty()) w.WakeAround(BoxOf(fixtures_));
}

void Collider2D::buildFixtures() {
    computeMapping(mapping_);
    shapeDirty_ = false;
    ShapeBuilder builder(*this, *body_, mapping_);
    if (!std::all_of(mapping_, mapping_ + 6, [](float v) { return std::isfinite(v); }))
        return builder.Problem("transform", "the object's position, rotation or scale is not a number");
    buildShapes(builder);
}

void Collider2D::computeMapping(float out[6]) const {
    const Transform& t = transform();
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    const Vec3 s = t.lossyScale();
    const Vec3 cx = q.rotate({s.x, 0, 0}), cy = q.rotate({0, s.y, 0});
    b2Vec2 origin(0, 0);  // a shared static body sits at the origin
    float angle = 0;
    if (attachedBody_) PoseOf(attachedBody_->transform(), origin, angle);
    const float c = std::cos(-angle), sn = std::sin(-angle);
    const float dx = p.x - origin.x, dy = p.y - origin.y;
    out[0] = c * cx.x - sn * cx.y;
    out[1] = sn * cx.x + c * cx.y;
    out[2] = c * cy.x - sn * cy.y;
    out[3] = sn * cy.x + c * cy.y;
    out[4] = c * dx - sn * dy;
    out[5] = sn * dx + c * dy;
}

// ---------------------------------------------------------------- moves and changes

void Collider2D::queuePose() {
    if (!attached_ || poseQueued_ || destroyed()) return;
    poseQueued_ = true;
    WorldOf(*this).queuedColliders.push_back(ref<Collider2D>());
}

void Collider2D::applyTransform() {
    if (findHost() != attachedBody_) return rehome();  // moved under another body (or out of one)
    float now[6];
    computeMapping(now);
    if (shapeDirty_ || !SameMapping(now, mapping_)) rebuild();
}

void Collider2D::shapeChanged() {
    reported_ = false;
    shapeDirty_ = true;
    queuePose();
}

void Collider2D::refilter() {
    for (b2Fixture* f : fixtures_) f->Refilter();
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}
void Collider2D::setFriction(float friction) {
    friction_ = friction;
    shapeChanged();
}
void Collider2D::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    shapeChanged();
}

void Collider2D::setTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (!attached_) return;
    // A solid touch and a trigger overlap are different events: end the one, begin the other.
    leave(true);
    if (isActiveAndEnabled() && !attached_) attach();
}

}  // namespace engine
