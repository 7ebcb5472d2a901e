#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "tests/player/PlayerTestSupport.h"

namespace worldtest {

/// The hero of the world tests: runs at 5 units per second, jumps at 8, stands on its feet
/// at `y` (the capsule is 1.8 high, its centre 0.9 above the feet).
inline std::string Hero(float x = 0, float y = 0, const std::string& extra = "") {
    return R"({"name": "Hero", "tag": "Player", "layer": "Player", "position": [)" + std::to_string(x) +
           ", " + std::to_string(y + 0.9f) + R"(], "components": [
            {"type": "Body2D", "freezeRotation": true},
            {"type": "CapsuleCollider2D", "size": [0.8, 1.8], "friction": 0},
            {"type": "Player"},
            {"type": "PlayerHorizontalMovement", "currentDirection": 1, "velocity": 5, "canMoveToRight": true,
             "canMoveToLeft": true, "inputControlToRight": 1, "inputControlToLeft": 0,
             "playerCanCrouchDown": true, "inputControlToCrouchDown": 3},
            {"type": "PlayerJump", "groundChecker": "HeroFeet", "radiusOfGroundChecker": 0.2, "jumpForce": 8,
             "inputControl": 4, "activateDoubleJump": true},
            {"type": "DismountOfPlayer", "inputToDismount": 8, "timeToReactivateMount": 0.5})" +
           extra + R"(],
         "children": [{"id": "HeroFeet", "name": "HeroFeet", "position": [0, -0.9]}]})";
}

/// Flat ground on the "Ground" layer with its top at y = 0.
inline const char* const kGround = R"({"name": "Ground", "layer": "Ground", "components": [
        {"type": "ChainCollider2D", "points": [[-50, 0], [50, 0]], "friction": 0}]})";

/// A scene of the controls, the ground, the hero and `objects` (a JSON list's inner text).
inline std::string Scene(const std::string& objects, const std::string& hero = Hero()) {
    return R"({"objects": [
        {"name": "Events", "components": [{"type": "EventSystem"}]},
        {"name": "Controls", "components": [{"type": "InputControls"}]},
        )" +
           std::string(kGround) + ",\n" + hero + (objects.empty() ? "" : ",\n" + objects) + "]}";
}

class WorldSceneTest : public playertest::PlayerSceneTest {
  protected:
    void Start(const std::string& scene) {
        Load(scene);
        Frame(0.02f);
        Frame(0.02f);
    }
    void Run(int frames, float dt = 0.02f) {
        for (int i = 0; i < frames; ++i) Frame(dt);
    }
    void Press(const char* key) { engine::Input::KeyDown(engine::Input::KeyCode(key)); }
    void Release(const char* key) { engine::Input::KeyUp(engine::Input::KeyCode(key)); }
    /// What a mechanism hears of `object` touching it.
    engine::Collision Touch(const std::string& object) {
        engine::Collision c;
        c.gameObject = &Object(object);
        c.collider = c.gameObject->GetComponent<engine::Collider2D>();
        c.body = c.gameObject->GetComponent<engine::Body2D>();
        return c;
    }
    engine::Vec3 At(const std::string& object) { return Object(object).transform().position(); }
    engine::Body2D& HeroBody() { return Get<engine::Body2D>("Hero"); }
};

}  // namespace worldtest
