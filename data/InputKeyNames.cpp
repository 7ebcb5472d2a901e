/*
 * Supplies the tables that turn the key indices stored in the controls catalogue into names. Each
 * is built on its first call and then shared by reference, in the order of its source, because the
 * catalogue stores positions.
 */
#include "data/InputControlsManager.h"
#include "engine/input/KeyNames.h"

namespace {
// The catalogue's key-name tables are the engine's own, so a name always maps to the key it says.
template <typename Array>
std::vector<std::string> Copy(const Array& names) {
    return std::vector<std::string>(names.begin(), names.end());
}
}  // namespace

const std::vector<std::string>& InputControlsManager::CustomKeyCodesPC() {
    static const std::vector<std::string> names = Copy(engine::KeyboardKeyNames());
    return names;
}

const std::vector<std::string>& InputControlsManager::CustomKeyCodesJoystick() {
    static const std::vector<std::string> names = Copy(engine::JoystickButtonNames());
    return names;
}

const std::vector<std::string>& InputControlsManager::CustomKeyCodesJoystickAxis() {
    static const std::vector<std::string> names = Copy(engine::JoystickAxisNames());
    return names;
}

const std::vector<std::string>& InputControlsManager::CursorEvents() {
    // keyCodeCursorEvent stores positions in this list: 0 is "None" and 2 is "Swipe up", so
    // reordering entries would change existing bindings.
    static const std::vector<std::string> names{
        "None", "Touch or click in screen", "Swipe up", "Swipe down", "Swipe right", "Swipe left"};
    return names;
}
