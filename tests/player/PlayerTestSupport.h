#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "player/InputControls.h"
#include "player/Player.h"
#include "player/PlayerStates.h"
#include "tests/data/CatalogueTestSupport.h"
#include "tests/support/TempContent.h"
#include "world/DismountOfPlayer.h"

namespace playertest {

/// Controls of the test catalogue, by position.
enum Control { kLeft, kRight, kUp, kCrouch, kJump, kTap, kSwipeLeftControl, kSwipeRightControl, kDismount };

/// Every control has a key; Left and Right are also the X axis, Jump is controller button 0,
/// Crouch and Jump are the downward and upward swipes, Tap is a touch on free screen space.
inline const char* const kControls = R"({
  "useInPC": true, "useControlsInUI": true, "useInJoystick": true, "useTouchOrClickEvents": true,
  "inputNames":         ["Left", "Right", "Up", "Crouch", "Jump", "Tap", "SwipeL", "SwipeR", "Dismount"],
  "keyCodePC":          [91,     90,      88,   89,       6,      44,    45,       46,       48],
  "keyCodeJoystick":    [0,      0,       1,    1,        0,      2,     3,        4,        5],
  "useJoystickAxis":    [true,   true,    true, true,     false,  false, false,    false,    false],
  "positiveAxisValue":  [false,  true,    true, false,    false,  false, false,    false,    false],
  "keyCodeCursorEvent": [0,      0,       0,    3,        2,      1,     5,        4,        0],
  "timeToKeepSwipeDown": 0.25, "timeToKeepSwipeUp": 0.25,
  "timeToKeepSwipeLeft": 0.25, "timeToKeepSwipeRight": 0.25,
  "nameOfParentMobileControls": "MobileControls"
})";

/// A fresh device, the test catalogues, no player or ride left from an earlier test, and a
/// throw-away content folder for the test's scene.
class PlayerSceneTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        Serve("Data/InputControlsManager", std::string(kControls));
        PlayerStates::ResetForTests();
        InputControls::ResetForTests();
        Player::ResetForTests();
        DismountOfPlayer::ResetForTests();
        engine::Input::Reset();
        engine::EventSystem::SetScreenSize(1280, 720);
    }
    void TearDown() override {
        engine_.reset();
        engine::Input::Reset();
        CatalogueTest::TearDown();
    }
    /// Writes the scene and loads it in a new engine.
    engine::Engine& Load(const std::string& sceneJson) {
        content_.WriteScene("Test", sceneJson);
        content_.Write("project.json",
                       R"({"layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI",
            "", "", "Ground", "Player", "Enemies", "Mount"], "scenes": ["Test"]})");
        engine_ = std::make_unique<engine::Engine>();
        EXPECT_TRUE(engine_->LoadSceneNow("Test"));
        return *engine_;
    }
    void Frame(float seconds) { engine_->Frame(seconds); }
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* o = engine_->FindObjectByName(name, true);
        if (!o) ADD_FAILURE() << "no object " << name;
        return *o;
    }
    template <typename T>
    T& Get(const std::string& object) {
        T* c = Object(object).GetComponent<T>();
        if (!c) ADD_FAILURE() << object << " has no " << T::kTypeName;
        return *c;
    }
    engine::Engine& engine() { return *engine_; }

    testsupport::TempContent content_;
    std::unique_ptr<engine::Engine> engine_;
};

inline bool Flag(KestroEnumerations::PlayerStatesEnum s) { return PlayerStates::GetPlayerStateValue(s); }

}  // namespace playertest
