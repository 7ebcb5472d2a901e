/*
 * Ties a component to a Box2D body that exists only between enabling and disabling, and carries
 * poses and velocities between the two. Enabling builds the body from the stored fields, takes
 * over the colliders below it and then sets the mass; disabling saves the velocity and lets the
 * colliders go before the body is destroyed. Around a physics step, BeforeStep and AfterStep
 * record the poses that DrawPose blends, and AfterStep writes the result to the transform. Setters
 * store their value and also pass it to a live body, so settings made without one take effect at
 * the next creation.
 */
#include "engine/physics/Body2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureBox.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {
namespace {
constexpr float kMinimumMass = 1e-4f;  // kilograms; Box2D needs a positive mass
constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;

b2BodyType B2Type(Body2D::BodyType t) {
    switch (t) {
        case Body2D::BodyType::Kinematic:
            return b2_kinematicBody;
        case Body2D::BodyType::Static:
            return b2_staticBody;
        case Body2D::BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2AABB FixturesBox(const b2Body& body) {
    FixtureBox box;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) box.Add(*f);
    return box.box;
}

/// A rotation turned about the world z axis by `radians`, kept unit length.
Quat TurnedAboutZ(Quat q, float radians) {
    // With no tilt, the quaternion is (0, 0, sin(a/2), cos(a/2)), so the angle can be read back
    // and rebuilt without piling up error. Example: z = w = 0.7071 gives 2 * atan2 = 1.571 rad,
    // which is 90 degrees.
    if (std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f) {
        float current = 2 * std::atan2(q.z, q.w);
        return Quat::FromAngleZ((current + radians) * kDegrees);
    }
    // Multiplying from the left turns about the world axis and keeps the tilt. Dividing by the
    // length below stops rounding from growing over many steps.
    Quat r = Quat::FromAngleZ(radians * kDegrees) * q;
    float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    return {r.x / n, r.y / n, r.z / n, r.w / n};
}
}  // namespace

// These are plain member pointers, so a value written through them skips the checks in the
// setters; checkFields covers that before a body is made.
void Body2D::Describe(Fields<Body2D>& f) {
    f("bodyType", &Body2D::bodyType_)("mass", &Body2D::mass_)("gravityScale", &Body2D::gravityScale_);
    f("linearDrag", &Body2D::linearDrag_)("angularDrag", &Body2D::angularDrag_);
    f("freezeRotation", &Body2D::freezeRotation_)("simulated", &Body2D::simulated_);
}
KESTRO_REGISTER(Body2D)

Body2D::~Body2D() = default;

// ---------------------------------------------------------------- life cycle

void Body2D::onEnable() {
    listen(true);
    // The body comes first because colliders can only attach to an existing one, and the mass
    // comes last because its centre and inertia depend on the attached shapes.
    createBody();
    if (bodyType_ != BodyType::Static) WorldOf(*this).AddMoving(*this);
    adoptColliders();
    refreshMass();
}

void Body2D::onDisable() {
    listen(false);
    releaseBody();
}

// A hook may switch a component on again while its object is being destroyed.
void Body2D::onDestroy() {
    listen(false);
    releaseBody();
}

// The object's listener count is shared, so listening_ makes repeated calls harmless: onDisable
// followed by onDestroy subtracts one, not two.
void Body2D::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    gameObject().transformListeners += on ? 1 : -1;
}

