// The run order of component types inside every phase (lower first, then scene order).
// Kept in this one table so that the order between systems can be read in one place.
// Append new lines; do not renumber existing ones.
#include "engine/ComponentRegistry.h"

namespace {
const bool kExecutionOrderSet = [] {
    auto& registry = engine::ComponentRegistry::Get();
    // Producers of control flags run before every consumer of the frame.
    registry.SetOrder("InputControls", -200);
    registry.SetOrder("VirtualJoystick", -190);
    // Cameras follow after all movement of the frame, before anything that scrolls with them.
    registry.SetOrder("CameraMovementInX", 100);
    registry.SetOrder("CameraMovementInY", 101);
    // Health and lives have their defaults and level-end controller before any other start of
    // the level, since a countdown that begins at 0 takes health in its own start.
    registry.SetOrder("PlayerLifeManager", -1000);
    // The wall's grounded mark and wall-jump velocity come after the character's own jump.
    registry.SetOrder("ParkourWall", 10);
    // A power button reads the power states before the powers' countdowns end them, so it
    // becomes usable in the frame after its power ends.
    registry.SetOrder("ButtonActivatorOfPower", -10);
    // A power on for the whole level starts after the player's powers and jump took their
    // original values, which the end of a flight restores.
    registry.SetOrder("PowerByDefault", 20);
    // The level's character is chosen, detached and switched on before any other creation hook,
    // so the camera, life and level objects find the kept one.
    registry.SetCreationOrder("PlayerActivator", -100);
    // A weapon user mirrors its weapon from the direction flags that the starts of the player's
    // and the enemies' movement set, so it starts after them.
    registry.SetOrder("UseWeapon", 20);
    return true;
}();
}  // namespace
