#include <initializer_list>

#include "data/InputControlsManager.h"

namespace {

void AddNames(std::vector<std::string>& names, std::initializer_list<const char*> list) {
    for (const char* name : list) names.emplace_back(name);
}

void AddNumbered(std::vector<std::string>& names, std::string_view prefix, int first, int last) {
    for (int i = first; i <= last; ++i) names.push_back(std::string(prefix) + std::to_string(i));
}

std::string Ordinal(int number) {
    int lastTwo = number % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        if (number % 10 == 1) suffix = "st";
        if (number % 10 == 2) suffix = "nd";
        if (number % 10 == 3) suffix = "rd";
    }
    return std::to_string(number) + suffix;
}

std::vector<std::string> MakePcNames() {
    std::vector<std::string> names;
    names.reserve(140);
    AddNames(names, {"backspace",   "tab",          "clear", "return", "pause",     "escape", "space",
                     "exclaim",     "double quote", "hash",  "dollar", "ampersand", "quote",  "left paren",
                     "right paren", "asterisk",     "plus",  "comma",  "minus",     "period", "slash"});
    AddNumbered(names, "alpha ", 0, 9);
    AddNames(names, {"colon", "semicolon", "less", "equals", "greater", "question", "at", "left bracket",
                     "backslash", "right bracket", "caret", "underscore", "back quote"});
    for (char letter = 'a'; letter <= 'z'; ++letter) names.emplace_back(1, letter);
    names.emplace_back("delete");
    AddNumbered(names, "keypad ", 0, 9);
    AddNames(names, {"keypad period", "keypad divide", "keypad multiply", "keypad minus", "keypad plus",
                     "keypad enter", "keypad equals", "up", "down", "right", "left", "insert", "home", "end",
                     "page up", "page down"});
    AddNumbered(names, "f", 1, 15);
    AddNames(names, {"numlock",       "caps lock",    "scroll lock", "right shift",  "left shift",
                     "right control", "left control", "right alt",   "left alt",     "right command",
                     "right apple",   "left command", "left apple",  "left windows", "right windows",
                     "alt gr",        "help",         "print",       "sys req",      "break",
                     "menu"});
    AddNumbered(names, "mouse ", 0, 6);
    return names;
}

std::vector<std::string> MakeJoystickNames() {
    std::vector<std::string> names;
    names.reserve(100);
    AddNumbered(names, "joystick button ", 0, 19);
    for (int group = 1; group <= 4; ++group)
        AddNumbered(names, "joystick " + std::to_string(group) + " button ", 0, 19);
    return names;
}

std::vector<std::string> MakeAxisNames() {
    std::vector<std::string> names{"X axis", "Y axis"};
    for (int axis = 3; axis <= 28; ++axis) names.push_back(Ordinal(axis) + " axis");
    return names;
}

}  // namespace

const std::vector<std::string>& InputControlsManager::CustomKeyCodesPC() {
    static const std::vector<std::string> names = MakePcNames();
    return names;
}

const std::vector<std::string>& InputControlsManager::CustomKeyCodesJoystick() {
    static const std::vector<std::string> names = MakeJoystickNames();
    return names;
}

const std::vector<std::string>& InputControlsManager::CustomKeyCodesJoystickAxis() {
    static const std::vector<std::string> names = MakeAxisNames();
    return names;
}

const std::vector<std::string>& InputControlsManager::CursorEvents() {
    static const std::vector<std::string> names{
        "None", "Touch or click in screen", "Swipe up", "Swipe down", "Swipe right", "Swipe left"};
    return names;
}