void Body2D::releaseBody() {
    if (!body_) return;
    PhysicsWorld::Impl& w = WorldOf(*this);
    // Saved while the body can still be asked, so that createBody can start the next one with the
    // same motion.
    velocity_ = FromB2(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity();
    w.RemoveMoving(*this);
    b2Body* old = body_;
    body_ = nullptr;  // no longer a host for colliders looking for one
    // DestroyBody deletes any fixtures still on the body, so the colliders have to leave before
    // it.
    releaseColliders();
    w.world.DestroyBody(old);
}

/// Box2D stops the program on values it cannot use: content mistakes are reported and replaced.
void Body2D::checkFields() {
    // Catches NaN, infinity and values below the minimum. The field itself is overwritten, so the
    // same mistake is not reported again at the next enable; a mass of 0, for instance, becomes
    // 0.0001.
    auto check = [this](const char* field, float& value, float minimum, float fallback) {
        if (std::isfinite(value) && value >= minimum) return;
        Log::Error("object \"" + name() + "\": Body2D: " + field + ": " + NumberText(value) +
                   " cannot be used; " + NumberText(fallback) + " is used");
        value = fallback;
    };
    check("mass", mass_, kMinimumMass, kMinimumMass);
    check("linearDrag", linearDrag_, 0, 0);
    check("angularDrag", angularDrag_, 0, 0);
    check("gravityScale", gravityScale_, -1e6f, 1);
}

void Body2D::createBody() {
    checkFields();
    b2BodyDef d;
    d.type = B2Type(bodyType_);
    PoseOf(transform(), d.position, d.angle);
    if (!d.position.IsValid() || !std::isfinite(d.angle)) {
        Log::Error("object \"" + name() +
                   "\": Body2D: the object's position is not a number; the body starts at 0, 0");
        d.position.SetZero();
        d.angle = 0;
    }
    if (!Finite(velocity_)) velocity_ = {};
    d.linearVelocity = ToB2(velocity_);
    d.angularVelocity = angularVelocity_;
    d.linearDamping = linearDrag_;
    d.angularDamping = angularDrag_;
    d.gravityScale = gravityScale_;
    d.fixedRotation = freezeRotation_;
    d.enabled = simulated_;
    // Leads from a Box2D body back to its component.
    d.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = WorldOf(*this).world.CreateBody(&d);
    // Parts joining in play (a weapon put in the hand) find room.
    constexpr size_t kParts = 8;
    colliders_.reserve(kParts);
    // AfterStep turns the transform by the difference from this angle. Clearing poseWritten_ makes
    // the first step write the pose even if the body did not move.
    lastAngle_ = d.angle;
    poseWritten_ = false;
}

namespace {
// The active colliders of the object and its active descendants, walked without making a list:
// a body enabled in play (a bullet's) allocates nothing.
template <typename Fn>
void ForEachActiveCollider(GameObject& o, Fn&& fn) {
    if (o.destroyed() || !o.activeInHierarchy()) return;
    // Indexing with the size read each round, instead of iterators, copes with a list that grows
    // while fn runs.
    for (size_t i = 0; i < o.components().size(); ++i)
        if (Component* c = o.components()[i].get(); !c->destroyed())
            if (auto* collider = c->as<Collider2D>()) fn(*collider);
    for (size_t i = 0; i < o.children().size(); ++i) ForEachActiveCollider(*o.children()[i], fn);
}
}  // namespace

void Body2D::adoptColliders() {
    ForEachActiveCollider(gameObject(), [this](Collider2D& c) {
        // Asking findHost leaves alone the colliders that belong to another body further down the
        // tree.
        if (c.attached_ && c.attachedBody_ != this && c.findHost() == this) c.rehome();
    });
}

void Body2D::releaseColliders() {
    while (!colliders_.empty()) {
        Collider2D* c = colliders_.back();
        if (c->isActiveAndEnabled())
            c->rehome();  // to the next body up, or standing alone
        else
            c->leave(!c->isBeingDestroyed());  // its object goes inactive with ours
        // Removes the entry if the collider did not do so itself; without this the loop might
        // never end.
        if (!colliders_.empty() && colliders_.back() == c) colliders_.pop_back();
    }
}

/// Box2D derives mass from density and area; the designer sets the mass itself.
void Body2D::refreshMass() {
    if (!body_ || bodyType_ != BodyType::Dynamic) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    const float mass = std::max(kMinimumMass, mass_);
    const float c2 = b2Dot(md.center, md.center);
    // Box2D gives inertia about the body's origin, but only the part about the centre of mass
    // scales with the ratio of masses. Example: mass 2, centre 1 m out and I = 5 leave 3 about the
    // centre; for a set mass of 6 that becomes 3 * 3 + 6 * 1 = 15. With no inertia about the
    // centre the result stays 0, because SetMassData subtracts the offset part again and needs a
    // positive remainder.
    if (md.mass > 0) {
        float aboutCenter = md.I - md.mass * c2;
        md.I = aboutCenter > 0 ? aboutCenter * (mass / md.mass) + mass * c2 : 0;
    } else {
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass;
    body_->SetMassData(&md);
}

// ---------------------------------------------------------------- the step

void Body2D::applyTransform() {
    b2Vec2 p;
    float angle;
    PoseOf(transform(), p, angle);
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(angle)) {
        Log::Error("object \"" + name() +
                   "\": Body2D: the object was moved to a position that is not a number");
        return;
    }
    // The exact comparison keeps an unchanged pose from waking a sleeping body.
    if (p == body_->GetPosition() && angle == body_->GetAngle()) return;
    body_->SetTransform(p, angle);
    lastAngle_ = angle;
    poseWritten_ = false;
    // A static body does not sleep or wake, so the bodies near its new place are woken to react to
    // it.
    if (bodyType_ == BodyType::Static)
        WorldOf(*this).WakeAround(FixturesBox(*body_));
    else
        body_->SetAwake(true);
}

// Every listed body must have a Box2D body here and in AfterStep, as neither checks for one.
void Body2D::BeforeStep(const std::vector<Body2D*>& bodies) {
    for (Body2D* b : bodies) {
        b->stepStart_ = FromB2(b->body_->GetPosition());
        b->stepStartAngle_ = b->body_->GetAngle();
    }
}

void Body2D::AfterStep(const std::vector<Body2D*>& bodies) {
    for (Body2D* b : bodies) {
        const Vec2 position = FromB2(b->body_->GetPosition());
        const float angle = b->body_->GetAngle();
        // Recorded before the sleep test below, so a resting body has equal start and end poses
        // and is drawn without an offset.
        b->stepEnd_ = position;
        b->stepEndAngle_ = angle;
        b->stepRecorded_ = true;
        const bool awake = b->body_->IsAwake() && b->body_->IsEnabled();
        // The step that puts a body to sleep still moved it a little.
        if (!awake && !b->wasAwake_) continue;
        b->wasAwake_ = awake;
        // An object under a parent is written every step: the parent may have been moved by physics.
        GameObject& o = b->gameObject();
        const bool child = o.parent() != nullptr;
        if (b->poseWritten_ && angle == b->lastAngle_ && position == b->lastPosition_ && !child) continue;
        b->poseWritten_ = true;
        b->lastPosition_ = position;
        Transform& t = o.transform();
        // At top level the local pose is the world pose.
        Quat rotation = child ? t.rotation() : t.localRotation();
        // Only the change in angle is applied, so a tilt about x or y set on the object survives;
        // z is likewise kept from the transform.
        if (angle != b->lastAngle_) {
            rotation = TurnedAboutZ(rotation, angle - b->lastAngle_);
            b->lastAngle_ = angle;
        }
        if (child)
            t.setPoseFromPhysics({position.x, position.y, t.position().z}, rotation);
        else
            t.setLocalPoseQuietly({position.x, position.y, t.localPosition().z}, rotation);
    }
}

bool Body2D::DrawPose(float fraction, Vec2& position, float& turnRadians) const {
    if (!body_ || !stepRecorded_ || !body_->IsEnabled()) return false;
    constexpr float kSamePlace = 1e-4f;  // metres; a child's pose comes back through its parent
    const Vec2 now = transform().position().xy();
    // A transform away from where the step left it was moved by something else, and blending would
    // drag it back towards the old path.
    if (std::fabs(now.x - stepEnd_.x) > kSamePlace || std::fabs(now.y - stepEnd_.y) > kSamePlace)
        return false;
    // Fraction 0 shows the pose before the step and 1 the present one. Example: a step from x = 2
    // to x = 3 with fraction 0.25 gives 3 - 1 * 0.75 = 2.25.
    position = now + (stepStart_ - stepEnd_) * (1 - fraction);
    turnRadians = (stepStartAngle_ - stepEndAngle_) * (1 - fraction);
    return true;
}

// Sets the speed that covers the distance in one step: 0.1 m with dt = 0.02 gives 5 m/s. dt must
// not be 0, and endPendingMove has to follow the step to bring the old velocity back.
void Body2D::applyPendingMove(float dt) {
    velocityBeforeMove_ = FromB2(body_->GetLinearVelocity());
    const b2Vec2 d = ToB2(moveTarget_) - body_->GetPosition();
    body_->SetLinearVelocity((1.f / dt) * d);
    body_->SetAwake(true);
}

void Body2D::endPendingMove() {
    if (body_) body_->SetLinearVelocity(ToB2(velocityBeforeMove_));
}

// ---------------------------------------------------------------- game code

Vec2 Body2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Body2D::setVelocity(Vec2 v) {
    if (!Finite(v)) {
        Log::Error("object \"" + name() + "\": Body2D: a velocity that is not a number was ignored");
        return;
    }
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(ToB2(v));
}

float Body2D::angularVelocity() const {
    return (body_ ? body_->GetAngularVelocity() : angularVelocity_) * kDegrees;
}

// Degrees are used outside and radians inside: 90 becomes about 1.571.
void Body2D::setAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    angularVelocity_ = degreesPerSecond / kDegrees;
    if (body_) body_->SetAngularVelocity(angularVelocity_);
}

