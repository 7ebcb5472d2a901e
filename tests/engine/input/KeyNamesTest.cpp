/*
 * Checks the tables of key, joystick button and axis names, whose positions serve as the codes
 * used by Input. Keyboard and mouse names come first in the key codes, joystick buttons follow at
 * kKeyboardKeyCount, and axes count from 0 in a space of their own. The tests compare sample
 * positions, then look names up through Input and expect the table position back.
 */
#include "engine/input/KeyNames.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

TEST(KeyNamesTest, TablesHoldTheExpectedNamesAtTheirPositions) {
    struct Case {
        std::string_view name;
        std::string_view expected;
    };
    const auto& pc = KeyboardKeyNames();
    // The first 20 entries belong to any joystick, then come 20 for each numbered one. Index 47 is
    // 20 + 1 * 20 + 7, so it is joystick 2, button 7.
    const auto& joy = JoystickButtonNames();
    // From index 2 on the ordinal is the index plus one. The samples around 11 to 13 and 21 to 23
    // pin down the suffixes: "11th" but "21st".
    const auto& axes = JoystickAxisNames();
    const Case cases[] = {
        {pc[0], "backspace"},
        {pc[8], "double quote"},
        {pc[21], "alpha 0"},
        {pc[30], "alpha 9"},
        {pc[43], "back quote"},
        {pc[44], "a"},
        {pc[69], "z"},
        {pc[70], "delete"},
        {pc[87], "keypad equals"},
        {pc[97], "f1"},
        {pc[111], "f15"},
        {pc[112], "numlock"},
        {pc[132], "menu"},
        {pc[kMouseKeyBase], "mouse 0"},
        {pc[139], "mouse 6"},
        {joy[0], "joystick button 0"},
        {joy[19], "joystick button 19"},
        {joy[20], "joystick 1 button 0"},
        {joy[47], "joystick 2 button 7"},
        {joy[73], "joystick 3 button 13"},
        {joy[99], "joystick 4 button 19"},
        {axes[0], "X axis"},
        {axes[1], "Y axis"},
        {axes[2], "3rd axis"},
        {axes[10], "11th axis"},
        {axes[11], "12th axis"},
        {axes[12], "13th axis"},
        {axes[20], "21st axis"},
        {axes[21], "22nd axis"},
        {axes[22], "23rd axis"},
        {axes[23], "24th axis"},
        {axes[27], "28th axis"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.name, c.expected);
}

TEST(KeyNamesTest, EveryNameIsUniqueAndResolvesToItsCode) {
    // Shared by the keyboard and joystick loops, because both kinds of name are resolved by
    // KeyCode() and a duplicate across the tables would make one code unreachable.
    std::set<std::string_view> seen;
    for (size_t i = 0; i < KeyboardKeyNames().size(); ++i) {
        EXPECT_TRUE(seen.insert(KeyboardKeyNames()[i]).second) << KeyboardKeyNames()[i];
        EXPECT_EQ(Input::KeyCode(KeyboardKeyNames()[i]), static_cast<int>(i));
    }
    for (size_t i = 0; i < JoystickButtonNames().size(); ++i) {
        EXPECT_TRUE(seen.insert(JoystickButtonNames()[i]).second) << JoystickButtonNames()[i];
        EXPECT_EQ(Input::KeyCode(JoystickButtonNames()[i]), kKeyboardKeyCount + static_cast<int>(i));
    }
    for (size_t i = 0; i < JoystickAxisNames().size(); ++i)
        EXPECT_EQ(Input::AxisCode(JoystickAxisNames()[i]), static_cast<int>(i));
}

TEST(KeyNamesTest, UnknownNamesResolveToMinusOne) {
    // Lookup is exact: a capital letter or a trailing space is enough to miss, and so is a
    // joystick or axis number past the end of the tables.
    for (std::string_view name : {"", "Space", "joystick 5 button 0", "X axis ", "29th axis"})
        EXPECT_EQ(Input::KeyCode(name), -1) << name;
    // Keys and axes are looked up apart, so a valid name of one kind is unknown to the other.
    EXPECT_EQ(Input::AxisCode("space"), -1);
    EXPECT_EQ(Input::KeyCode("X axis"), -1);
}
