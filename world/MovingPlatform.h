#pragma once
#include <utility>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

/// A platform that carries what stands on it: a passenger becomes its child while they touch,
/// so it moves with the platform however the platform is moved (by its transform).
class MovingPlatform : public engine::Component {
    KESTRO_COMPONENT(MovingPlatform)
  public:
    /// Hold every passenger at the rotation it had when it landed.
    bool keepOriginalRotations = true;
    /// Each passenger's world rotation at landing; a handful of entries at most.
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Quat>> originalRotationsOfObjects;

    static void Describe(engine::Fields<MovingPlatform>& f);

    void onPrepare() override;
    void onContactBegin(const engine::Collision& other) override;
    void onContactStay(const engine::Collision& other) override;
    void onContactEnd(const engine::Collision& other) override;

  private:
    /// The stored rotation of the passenger, or null.
    engine::Quat* StoredRotation(const engine::GameObject& passenger);
};
