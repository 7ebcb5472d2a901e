#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Body2D.h"
#include "engine/store/KeyValueStore.h"
#include "game/ProcessState.h"
#include "saved/WeaponInventory.h"
#include "tests/enemies/EnemyTestSupport.h"
#include "weapons/UseWeapon.h"

namespace weapontest {

using json = nlohmann::json;
using Bullets = KestroSavedData::WeaponInventory::Bullets;
using Weapons = KestroSavedData::WeaponInventory::Weapons;

// Weapons of the test catalogue, by position.
enum Weapon { kSword, kPistol, kLauncher, kBlaster, kJumpStopper, kLeftBlaster };
constexpr int kAttack = playertest::kTap;  // the attack control: key "a"
constexpr const char* kAttackKey = "a";

inline json WeaponRow(const std::string& object, const std::string& type, json fields) {
    json row = {{"weaponGameObject", object},
                {"shootingEffectGameObject", ""},
                {"defaultBulletQuantity", 0},
                {"infiniteBullets", false},
                {"timeToNextShot", 0},
                {"bulletToShoot", 0},
                {"startInWeaponInventory", false},
                {"weaponType", type},
                {"attackDuration", 0},
                {"weaponCategory", type == "Gun" ? 1 : 0},
                {"stopMovementWhenAttack", false},
                {"iUseACustomMovementScript", false},
                {"movementScript", ""},
                {"stoppingTime", 0},
                {"delayTimeBeforeAttack", 0},
                {"delayTimeBeforeShotActivation", 0}};
    for (auto& [key, value] : fields.items()) row[key] = value;
    return row;
}

/// A sword (0.2 s wind-up, 0.5 s strike), a pistol of 12 bullets every 0.25 s, a grenade
/// launcher that stops its user for 0.3 s and fires 0.1 s after the pull, an enemy blaster with
/// endless bullets that stops its user for 0.5 s, a gun that stops the user's jump, and a
/// blaster whose template has no bullet exit.
inline json Catalogue(json overrides = json::object()) {
    json bullet = {{"bulletGameObject", "Bullet"},
                   {"collisionEffectGameObject", "Hit"},
                   {"bulletVelocity", 10},
                   {"maxDistance", 8},
                   {"bulletType", "NormalBullet"},
                   {"countdownToActivateGranade", 0},
                   {"explosionOfGrenadeGameObject", ""},
                   {"activationMode", "WhenCollides"}};
    json grenade = {{"bulletGameObject", "Grenade"},
                    {"collisionEffectGameObject", ""},
                    {"bulletVelocity", 4},
                    {"maxDistance", 30},
                    {"bulletType", "Grenade"},
                    {"countdownToActivateGranade", 1},
                    {"explosionOfGrenadeGameObject", "Boom"},
                    {"activationMode", "WhenCollides"}};
    json doc = {{"weaponCategories", {"Melee", "Guns"}},
                {"bulletData", {bullet, grenade}},
                {"weaponsData",
                 {WeaponRow("Sword", "MeleeWeapon",
                            {{"infiniteBullets", true},
                             {"timeToNextShot", 0.3},
                             {"attackDuration", 0.5},
                             {"delayTimeBeforeAttack", 0.2}}),
                  WeaponRow("Pistol", "Gun", {{"defaultBulletQuantity", 12}, {"timeToNextShot", 0.25}}),
                  WeaponRow("Pistol", "Gun",
                            {{"defaultBulletQuantity", 3},
                             {"timeToNextShot", 0.5},
                             {"bulletToShoot", 1},
                             {"stopMovementWhenAttack", true},
                             {"stoppingTime", 0.3},
                             {"delayTimeBeforeShotActivation", 0.1}}),
                  WeaponRow("Pistol", "Gun",
                            {{"infiniteBullets", true},
                             {"timeToNextShot", 0.25},
                             {"stopMovementWhenAttack", true},
                             {"stoppingTime", 0.5}}),
                  WeaponRow("Pistol", "Gun",
                            {{"defaultBulletQuantity", 5},
                             {"timeToNextShot", 0.25},
                             {"stopMovementWhenAttack", true},
                             {"iUseACustomMovementScript", true},
                             {"movementScript", "PlayerJump"},
                             {"stoppingTime", 0.3}}),
                  WeaponRow("Blank", "Gun", {{"defaultBulletQuantity", 5}, {"timeToNextShot", 0.25}})}},
                {"bulletNames", {"Bullet", "Grenade"}},
                {"weaponNames", {"Sword", "Pistol", "Launcher", "Blaster", "JumpStopper", "Blank"}},
                {"gunToStartByFirstTime", 0},
                {"startWithGunTheFirsTime", false},
                {"savingTypeOfBullets", "SaveTheQuantityOfBullets"}};
    for (auto& [key, value] : overrides.items()) doc[key] = value;
    return doc;
}

/// A scene with the hero at x = 0 on flat ground holding weapon `weapon` at its hand, and `more`.
/// `weaponFields` override the hero's UseWeapon.
inline json Hero(int weapon, json weaponFields = json::object(), float x = 0) {
    json use = {{"type", "UseWeapon"},  {"usedBy", 0},           {"weaponPosition", "Hand"},
                {"weaponTypeToUse", 1}, {"weaponToUse", weapon}, {"inputControl", kAttack}};
    for (auto& [key, value] : weaponFields.items()) use[key] = value;
    return {{"name", "Hero"},
            {"tag", "Player"},
            {"layer", "Player"},
            {"position", {x, 0.5}},
            {"components",
             {{{"type", "Body2D"}, {"freezeRotation", true}},
              {{"type", "BoxCollider2D"}, {"size", {0.8, 1}}, {"friction", 0}},
              {{"type", "Player"}},
              {{"type", "PlayerHorizontalMovement"},
               {"currentDirection", 1},
               {"velocity", 5},
               {"canMoveToRight", true},
               {"canMoveToLeft", true},
               {"inputControlToRight", 1},
               {"inputControlToLeft", 0}},
              {{"type", "PlayerJump"},
               {"groundChecker", "HeroFeet"},
               {"radiusOfGroundChecker", 0.2},
               {"jumpForce", 8},
               {"inputControl", 4}},
              use}},
            {"children",
             {{{"id", "Hand"}, {"name", "Hand"}, {"position", {0.5, 0}}},
              {{"id", "HeroFeet"}, {"name", "HeroFeet"}, {"position", {0, -0.5}}}}}};
}

/// An enemy standing at `x` with 3 life points and no movement of its own.
inline json Dummy(float x, const std::string& name = "Dummy") {
    return {{"name", name},
            {"tag", "Enemy"},
            {"layer", "Enemies"},
            {"position", {x, 0.5}},
            {"components",
             {{{"type", "Body2D"}, {"bodyType", 1}},
              {{"type", "BoxCollider2D"}, {"size", {0.8, 1}}},
              {{"type", "Enemy"}},
              {{"type", "EnemyLifeManager"}, {"health", 3}, {"timeToDestroyObjWhenDie", 0.5}}}}};
}

/// Loads weapon scenes on a fresh device with the test weapon catalogue and its templates: the
/// sword strikes enemies with a trigger beside the hand, the pistol's bullets exit 0.5 ahead.
class WeaponSceneTest : public enemytest::EnemySceneTest {
  protected:
    void SetUp() override {
        EnemySceneTest::SetUp();
        Serve("Data/WeaponFactory", Catalogue());
        content_.WriteTemplate("Sword", R"({"name": "Sword", "components": [
            {"type": "BoxCollider2D", "size": [1, 0.3], "offset": [0.5, 0], "isTrigger": true, "enabled": false},
            {"type": "EnemyLifeReductor", "actionActivator": 3, "healthToReduce": 1,
             "tagsThatActivatesTheAction": ["Enemy"]}]})");
        content_.WriteTemplate("Pistol", R"({"name": "Pistol", "children": [
            {"name": "BulletInstantiator", "position": [0.5, 0]}]})");
        content_.WriteTemplate("Blank", R"({"name": "Blank"})");
        content_.WriteTemplate("Bullet", R"({"name": "Bullet", "components": [
            {"type": "Body2D", "gravityScale": 0},
            {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": true},
            {"type": "EnemyLifeReductor", "actionActivator": 3, "healthToReduce": 1,
             "tagsThatActivatesTheAction": ["Enemy"]},
            {"type": "BulletOfWeapon", "colliderType": 1, "tagsToActivateDestructionOfThisObject": ["Enemy"]}]})");
        content_.WriteTemplate("Grenade", R"({"name": "Grenade", "components": [
            {"type": "Body2D", "gravityScale": 1},
            {"type": "CircleCollider2D", "radius": 0.15},
            {"type": "BulletOfWeapon", "colliderType": 0}]})");
        content_.WriteTemplate("Hit", R"({"name": "Hit"})");
        content_.WriteTemplate("Boom", R"({"name": "Boom"})");
    }
    /// A new device for the next case of a table: empty store, process state as at start.
    void FreshDevice() {
        engine_.reset();
        engine::InstallStore(engine::MakeMemoryStore());
        ResetProcessState();
    }
    /// `objects`: a list of scene objects (one object alone is taken as a list of one: compilers
    /// differ on `{object}`).
    void Start(json objects) {
        engine_.reset();
        if (objects.is_null()) objects = json::array();
        if (!objects.is_array()) objects = json::array({std::move(objects)});
        json all = {enemytest::Ground(-40, 40),
                    {{"name", "Events"}, {"components", json::array({{{"type", "EventSystem"}}})}}};
        for (auto& o : objects) all.push_back(o);
        all.push_back({{"name", "Controls"}, {"components", json::array({{{"type", "InputControls"}}})}});
        LoadObjects(all);
        Frame(0.02f);
    }
    /// Plays `seconds` in frames of 0.02 s (one long frame would be cut to 0.25 s).
    void Wait(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) Frame(0.02f);
    }
    void Hold() { engine::Input::KeyDown(engine::Input::KeyCode(kAttackKey)); }
    void Let() { engine::Input::KeyUp(engine::Input::KeyCode(kAttackKey)); }
    /// Presses the attack control for one frame of `dt`.
    void Tap(float dt = 0.02f) {
        Hold();
        Frame(dt);
        Let();
    }
    int Count(const std::string& name) { return static_cast<int>(engine().FindObjectsByName(name).size()); }
    UseWeapon& Hand(const std::string& object = "Hero") { return Get<UseWeapon>(object); }
};

}  // namespace weapontest
