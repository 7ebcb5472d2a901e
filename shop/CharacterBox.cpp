#include "shop/CharacterBox.h"

#include "saved/PlayerProgress.h"
#include "shop/BoxLooks.h"

using KestroSavedData::Player::PlayerSelection;

KESTRO_REGISTER(CharacterBox)

void CharacterBox::Describe(engine::Fields<CharacterBox>& f) {
    f(KESTRO_FIELD(CharacterBox, startUnlocked))(KESTRO_FIELD(CharacterBox, character))(KESTRO_FIELD(
        CharacterBox, objectToActivateIfIsUnlocked))(KESTRO_FIELD(CharacterBox, objectToActivateIfIsLocked))(
        KESTRO_FIELD(CharacterBox, objectToActivateIfIsSelected));
}

void CharacterBox::onEnable() {
    RefreshSelection();
    refresh_ = StartRoutine(UpdateSelection());
}

void CharacterBox::onDisable() { StopRoutine(refresh_); }

void CharacterBox::RefreshSelection() {
    const int id = character.Index;
    const bool unlocked = startUnlocked || PlayerSelection::PlayerIsUnlocked(id);
    BoxLooks{objectToActivateIfIsUnlocked, objectToActivateIfIsLocked, objectToActivateIfIsSelected}.Show(
        unlocked, PlayerSelection::GetPlayerSelected() == id);
}

engine::Routine CharacterBox::UpdateSelection() {
    while (true) {
        RefreshSelection();
        co_await engine::WaitSeconds{0.1f};
    }
}
