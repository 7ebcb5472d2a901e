// "enemy:Walker.EnemyDie": a state flag of an enemy's Enemy table by its name; null while the
// object, its table or the flag's entry is missing.
#include <string>

#include "data/KestroEnumerations.h"
#include "enemies/Enemy.h"
#include "engine/Engine.h"
#include "tools/sim/Probes.h"

namespace sim {
namespace {

std::optional<ProbeReader> EnemyStateProbe(const std::string& path, std::string& error) {
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return error = "expected \"enemy:Object.EnemyState\" (for example \"enemy:Walker.EnemyDie\")",
               std::nullopt;
    const std::string name = path.substr(dot + 1);
    const auto& names = KestroEnumerations::kEnemyStatesEnumNames;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] != name) continue;
        const auto state = static_cast<KestroEnumerations::EnemyStatesEnum>(i);
        return [finder = ObjectFinder(path.substr(0, dot)), i,
                state](engine::Engine& e) mutable -> nlohmann::json {
            engine::GameObject* o = finder.find(e);
            const Enemy* enemy = o ? o->GetComponent<Enemy>() : nullptr;
            if (!enemy || !enemy->activeEvents.present[i]) return nullptr;
            return enemy->GetStateValue(state);
        };
    }
    error = "no enemy state \"" + name + "\"";
    return std::nullopt;
}

[[maybe_unused]] const bool kEnemyStateRegistered = RegisterProbe("enemy", EnemyStateProbe);

}  // namespace
}  // namespace sim
