/*
 * Turns components, colliders and the life display of a mount or its rider on and off for the code
 * that starts and ends rides.
 */
#include "world/MountParts.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "world/MountLifeManager.h"

namespace MountParts {
namespace {
// Each entry must equal a registered component name; one that does not is skipped without any
// report, so a rename has to be carried over here. Two names stand in both lists because the lists
// apply to different objects, the mount and the rider.
constexpr std::array<std::string_view, 6> kMountParts = {"PlayerJump",       "PlayerHorizontalMovement",
                                                         "MountLifeManager", "UseWeapon",
                                                         "JetpackPower",     "AnimatorManagerOfPlayer"};
constexpr std::array<std::string_view, 3> kRiderParts = {"PlayerHorizontalMovement", "PlayerJump",
                                                         "PlayerLifeManager"};
}  // namespace

void SetEnabledByName(engine::GameObject& object, std::string_view typeName, bool enabled) {
    if (engine::Component* c = object.GetComponentByName(typeName)) c->setEnabled(enabled);
}

void SetMountPartsEnabled(engine::GameObject& mount, bool enabled) {
    for (std::string_view part : kMountParts) SetEnabledByName(mount, part, enabled);
}

void SetRiderPartsEnabled(engine::GameObject& player, bool enabled) {
    for (std::string_view part : kRiderParts) SetEnabledByName(player, part, enabled);
}

void SetCollidersEnabled(engine::GameObject& object, bool enabled) {
    for (engine::Collider2D* c : object.GetComponents<engine::Collider2D>()) c->setEnabled(enabled);
}

void ShowMountUI(engine::GameObject& mount, bool visible) {
    auto* life = mount.GetComponent<MountLifeManager>();
    if (!life) return;
    if (engine::GameObject* ui = life->mountUI.get()) ui->SetActive(visible);
}

}  // namespace MountParts
