/*
 * Loads the control bindings and makes them consistent before anyone reads them. Load runs three
 * steps that depend on their order: read the fields, bring the per-control lists to the length of
 * inputNames, then check each stored index against its key-name table. Problems are logged and
 * loading continues, so the result may still hold an index outside its table. instance() keeps one
 * shared copy through CatalogueInstance.
 */
#include "data/InputControlsManager.h"

#include "data/CatalogueReader.h"

namespace {

void ReadFields(CatalogueReader::Object& fields, InputControlsManager& catalogue) {
    fields.Read("useInPC", catalogue.useInPC);
    fields.Read("useControlsInUI", catalogue.useControlsInUI);
    fields.Read("useInJoystick", catalogue.useInJoystick);
    fields.Read("inputNames", catalogue.inputNames);
    fields.Read("keyCodePC", catalogue.keyCodePC);
    fields.Read("keyCodeJoystick", catalogue.keyCodeJoystick);
    fields.Read("keyCodeCursorEvent", catalogue.keyCodeCursorEvent);
    fields.Read("timeToKeepSwipeDown", catalogue.timeToKeepSwipeDown);
    fields.Read("timeToKeepSwipeUp", catalogue.timeToKeepSwipeUp);
    fields.Read("timeToKeepSwipeLeft", catalogue.timeToKeepSwipeLeft);
    fields.Read("timeToKeepSwipeRight", catalogue.timeToKeepSwipeRight);
    fields.Read("useJoystickAxis", catalogue.useJoystickAxis);
    fields.Read("positiveAxisValue", catalogue.positiveAxisValue);
    fields.Read("nameOfParentMobileControls", catalogue.nameOfParentMobileControls);
    fields.Read("useTouchOrClickEvents", catalogue.useTouchOrClickEvents);
}

// Controls are read by position in every per-control list, so all of them are made as
// long as inputNames.
void MatchPerControlLists(const CatalogueReader& reader, InputControlsManager& catalogue) {
    // inputNames sets the length. With 5 names and 3 keyCodePC entries, two zeros are appended,
    // which means the first key of the table; entries beyond the fifth would be cut.
    size_t count = catalogue.inputNames.size();
    MatchCatalogueListLength(reader, "keyCodePC", catalogue.keyCodePC, count, "inputNames");
    MatchCatalogueListLength(reader, "keyCodeJoystick", catalogue.keyCodeJoystick, count, "inputNames");
    MatchCatalogueListLength(reader, "keyCodeCursorEvent", catalogue.keyCodeCursorEvent, count, "inputNames");
    MatchCatalogueListLength(reader, "useJoystickAxis", catalogue.useJoystickAxis, count, "inputNames");
    MatchCatalogueListLength(reader, "positiveAxisValue", catalogue.positiveAxisValue, count, "inputNames");
}

// Indexes every per-control list by the position in inputNames without a bounds check, so
// MatchPerControlLists must have run first.
void CheckKeyCodes(const CatalogueReader& reader, const InputControlsManager& catalogue) {
    for (size_t i = 0; i < catalogue.inputNames.size(); ++i) {
        std::string index = "[" + std::to_string(i) + "]";
        CheckCatalogueIndex(reader, "keyCodePC" + index, catalogue.keyCodePC[i],
                            InputControlsManager::CustomKeyCodesPC().size(), "CustomKeyCodesPC");
        // The same number means different things in the two joystick tables, so the axis flag of
        // this control decides which table's size limits it.
        if (catalogue.useJoystickAxis[i])
            CheckCatalogueIndex(reader, "keyCodeJoystick" + index, catalogue.keyCodeJoystick[i],
                                InputControlsManager::CustomKeyCodesJoystickAxis().size(),
                                "CustomKeyCodesJoystickAxis");
        else
            CheckCatalogueIndex(reader, "keyCodeJoystick" + index, catalogue.keyCodeJoystick[i],
                                InputControlsManager::CustomKeyCodesJoystick().size(),
                                "CustomKeyCodesJoystick");
        CheckCatalogueIndex(reader, "keyCodeCursorEvent" + index, catalogue.keyCodeCursorEvent[i],
                            InputControlsManager::CursorEvents().size(), "CursorEvents");
    }
}

}  // namespace

InputControlsManager InputControlsManager::Load() {
    InputControlsManager catalogue;
    CatalogueReader reader(kResourcePath);
    reader.ReadRoot([&](CatalogueReader::Object& fields) { ReadFields(fields, catalogue); });
    // If the file could not be loaded, inputNames and the lists are all empty, and neither this
    // step nor the next reports anything.
    MatchPerControlLists(reader, catalogue);
    CheckKeyCodes(reader, catalogue);
    return catalogue;
}

const InputControlsManager& InputControlsManager::instance() {
    // The key-name tables are filled before the catalogue is first used.
    CustomKeyCodesPC();
    // Each table is a function-local static, so only the first call builds it; a catalogue reset
    // leaves the tables in place.
    CustomKeyCodesJoystick();
    CustomKeyCodesJoystickAxis();
    CursorEvents();
    return CatalogueInstance<InputControlsManager>::Get();
}
