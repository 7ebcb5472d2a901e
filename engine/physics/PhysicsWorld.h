#pragma once
#include <cstddef>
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
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// One fixed step of `dt` seconds (usually 0.02): moved transforms are pushed to their
    /// bodies, Box2D steps, poses are pulled back and the touches of the step are recorded.
    void Step(float dt);
    /// Delivers the contact and trigger events of the last step to the components.
    void DispatchEvents();
    /// An object (or an ancestor) with a body or collider was moved by game code.
    void TransformMoved(GameObject& object);
    /// Room in the lists of moved bodies and colliders for all of a scene's, made at scene load,
    /// so that the first transform a script moves while playing allocates nothing.
    void ReserveForMoves(size_t bodies, size_t colliders);
    /// Pushes moved transforms to their bodies now (queries do it themselves).
    void SyncTransforms();

    /// Metres per second squared; (0, -9.81) by default.
    Vec2 gravity() const;
    void setGravity(Vec2 g);
    /// Collider pairs in contact or overlapping a trigger right now.
    size_t touchingPairCount() const;
    /// Every dynamic and kinematic body with a Box2D body.
    const std::vector<Body2D*>& movingBodies() const;

    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
