#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Collider2D;
}

/// A brick bumped from below: when a player or mount enters its trigger area the brick moves
/// out along one axis and comes back; its area is off until the brick is back.
class BrickRebounder : public engine::Component {
    KESTRO_COMPONENT(BrickRebounder)
  public:
    enum class AxisToMove : int { X = 0, Y = 1 };

    engine::Ref<engine::GameObject> objectToMove;
    float quantityToMove = 0;  ///< distance of the bump, world units
    AxisToMove axisToMove = AxisToMove::X;
    /// Out: velocityToMove × 0.1 units per physics step; back: velocityToMove units per second.
    float velocityToMove = 0;
    bool startMovement = false;
    engine::Vec3 originalPos{};
    bool isGoingToDown = false;

    static void Describe(engine::Fields<BrickRebounder>& f);

    void onTriggerEnter(const engine::Collision& other) override;
    void onPhysicsStep() override;

  private:
    /// The area that starts a bump: the object's first trigger (its first collider without one).
    engine::Collider2D* Area() const;
    void MoveOut(engine::Vec3 position);
    void MoveBack(engine::Vec3 position);
};
