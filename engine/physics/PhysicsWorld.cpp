#include "engine/physics/PhysicsWorld.h"

namespace engine {

struct PhysicsWorld::Impl {
    Vec2 gravity{0, -9.81f};
};

PhysicsWorld::PhysicsWorld(Engine&) : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::Step(float) {}
void PhysicsWorld::DispatchEvents() {}
void PhysicsWorld::TransformMoved(GameObject&) {}
Vec2 PhysicsWorld::gravity() const { return impl_->gravity; }
void PhysicsWorld::setGravity(Vec2 g) { impl_->gravity = g; }

}  // namespace engine
