#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Engine;
class GameObject;
class Collider2D;
class Body2D;

/// The 2D physics of the running scenes on Box2D. Bodies and colliders are components
/// (Body2D, BoxCollider2D, ...) that register here when they are enabled.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();

    /// One fixed step: moved transforms are pushed to their bodies, Box2D steps, poses are
    /// pulled back and the contact and trigger events of the step are buffered.
    void Step(float dt);
    /// Delivers the buffered events of the last step to the components (outside Box2D's callbacks).
    void DispatchEvents();
    /// An object (or an ancestor) with a body or collider was moved by game code.
    void TransformMoved(GameObject& object);

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
