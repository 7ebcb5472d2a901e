#pragma once
#include <SDL.h>

#include <vector>

namespace engine {

/// The SDL keycode of a keyboard key code (0..139); SDLK_UNKNOWN for the "mouse n" names.
SDL_Keycode SdlKeycodeOf(int keyCode);
/// Every key code an SDL key stands for (command, apple and windows share one key).
const std::vector<int>& KeyCodesOfSdlKey(SDL_Keycode key);
/// The mouse button number (0 left, 1 right, 2 middle, 3..6 extra) of an SDL mouse button, or -1.
int MouseButtonOfSdl(Uint8 sdlButton);

/// The game's number of a controller button ("joystick button b"), or -1 for none.
int ControllerButtonNumber(SDL_GameControllerButton button);
/// The game's axis number of a controller axis ("X axis" 0, "Y axis" 1, "3rd axis" 2, ...), or -1.
int ControllerAxisNumber(SDL_GameControllerAxis axis);
/// Axis value in -1..1, up and right positive.
float ControllerAxisValue(SDL_GameControllerAxis axis, Sint16 raw);
/// Key codes pressed by button b of the controller in `slot` (0..3): the shared
/// "joystick button b" and that controller's own "joystick n button b".
int ControllerButtonKeyCodes(int slot, int buttonNumber, int out[2]);

}  // namespace engine
