#pragma once
#include <array>
#include <string_view>

namespace engine {

/// Key codes: every name of the keyboard table (0..139), then the controller buttons
/// (140..239: "joystick button b" is 140 + b, "joystick n button b" 140 + 20n + b).
/// Axes are numbered 0..27 ("X axis", "Y axis", "3rd axis", ...).
constexpr int kKeyboardKeyCount = 140;
constexpr int kJoystickButtonCount = 100;
constexpr int kKeyCount = kKeyboardKeyCount + kJoystickButtonCount;
constexpr int kAxisCount = 28;
constexpr int kMouseButtonCount = 7;
/// Mouse button b is also the key "mouse b".
constexpr int kMouseKeyBase = 133;

/// The platform's names of keyboard keys, in key-code order.
const std::array<std::string_view, kKeyboardKeyCount>& KeyboardKeyNames();
/// Controller button names; code = kKeyboardKeyCount + index.
const std::array<std::string_view, kJoystickButtonCount>& JoystickButtonNames();
/// Controller axis names; axis number = index.
const std::array<std::string_view, kAxisCount>& JoystickAxisNames();

}  // namespace engine
