/*
 * Fixes the numbering of keys, controller buttons and axes by position: three compile-time arrays
 * hold the names, and three accessors hand them out by reference. Inserting or dropping a name
 * therefore renumbers the names after it. An array rejects more names than its size, while fewer
 * would leave empty views at its end; for the keyboard the static_assert catches that, because the
 * last entry must be "mouse 6". Nothing here is built or changed at run time, so the accessors
 * need no set-up call.
 */
#include "engine/input/KeyNames.h"

namespace engine {
namespace {
// clang-format off
// Index = key code.
constexpr std::array<std::string_view, kKeyboardKeyCount> kKeyboard = {
    "backspace", "tab", "clear", "return", "pause", "escape",
    "space", "exclaim", "double quote", "hash", "dollar", "ampersand",
    "quote", "left paren", "right paren", "asterisk", "plus", "comma",
    "minus", "period", "slash", "alpha 0", "alpha 1", "alpha 2",
    "alpha 3", "alpha 4", "alpha 5", "alpha 6", "alpha 7", "alpha 8",
    "alpha 9", "colon", "semicolon", "less", "equals", "greater",
    "question", "at", "left bracket", "backslash", "right bracket", "caret",
    "underscore", "back quote", "a", "b", "c", "d",
    "e", "f", "g", "h", "i", "j",
    "k", "l", "m", "n", "o", "p",
    "q", "r", "s", "t", "u", "v",
    "w", "x", "y", "z", "delete", "keypad 0",
    "keypad 1", "keypad 2", "keypad 3", "keypad 4", "keypad 5", "keypad 6",
    "keypad 7", "keypad 8", "keypad 9", "keypad period", "keypad divide", "keypad multiply",
    "keypad minus", "keypad plus", "keypad enter", "keypad equals", "up", "down",
    "right", "left", "insert", "home", "end", "page up",
    "page down", "f1", "f2", "f3", "f4", "f5",
    "f6", "f7", "f8", "f9", "f10", "f11",
    "f12", "f13", "f14", "f15", "numlock", "caps lock",
    "scroll lock", "right shift", "left shift", "right control", "left control", "right alt",
    "left alt", "right command", "right apple", "left command", "left apple", "left windows",
    "right windows", "alt gr", "help", "print", "sys req", "break",
    "menu", "mouse 0", "mouse 1", "mouse 2", "mouse 3", "mouse 4",
    "mouse 5", "mouse 6",
};
// Index + kKeyboardKeyCount = key code; button b of controller group n sits at 20n + b.
constexpr std::array<std::string_view, kJoystickButtonCount> kJoystickButtons = {
    "joystick button 0", "joystick button 1", "joystick button 2", "joystick button 3",
    "joystick button 4", "joystick button 5", "joystick button 6", "joystick button 7",
    "joystick button 8", "joystick button 9", "joystick button 10", "joystick button 11",
    "joystick button 12", "joystick button 13", "joystick button 14", "joystick button 15",
    "joystick button 16", "joystick button 17", "joystick button 18", "joystick button 19",
    "joystick 1 button 0", "joystick 1 button 1", "joystick 1 button 2", "joystick 1 button 3",
    "joystick 1 button 4", "joystick 1 button 5", "joystick 1 button 6", "joystick 1 button 7",
    "joystick 1 button 8", "joystick 1 button 9", "joystick 1 button 10", "joystick 1 button 11",
    "joystick 1 button 12", "joystick 1 button 13", "joystick 1 button 14", "joystick 1 button 15",
    "joystick 1 button 16", "joystick 1 button 17", "joystick 1 button 18", "joystick 1 button 19",
    "joystick 2 button 0", "joystick 2 button 1", "joystick 2 button 2", "joystick 2 button 3",
    "joystick 2 button 4", "joystick 2 button 5", "joystick 2 button 6", "joystick 2 button 7",
    "joystick 2 button 8", "joystick 2 button 9", "joystick 2 button 10", "joystick 2 button 11",
    "joystick 2 button 12", "joystick 2 button 13", "joystick 2 button 14", "joystick 2 button 15",
    "joystick 2 button 16", "joystick 2 button 17", "joystick 2 button 18", "joystick 2 button 19",
    "joystick 3 button 0", "joystick 3 button 1", "joystick 3 button 2", "joystick 3 button 3",
    "joystick 3 button 4", "joystick 3 button 5", "joystick 3 button 6", "joystick 3 button 7",
    "joystick 3 button 8", "joystick 3 button 9", "joystick 3 button 10", "joystick 3 button 11",
    "joystick 3 button 12", "joystick 3 button 13", "joystick 3 button 14", "joystick 3 button 15",
    "joystick 3 button 16", "joystick 3 button 17", "joystick 3 button 18", "joystick 3 button 19",
    "joystick 4 button 0", "joystick 4 button 1", "joystick 4 button 2", "joystick 4 button 3",
    "joystick 4 button 4", "joystick 4 button 5", "joystick 4 button 6", "joystick 4 button 7",
    "joystick 4 button 8", "joystick 4 button 9", "joystick 4 button 10", "joystick 4 button 11",
    "joystick 4 button 12", "joystick 4 button 13", "joystick 4 button 14", "joystick 4 button 15",
    "joystick 4 button 16", "joystick 4 button 17", "joystick 4 button 18", "joystick 4 button 19",
};
// Index = axis number.
constexpr std::array<std::string_view, kAxisCount> kJoystickAxes = {
    "X axis", "Y axis", "3rd axis", "4th axis", "5th axis", "6th axis",
    "7th axis", "8th axis", "9th axis", "10th axis", "11th axis", "12th axis",
    "13th axis", "14th axis", "15th axis", "16th axis", "17th axis", "18th axis",
    "19th axis", "20th axis", "21st axis", "22nd axis", "23rd axis", "24th axis",
    "25th axis", "26th axis", "27th axis", "28th axis",
};
// clang-format on
static_assert(kKeyboard[kMouseKeyBase] == "mouse 0" && kKeyboard[kKeyboardKeyCount - 1] == "mouse 6");
}  // namespace

// Codes have no relation to character values: "space" is 6, "a" is 44 and "left" is 91. The mouse
// buttons close the table, so mouse button 2 is 133 + 2 = 135. Callers get the array itself, not a
// copy; it and the literals behind its views last for the whole program, so a view taken from it
// may be kept.
const std::array<std::string_view, kKeyboardKeyCount>& KeyboardKeyNames() { return kKeyboard; }
// The index starts again at 0 here, so a caller adds kKeyboardKeyCount to get a code and subtracts
// it to get back to a name. For example, "joystick 2 button 3" has index 20 * 2 + 3 = 43 and code
// 183, and the highest code, 239, is index 99. The names without a controller number form group 0,
// so controller 1 begins at index 20.
const std::array<std::string_view, kJoystickButtonCount>& JoystickButtonNames() { return kJoystickButtons; }
// Axis numbers overlap the key codes, so the two must not be mixed: 2 is "3rd axis" here but
// "clear" on the keyboard. The ordinal in a name is one more than its number, so "28th axis" is
// 27.
const std::array<std::string_view, kAxisCount>& JoystickAxisNames() { return kJoystickAxes; }

}  // namespace engine
