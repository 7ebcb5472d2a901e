#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "enemies/Enemy.h"
#include "tests/player/PlayerTestSupport.h"

namespace enemytest {

using EnemyState = KestroEnumerations::EnemyStatesEnum;
using json = nlohmann::json;

/// Flat ground from x -20 to 20 at height 0.
inline json Ground(float left = -20, float right = 20) {
    return {{"name", "Ground"},
            {"layer", "Ground"},
            {"components",
             {{{"type", "ChainCollider2D"}, {"points", {{left, 0}, {right, 0}}}, {"friction", 0}}}}};
}

/// A walker one unit tall standing on the ground at `x`, facing right, with its feet and front
/// markers and the life display child; `movement` fields override the AIEnemyMovement.
inline json Walker(float x, json movement = json::object(), json more = json::array(),
                   json children = json::array()) {
    json ai = {{"type", "AIEnemyMovement"},      {"currentDirection", 1}, {"groundChecker", "Feet"},
               {"frontGroundDetector", "Front"}, {"movementSpeed", 2},    {"movementSpeedToFollow", 4}};
    for (auto& [key, value] : movement.items()) ai[key] = value;
    json components = {{{"type", "Body2D"}, {"freezeRotation", true}},
                       {{"type", "BoxCollider2D"}, {"size", {0.9, 1}}, {"friction", 0}},
                       {{"type", "Enemy"}},
                       ai};
    for (auto& c : more) components.push_back(c);
    json kids = {{{"id", "Feet"}, {"name", "Feet"}, {"position", {0, -0.5}}},
                 {{"id", "Front"}, {"name", "Front"}, {"position", {0.7, -0.5}}},
                 {{"id", "UIOfLifeOfMonster"}, {"name", "UIOfLifeOfMonster"}, {"position", {0, 0.9}}}};
    for (auto& c : children) kids.push_back(c);
    return {{"name", "Walker"},     {"tag", "Enemy"},           {"layer", "Enemies"},
            {"position", {x, 0.5}}, {"components", components}, {"children", kids}};
}

/// A sight zone child of `radius` units that looks for "Player".
inline json SightZone(float radius = 6) {
    return {{"id", "Sight"},
            {"name", "Sight"},
            {"components",
             {{{"type", "CircleCollider2D"}, {"radius", radius}, {"isTrigger", true}},
              {{"type", "TargetDetector"}, {"tagsOfTargets", {"Player"}}}}}};
}

/// A target the zones see: tagged "Player", kinematic, without the player's components.
inline json Target(float x, float y = 0.5, const std::string& name = "Hero") {
    return {{"name", name},
            {"tag", "Player"},
            {"layer", "Player"},
            {"position", {x, y}},
            {"components",
             {{{"type", "Body2D"}, {"bodyType", 1}}, {{"type", "BoxCollider2D"}, {"size", {0.8, 1}}}}}};
}

/// A list of one object may arrive as the object itself: compilers differ on `{object}`.
inline std::string SceneOf(json objects) {
    if (!objects.is_array()) objects = json::array({std::move(objects)});
    return json{{"objects", std::move(objects)}}.dump();
}

/// Loads small enemy scenes on a fresh device.
class EnemySceneTest : public playertest::PlayerSceneTest {
  protected:
    void LoadObjects(json objects) { Load(SceneOf(std::move(objects))); }
    void Run(int frames, float dt = 0.02f) {
        for (int i = 0; i < frames; ++i) Frame(dt);
    }
    bool EnemyFlag(const std::string& object, EnemyState s) { return Get<Enemy>(object).GetStateValue(s); }
};

}  // namespace enemytest
