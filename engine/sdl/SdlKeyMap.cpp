/*
 * Translates between SDL's input values and the game's own key codes, mouse buttons and controller
 * numbers. Keyboard codes are positions in the list from KeyboardKeyNames; each name is resolved
 * to an SDL keycode once, on first use, and the results are kept in a forward and a reverse table
 * that are only read afterwards. Controller buttons and axes get their number from their place in
 * a fixed order, and button key codes follow directly after the keyboard codes. Values without a
 * counterpart give -1, SDLK_UNKNOWN, an empty list or a count of 0.
 */
#include "engine/sdl/SdlKeyMap.h"

#include <array>
#include <map>
#include <string_view>

#include "engine/input/KeyNames.h"

namespace engine {
namespace {

// Several names may share one keycode, as "left command", "left apple" and "left windows" do, so
// the table can be searched by name but not reversed to a single name.
struct NamedKey {
    std::string_view name;
    SDL_Keycode key;
};

// Keys whose SDL keycode is not simply their character.
constexpr NamedKey kNamedKeys[] = {
    {"backspace", SDLK_BACKSPACE},
    {"tab", SDLK_TAB},
    {"clear", SDLK_CLEAR},
    {"return", SDLK_RETURN},
    {"pause", SDLK_PAUSE},
    {"escape", SDLK_ESCAPE},
    {"space", SDLK_SPACE},
    {"exclaim", SDLK_EXCLAIM},
    {"double quote", SDLK_QUOTEDBL},
    {"hash", SDLK_HASH},
    {"dollar", SDLK_DOLLAR},
    {"ampersand", SDLK_AMPERSAND},
    {"quote", SDLK_QUOTE},
    {"left paren", SDLK_LEFTPAREN},
    {"right paren", SDLK_RIGHTPAREN},
    {"asterisk", SDLK_ASTERISK},
    {"plus", SDLK_PLUS},
    {"comma", SDLK_COMMA},
    {"minus", SDLK_MINUS},
    {"period", SDLK_PERIOD},
    {"slash", SDLK_SLASH},
    {"colon", SDLK_COLON},
    {"semicolon", SDLK_SEMICOLON},
    {"less", SDLK_LESS},
    {"equals", SDLK_EQUALS},
    {"greater", SDLK_GREATER},
    {"question", SDLK_QUESTION},
    {"at", SDLK_AT},
    {"left bracket", SDLK_LEFTBRACKET},
    {"backslash", SDLK_BACKSLASH},
    {"right bracket", SDLK_RIGHTBRACKET},
    {"caret", SDLK_CARET},
    {"underscore", SDLK_UNDERSCORE},
    {"back quote", SDLK_BACKQUOTE},
    {"delete", SDLK_DELETE},
    {"keypad 0", SDLK_KP_0},
    {"keypad 1", SDLK_KP_1},
    {"keypad 2", SDLK_KP_2},
    {"keypad 3", SDLK_KP_3},
    {"keypad 4", SDLK_KP_4},
    {"keypad 5", SDLK_KP_5},
    {"keypad 6", SDLK_KP_6},
    {"keypad 7", SDLK_KP_7},
    {"keypad 8", SDLK_KP_8},
    {"keypad 9", SDLK_KP_9},
    {"keypad period", SDLK_KP_PERIOD},
    {"keypad divide", SDLK_KP_DIVIDE},
    {"keypad multiply", SDLK_KP_MULTIPLY},
    {"keypad minus", SDLK_KP_MINUS},
    {"keypad plus", SDLK_KP_PLUS},
    {"keypad enter", SDLK_KP_ENTER},
    {"keypad equals", SDLK_KP_EQUALS},
    {"up", SDLK_UP},
    {"down", SDLK_DOWN},
    {"right", SDLK_RIGHT},
    {"left", SDLK_LEFT},
    {"insert", SDLK_INSERT},
    {"home", SDLK_HOME},
    {"end", SDLK_END},
    {"page up", SDLK_PAGEUP},
    {"page down", SDLK_PAGEDOWN},
    {"f1", SDLK_F1},
    {"f2", SDLK_F2},
    {"f3", SDLK_F3},
    {"f4", SDLK_F4},
    {"f5", SDLK_F5},
    {"f6", SDLK_F6},
    {"f7", SDLK_F7},
    {"f8", SDLK_F8},
    {"f9", SDLK_F9},
    {"f10", SDLK_F10},
    {"f11", SDLK_F11},
    {"f12", SDLK_F12},
    {"f13", SDLK_F13},
    {"f14", SDLK_F14},
    {"f15", SDLK_F15},
    {"numlock", SDLK_NUMLOCKCLEAR},
    {"caps lock", SDLK_CAPSLOCK},
    {"scroll lock", SDLK_SCROLLLOCK},
    {"right shift", SDLK_RSHIFT},
    {"left shift", SDLK_LSHIFT},
    {"right control", SDLK_RCTRL},
    {"left control", SDLK_LCTRL},
    {"right alt", SDLK_RALT},
    {"left alt", SDLK_LALT},
    {"right command", SDLK_RGUI},
    {"right apple", SDLK_RGUI},
    {"left command", SDLK_LGUI},
    {"left apple", SDLK_LGUI},
    {"left windows", SDLK_LGUI},
    {"right windows", SDLK_RGUI},
    {"alt gr", SDLK_MODE},
    {"help", SDLK_HELP},
    {"print", SDLK_PRINTSCREEN},
    {"sys req", SDLK_SYSREQ},
    {"break", SDLK_CANCEL},
    {"menu", SDLK_MENU},
};

// Resolves a name by rule first and by table second. SDL's keycodes for letters and digits are
// their ASCII characters, so "a" gives 'a' and "alpha 7" gives '7', its seventh character.
// Matching is exact, with lower-case letters only. The linear search runs just while the tables
// are built.
SDL_Keycode KeycodeOfName(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return static_cast<SDL_Keycode>(name[0]);
    if (name.size() == 7 && name.substr(0, 6) == "alpha ") return static_cast<SDL_Keycode>(name[6]);
    for (const NamedKey& k : kNamedKeys)
        if (k.name == name) return k.key;
    return SDLK_UNKNOWN;
}

struct Tables {
    std::array<SDL_Keycode, kKeyboardKeyCount> sdlOfCode{};
    std::map<SDL_Keycode, std::vector<int>> codesOfSdl;
    Tables() {
        const auto& names = KeyboardKeyNames();
        for (int code = 0; code < kKeyboardKeyCount; ++code) {
            sdlOfCode[code] = KeycodeOfName(names[code]);
            // Names without an SDL key stay out of the reverse table; otherwise an unknown key
            // event would report all of their codes at once. Codes are added in ascending order.
            if (sdlOfCode[code] != SDLK_UNKNOWN) codesOfSdl[sdlOfCode[code]].push_back(code);
        }
        // The phone's back key is the game's escape: it goes back from menus and pauses levels.
        codesOfSdl[SDLK_AC_BACK] = codesOfSdl[SDLK_ESCAPE];
    }
};
// Built at the first call and kept until the program ends, so references into the tables stay good
// for callers.
const Tables& T() {
    static const Tables tables;
    return tables;
}

// The usual numbering of a pad's buttons: A B X Y, shoulders, back, start, stick presses,
// then the cross and the guide button.
constexpr SDL_GameControllerButton kButtonOrder[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_GUIDE,
};
// "X axis", "Y axis", "3rd axis" ... in this order; the rest of the 28 names have no axis.
constexpr SDL_GameControllerAxis kAxisOrder[] = {
    SDL_CONTROLLER_AXIS_LEFTX,  SDL_CONTROLLER_AXIS_LEFTY,       SDL_CONTROLLER_AXIS_RIGHTX,
    SDL_CONTROLLER_AXIS_RIGHTY, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
};
// Each group reserves 20 codes although kButtonOrder numbers only 0 to 14. Changing either
// constant here moves or removes codes, so anything that stores such codes has to follow.
constexpr int kButtonsPerGroup = 20;
constexpr int kControllerSlots = 4;
}  // namespace

SDL_Keycode SdlKeycodeOf(int keyCode) {
    // Codes from kKeyboardKeyCount upwards, such as those of controller buttons, have no keycode
    // and give SDLK_UNKNOWN.
    return keyCode >= 0 && keyCode < kKeyboardKeyCount ? T().sdlOfCode[keyCode] : SDLK_UNKNOWN;
}

// Returns all game codes that one SDL key stands for, since several names can lead to the same
// key. An unmapped key gives a shared empty list, so callers can loop over the result without a
// check.
const std::vector<int>& KeyCodesOfSdlKey(SDL_Keycode key) {
    static const std::vector<int> none;
    auto it = T().codesOfSdl.find(key);
    return it == T().codesOfSdl.end() ? none : it->second;
}

// SDL numbers the buttons left 1, middle 2, right 3, while the game has right as 1 and middle as
// 2, so the two are exchanged and not just shifted by one.
int MouseButtonOfSdl(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            // Further buttons continue the count, 6 becoming 5 and 7 becoming 6; anything else is
            // -1.
            return sdlButton >= 6 && sdlButton <= 7 ? sdlButton - 1 : -1;
    }
}

