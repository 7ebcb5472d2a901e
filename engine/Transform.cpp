/*
 * Stores only local position, rotation and scale, and works out world values on demand by
 * recursing through the parents, so nothing cached can go stale. World setters convert into the
 * parent's space first. Public setters end in moved(), which notifies the owner, while
 * setPoseFromPhysics leaves that out.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {
namespace {
Vec3 Mul(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vec3 Div(Vec3 a, Vec3 b) {
    // An axis scaled to 0 cannot be inverted; it yields 0 instead of infinity or NaN.
    auto safe = [](float n, float d) { return d == 0 ? 0.f : n / d; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    moved();
}
void Transform::setLocalRotation(Quat q) {
    localRotation_ = q;
    moved();
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    moved();
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}
Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}
Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Mul(p->lossyScale(), localScale_) : localScale_;
}

void Transform::setPosition(Vec3 p) {
    const Transform* par = parent();
    localPosition_ = par ? par->inverseTransformPoint(p) : p;
    moved();
}
void Transform::setRotation(Quat q) {
    const Transform* par = parent();
    // World rotation is parent * local, so the inverse of the parent must stand on the left.
    localRotation_ = par ? par->rotation().inverse() * q : q;
    moved();
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // Scale, then rotate, then move: unrotated at (10, 0, 0) with scale 2, local (1, 0, 0) becomes
    // (12, 0, 0).
    return position() + rotation().rotate(Mul(lossyScale(), local));
}
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    // Undoes transformPoint in reverse order: move, rotation, scale.
    return Div(rotation().inverse().rotate(world - position()), lossyScale());
}

void Transform::setPoseFromPhysics(Vec3 worldPosition, Quat worldRotation) {
    const Transform* par = parent();
    localPosition_ = par ? par->inverseTransformPoint(worldPosition) : worldPosition;
    localRotation_ = par ? par->rotation().inverse() * worldRotation : worldRotation;
}

void Transform::moved() { owner_.notifyMoved(); }

}  // namespace engine