// Without a live dynamic body the force is dropped, not kept for later. A sleeping body is woken.
void Body2D::AddForce(Vec2 force) {
    if (body_ && bodyType_ == BodyType::Dynamic && Finite(force))
        body_->ApplyForceToCenter(ToB2(force), true);
}

void Body2D::AddImpulse(Vec2 impulse) {
    if (body_ && bodyType_ == BodyType::Dynamic && Finite(impulse))
        body_->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

Vec2 Body2D::position() const { return body_ ? FromB2(body_->GetPosition()) : transform().position().xy(); }

void Body2D::MovePosition(Vec2 target) {
    if (!Finite(target)) return;
    moveTarget_ = target;
    // Several calls before the step share one queue entry, and the last target wins.
    if (moveQueued_ || !body_) return;
    moveQueued_ = true;
    WorldOf(*this).queuedMoves.push_back(ref<Body2D>());
}

void Body2D::setBodyType(BodyType type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(B2Type(type));
    PhysicsWorld::Impl& w = WorldOf(*this);
    if (type == BodyType::Static)
        w.RemoveMoving(*this);
    else
        w.AddMoving(*this);
    // Runs after the list update for either outcome. SetType has recomputed the mass from the
    // shapes, so refreshMass puts the chosen mass back.
    w.CountKinematic(*this);
    refreshMass();
}

void Body2D::setMass(float kilograms) {
    // A non-finite mass becomes 1, while zero or a negative one becomes the minimum.
    mass_ = std::max(kMinimumMass, std::isfinite(kilograms) ? kilograms : 1.f);
    refreshMass();
}

void Body2D::setGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    gravityScale_ = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    // Gravity does not act on a sleeping body, so a resting one would otherwise ignore the new
    // scale.
    body_->SetAwake(true);
}

void Body2D::setLinearDrag(float drag) {
    // Negative drag would speed the body up, so it becomes 0, as do NaN and infinity.
    linearDrag_ = std::isfinite(drag) ? std::max(0.f, drag) : 0.f;
    if (body_) body_->SetLinearDamping(linearDrag_);
}

void Body2D::setAngularDrag(float drag) {
    angularDrag_ = std::isfinite(drag) ? std::max(0.f, drag) : 0.f;
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Body2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    // SetFixedRotation also recomputes the mass from the shapes, so the chosen mass is set again.
    refreshMass();
}

void Body2D::setSimulated(bool simulated) {
    simulated_ = simulated;
    // The body stays in place with its velocity and colliders; AfterStep stops writing its pose
    // after one last time, and DrawPose returns false.
    if (body_) body_->SetEnabled(simulated);
}

}  // namespace engine
