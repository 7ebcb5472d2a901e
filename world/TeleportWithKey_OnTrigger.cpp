/*
 * Moves the player to a destination object when the control goes down inside the trigger area.
 * onTriggerEnter notes both the presence and the object to move, and onUpdate reads them later.
 */
#include "world/TeleportWithKey_OnTrigger.h"

#include "player/InputControls.h"
#include "world/Movers.h"

KESTRO_REGISTER(TeleportWithKey_OnTrigger)

void TeleportWithKey_OnTrigger::Describe(engine::Fields<TeleportWithKey_OnTrigger>& f) {
    f(KESTRO_FIELD(TeleportWithKey_OnTrigger, inputControl))(
        KESTRO_FIELD(TeleportWithKey_OnTrigger, positionToTeleport));
    f(KESTRO_FIELD(TeleportWithKey_OnTrigger, playerIsInTrigger));
}

void TeleportWithKey_OnTrigger::onTriggerEnter(const engine::Collision& other) {
    if (!Movers::IsThePlayer(other)) return;
    playerIsInTrigger = true;
    if (engine::GameObject* carrier = Movers::CarrierOf(other)) player = carrier->ref();
}

void TeleportWithKey_OnTrigger::onTriggerExit(const engine::Collision& other) {
    if (Movers::IsThePlayer(other)) playerIsInTrigger = false;
}

void TeleportWithKey_OnTrigger::onUpdate() {
    if (!playerIsInTrigger || !InputControls::GetControlDown(inputControl)) return;
    engine::GameObject* traveller = player.get();
    engine::GameObject* destination = positionToTeleport.get();
    if (!traveller || !destination) return;
    const engine::Vec3 to = destination->transform().position();
    // Only x and y come from the destination: a traveller at (1, 2, -3) sent to (10, 5, 0) lands
    // at (10, 5, -3).
    traveller->transform().setPosition({to.x, to.y, traveller->transform().position().z});
    // Cleared without waiting for the exit callback, so another teleport needs a new enter first.
    playerIsInTrigger = false;
}