// The number is the button's index in kButtonOrder, so reordering that table renumbers the
// buttons. Those not listed give -1, which ControllerButtonKeyCodes turns into no codes.
int ControllerButtonNumber(SDL_GameControllerButton button) {
    for (int i = 0; i < static_cast<int>(std::size(kButtonOrder)); ++i)
        if (kButtonOrder[i] == button) return i;
    return -1;
}

int ControllerAxisNumber(SDL_GameControllerAxis axis) {
    for (int i = 0; i < static_cast<int>(std::size(kAxisOrder)); ++i)
        if (kAxisOrder[i] == axis) return i;
    return -1;
}

float ControllerAxisValue(SDL_GameControllerAxis axis, Sint16 raw) {
    // The raw range is lopsided, -32768 to 32767, so each side has its own divisor and both ends
    // reach exactly -1 and 1. A left stick pushed fully up reads -32768, becomes -1 and is then
    // turned to +1.
    float v = raw < 0 ? raw / 32768.f : raw / 32767.f;
    // SDL counts stick y downwards; the game counts up as positive.
    if (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) v = -v;
    return v;
}

// Writes the key codes one button press stands for and returns how many, at most two, so `out`
// needs room for both. The first is the same for every controller; the second belongs to the slot.
// Button 3 on slot 1 gives kKeyboardKeyCount + 3 and kKeyboardKeyCount + 43. A slot outside 0 to 3
// gives only the first.
int ControllerButtonKeyCodes(int slot, int buttonNumber, int out[2]) {
    if (buttonNumber < 0 || buttonNumber >= kButtonsPerGroup) return 0;
    int n = 0;
    out[n++] = kKeyboardKeyCount + buttonNumber;
    if (slot >= 0 && slot < kControllerSlots)
        out[n++] = kKeyboardKeyCount + (slot + 1) * kButtonsPerGroup + buttonNumber;
    return n;
}

}  // namespace engine
