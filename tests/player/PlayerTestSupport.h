#pragma once
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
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
    }
    /// Writes the scene and loads it in a new engine.
    engine::Engine& Load(const std::string& sceneJson) {
        content_.WriteScene("Test", sceneJson);
        content_.Write("project.json",
                       R"({"layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI",
            "", "", "Ground", "Player", "Enemies", "Mount"], "scenes": ["Test"]})");
        EXPECT_TRUE(StartEngine("Test"));
        return *engine_;
    }
    void Frame(float seconds) { engine().Frame(seconds); }

    testsupport::TempContent content_;
};

inline bool Flag(KestroEnumerations::PlayerStatesEnum s) { return PlayerStates::GetPlayerStateValue(s); }

}  // namespace playertest
