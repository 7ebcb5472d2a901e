#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

/// A teleporter pad: an input control pressed while the player stands in its area sends the
/// player to another place (its x and y; its depth is kept).
class TeleportWithKey_OnTrigger : public engine::Component {
    KESTRO_COMPONENT(TeleportWithKey_OnTrigger)
  public:
    int inputControl = 0;
    engine::Ref<engine::GameObject> positionToTeleport;
    bool playerIsInTrigger = false;
    /// The object that carries the entering player's body: the whole character moves.
    engine::Ref<engine::GameObject> player;

    static void Describe(engine::Fields<TeleportWithKey_OnTrigger>& f);
    void onUpdate() override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onTriggerExit(const engine::Collision& other) override;
};
