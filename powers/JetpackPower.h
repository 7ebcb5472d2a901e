#pragma once
#include "data/KestroLists.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"

namespace engine {
class Body2D;
}

/// While its control is held, pushes the player (or the mount being ridden) upwards until the
/// body rises faster than maxVelocityOfJetpack. The jetpack power adds it to the player and
/// removes it again; a mount carries its own, switched on while it is ridden.
class JetpackPower : public engine::Component {
    KESTRO_COMPONENT(JetpackPower)
  public:
    KestroLists::ListOfInputControls inputControlJetpack;
    float maxVelocityOfJetpack = 5;  ///< pushes only while the vertical speed is at most this
    float velocity = 0.75f;          ///< the vertical speed added per second is velocity × 100

    static void Describe(engine::Fields<JetpackPower>& f);
    /// Whether this object is the one to push now: the player on foot, or the ridden mount.
    bool PushesThisObject() const;

    void onStart() override;
    void onUpdate() override;

  private:
    engine::Ref<engine::Body2D> thisRigidbody;
};
