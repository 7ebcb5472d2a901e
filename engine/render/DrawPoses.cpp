#include "engine/render/DrawPoses.h"

#include <numbers>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
/// A body under another moving body is carried by it and drawn with it.
bool CarriedByABody(const GameObject& object) {
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        if (const Body2D* b = t->gameObject().GetComponent<Body2D>(); b && b->simulated() && b->enabled())
            return true;
    return false;
}
}  // namespace

void DrawPoses::Move(Transform& t, Vec2 offset, float turnRadians) {
    saved_.push_back({&t, t.localPosition(), t.localRotation()});
    const Vec3 p = t.position();
    Quat rotation = t.rotation();
    if (turnRadians != 0)
        rotation = Quat::FromAngleZ(turnRadians * 180 / std::numbers::pi_v<float>) * rotation;
    t.setPoseFromPhysics({p.x + offset.x, p.y + offset.y, p.z}, rotation);
}

/// The shift of the object or of the nearest shifted object carrying it (a rider on a mount).
Vec2 DrawPoses::ShiftOf(const GameObject* object) const {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        for (const Shift& s : shifts_)
            if (s.object == &t->gameObject()) return s.offset;
    return {};
}

void DrawPoses::Apply(Engine& engine) {
    saved_.clear();
    shifts_.clear();
    const float fraction = engine.physicsStepFraction();
    for (Body2D* body : engine.physics().movingBodies()) {
        Vec2 drawn;
        float turn = 0;
        if (!body->DrawPose(fraction, drawn, turn) || CarriedByABody(body->gameObject())) continue;
        const Vec2 offset = drawn - body->transform().position().xy();
        if (offset == Vec2{} && turn == 0) continue;
        shifts_.push_back({&body->gameObject(), offset});
        Move(body->transform(), offset, turn);
    }
    for (Camera* camera : Camera::Live()) {
        const Vec2 x = ShiftOf(camera->drawnWithX.get()), y = ShiftOf(camera->drawnWithY.get());
        camera->drawnWithX.reset();
        camera->drawnWithY.reset();
        if (x.x != 0 || y.y != 0) Move(camera->transform(), {x.x, y.y}, 0);
    }
}

void DrawPoses::Restore() {
    // Newest first: a camera moved after the body it follows is put back before it.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        it->transform->setLocalPoseQuietly(it->localPosition, it->localRotation);
    }
    saved_.clear();
}

}  // namespace engine
