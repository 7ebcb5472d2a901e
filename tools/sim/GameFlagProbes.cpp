// "weaponuse:2": whether the player uses weapon category 2 now; "attack:2": whether the player
// attacks with it. Null while the category has no entry.
#include <string>

#include "engine/Engine.h"
#include "player/PlayerStates.h"
#include "tools/sim/Probes.h"

namespace sim {
namespace {

using nlohmann::json;

/// A category number in decimal, 0 or more.
bool CategoryOf(const std::string& text, int& category) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    category = std::stoi(text);
    return true;
}

std::optional<ProbeReader> WeaponCategoryProbe(const std::string& argument, std::string& error) {
    int category = 0;
    if (!CategoryOf(argument, category))
        return error = "expected a weapon category number (\"weaponuse:0\")", std::nullopt;
    return [category](engine::Engine&) -> json {
        if (!PlayerStates::listOfWeaponCategoriesWhoIsInUse.has(category)) return nullptr;
        return PlayerStates::GetStateOfUseOfWeaponCategory(category);
    };
}

std::optional<ProbeReader> AttackCategoryProbe(const std::string& argument, std::string& error) {
    int category = 0;
    if (!CategoryOf(argument, category))
        return error = "expected a weapon category number (\"attack:0\")", std::nullopt;
    return [category](engine::Engine&) -> json {
        if (!PlayerStates::attackCategoriesStatusList.has(category)) return nullptr;
        return PlayerStates::GetAttackCategoryStateValue(category);
    };
}

[[maybe_unused]] const bool kRegistered =
    RegisterProbe("weaponuse", WeaponCategoryProbe) && RegisterProbe("attack", AttackCategoryProbe);

}  // namespace
}  // namespace sim
