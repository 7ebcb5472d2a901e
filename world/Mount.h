#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"

namespace engine {
class Body2D;
}

/// On a mount's top-level object: while it is ridden, publishes the motion flags from the
/// mount's body in place of the rider's (whose own movement is switched off).
class Mount : public engine::Component {
    KESTRO_COMPONENT(Mount)
  public:
    engine::Ref<engine::Body2D> thisRigidBody;

    void onCreate() override;
    void onUpdate() override;

  private:
    void KeepRiderInTheSeat();
};
