/*
 * Checks the translation from SDL's keys, mouse buttons and controller inputs to the engine's own
 * codes. Keyboard keys are tested in both directions, since one SDL key can stand for several
 * engine names. The expected codes are mostly looked up by name through Input, so the tests do not
 * depend on how the codes are numbered. No window or event is needed, as the mapping functions are
 * called directly.
 */
#include "engine/sdl/SdlKeyMap.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

using namespace engine;

namespace {

// An SDL key yields a list of codes, so the code only has to be among them, not be the single
// answer.
bool MapsBack(SDL_Keycode key, int code) {
    const auto& codes = KeyCodesOfSdlKey(key);
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

TEST(SdlKeyMap, EveryKeyboardNameHasAnSdlKeyThatMapsBackToIt) {
    const auto& names = KeyboardKeyNames();
    for (int code = 0; code < kKeyboardKeyCount; ++code) {
        SCOPED_TRACE(std::string(names[code]));
        // Mouse buttons share the name table with the keys but have no SDL key, so they must give
        // SDLK_UNKNOWN.
        if (names[code].substr(0, 6) == "mouse ") {
            EXPECT_EQ(SdlKeycodeOf(code), SDLK_UNKNOWN) << "mouse buttons come from mouse events";
            continue;
        }
        ASSERT_NE(SdlKeycodeOf(code), SDLK_UNKNOWN);
        EXPECT_TRUE(MapsBack(SdlKeycodeOf(code), code));
    }
}

TEST(SdlKeyMap, KnownKeysLandOnTheirNames) {
    struct Case {
        const char* name;
        SDL_Keycode key;
    } cases[] = {
        {"space", SDLK_SPACE},
        {"a", SDLK_a},
        {"z", SDLK_z},
        {"alpha 5", SDLK_5},
        {"keypad 5", SDLK_KP_5},
        {"keypad enter", SDLK_KP_ENTER},
        {"escape", SDLK_ESCAPE},
        {"left", SDLK_LEFT},
        {"f15", SDLK_F15},
        {"right shift", SDLK_RSHIFT},
        {"back quote", SDLK_BACKQUOTE},
        {"left windows", SDLK_LGUI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SdlKeycodeOf(Input::KeyCode(c.name)), c.key);
    }
    // One key of the keyboard stands for all of its names.
    for (const char* name : {"left command", "left apple", "left windows"})
        EXPECT_TRUE(MapsBack(SDLK_LGUI, Input::KeyCode(name))) << name;
    // A key the engine has no name for gives an empty list.
    EXPECT_TRUE(KeyCodesOfSdlKey(SDLK_AUDIOPLAY).empty());
}

TEST(SdlKeyMap, MouseButtonsAreNumberedLeftRightMiddle) {
    // SDL counts left 1, middle 2, right 3, so right and middle change places here, while the
    // extra button X2 goes from 5 to 4.
    EXPECT_EQ(MouseButtonOfSdl(SDL_BUTTON_LEFT), 0);
    EXPECT_EQ(MouseButtonOfSdl(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(MouseButtonOfSdl(SDL_BUTTON_MIDDLE), 2);
    EXPECT_EQ(MouseButtonOfSdl(SDL_BUTTON_X2), 4);
}

TEST(SdlKeyMap, ControllerButtonsPressTheSharedAndTheControllersOwnName) {
    int codes[2];
    // The return value is the number of codes written to the array, which needs room for two.
    ASSERT_EQ(ControllerButtonKeyCodes(0, ControllerButtonNumber(SDL_CONTROLLER_BUTTON_A), codes), 2);
    EXPECT_EQ(codes[0], Input::KeyCode("joystick button 0"));
    EXPECT_EQ(codes[1], Input::KeyCode("joystick 1 button 0"));
    ASSERT_EQ(ControllerButtonKeyCodes(2, ControllerButtonNumber(SDL_CONTROLLER_BUTTON_START), codes), 2);
    EXPECT_EQ(codes[0], Input::KeyCode("joystick button 7"));
    // Controllers are counted from 0 in the call but from 1 in the names, so index 2 presses
    // "joystick 3".
    EXPECT_EQ(codes[1], Input::KeyCode("joystick 3 button 7"));
    EXPECT_EQ(ControllerButtonKeyCodes(-1, 1, codes), 1)
        << "an unknown controller still presses the shared name";
    // Without a valid button not even the shared name is pressed.
    EXPECT_EQ(ControllerButtonKeyCodes(0, -1, codes), 0);
}

TEST(SdlKeyMap, ControllerAxesAreNumberedWithUpAndRightPositive) {
    EXPECT_EQ(ControllerAxisNumber(SDL_CONTROLLER_AXIS_LEFTX), Input::AxisCode("X axis"));
    EXPECT_EQ(ControllerAxisNumber(SDL_CONTROLLER_AXIS_LEFTY), Input::AxisCode("Y axis"));
    EXPECT_EQ(ControllerAxisNumber(SDL_CONTROLLER_AXIS_RIGHTX), Input::AxisCode("3rd axis"));
    // SDL's vertical axis is negative upwards, so the sign is turned. The raw range is lopsided,
    // -32768 to 32767, yet both ends must come out as exactly 1.
    EXPECT_FLOAT_EQ(ControllerAxisValue(SDL_CONTROLLER_AXIS_LEFTY, -32768), 1);
    EXPECT_FLOAT_EQ(ControllerAxisValue(SDL_CONTROLLER_AXIS_LEFTX, 32767), 1);
}

}  // namespace
