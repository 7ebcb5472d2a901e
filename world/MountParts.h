#pragma once
#include <string_view>

namespace engine {
class GameObject;
}

/// Switching the parts of a mount and of its rider when a ride starts or ends. Parts of
/// other systems are found by their registered names; a missing one is skipped.
namespace MountParts {

/// The components a rider drives on the mount: jump, movement, life, weapon, jetpack, animation.
void SetMountPartsEnabled(engine::GameObject& mount, bool enabled);
/// The rider's own movement, jump and life manager.
void SetRiderPartsEnabled(engine::GameObject& player, bool enabled);
/// Every collider on the object itself.
void SetCollidersEnabled(engine::GameObject& object, bool enabled);
/// The named component of the object, switched on or off when present.
void SetEnabledByName(engine::GameObject& object, std::string_view typeName, bool enabled);
/// Shows or hides the life display of the mount's MountLifeManager, when it has one.
void ShowMountUI(engine::GameObject& mount, bool visible);

}  // namespace MountParts
