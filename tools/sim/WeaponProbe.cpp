// "weapon:Player": what a character's weapon user holds, which the screen does not tell: the
// weapon index in hand, the name of its weapon object, the saved bullets of that weapon, whether
// a melee weapon's collider is on, the side its bullets leave to and whether a stop holds the
// character. Null while the object or its UseWeapon is missing.
#include <string>

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "tools/sim/Probes.h"
#include "weapons/UseWeapon.h"
#include "weapons/WeaponCatalogue.h"

namespace sim {
namespace {

nlohmann::json Describe(const UseWeapon& user) {
    const engine::GameObject* held = user.instantiatedWeapon.get();
    const engine::Collider2D* strike = held ? held->GetComponent<engine::Collider2D>() : nullptr;
    return {{"weapon", user.weaponToUse},
            {"object", held ? nlohmann::json(held->name()) : nlohmann::json(nullptr)},
            {"bullets", WeaponCatalogue::BulletCount(user.weaponToUse)},
            {"strikeOn", strike ? nlohmann::json(strike->enabled()) : nlohmann::json(nullptr)},
            {"left", user.weaponDirection == KestroEnumerations::DirectionsXAxisEnum::Left},
            {"stopped", user.startTimerToStopMovement}};
}

std::optional<ProbeReader> WeaponProbe(const std::string& path, std::string& error) {
    if (path.empty())
        return error = "expected \"weapon:Object\" (for example \"weapon:Player\")", std::nullopt;
    return [finder = ObjectFinder(path)](engine::Engine& e) mutable -> nlohmann::json {
        engine::GameObject* o = finder.find(e);
        const UseWeapon* user = o ? o->GetComponent<UseWeapon>() : nullptr;
        return user ? Describe(*user) : nlohmann::json(nullptr);
    };
}

[[maybe_unused]] const bool kWeaponProbeRegistered = RegisterProbe("weapon", WeaponProbe);

}  // namespace
}  // namespace sim
