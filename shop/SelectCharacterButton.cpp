/*
 * Stores a character as the selected one when the Button on the same object is clicked. Listening
 * starts on enabling and stops on disabling, and SelectCharacter checks access before it writes.
 */
#include "shop/SelectCharacterButton.h"

#include "engine/Log.h"
#include "saved/PlayerProgress.h"
#include "shop/ShopAccess.h"

using KestroSavedData::Player::PlayerSelection;

KESTRO_REGISTER(SelectCharacterButton)

void SelectCharacterButton::Describe(engine::Fields<SelectCharacterButton>& f) {
    f(KESTRO_FIELD(SelectCharacterButton, characterToSelect))(
        KESTRO_FIELD(SelectCharacterButton, startUnlocked));
}

void SelectCharacterButton::onEnable() {
    clicks_.Listen(*this, gameObject(), [this] { SelectCharacter(); });
}

// The callback holds a plain pointer to this component, so it must not stay on the button after
// the component is disabled.
void SelectCharacterButton::onDisable() { clicks_.Stop(); }

void SelectCharacterButton::SelectCharacter() {
    const int id = characterToSelect.Index;
    // startUnlocked is tested first and lets the character through without asking for ownership.
    if (!startUnlocked && !ShopAccess::CharacterIsOwnedOrFree(id)) {
        engine::Log::Warning("SelectCharacterButton on \"" + name() + "\": character " + std::to_string(id) +
                             " is locked, so it is not selected");
        return;
    }
    PlayerSelection::SetPlayerSelected(id);
}
