/*
 * Answers owned and chosen for a character box from the saved selection, so the box holds no state
 * of its own beyond the character number.
 */
#include "shop/CharacterBox.h"

#include "saved/PlayerProgress.h"

using KestroSavedData::Player::PlayerSelection;

KESTRO_REGISTER(CharacterBox)

void CharacterBox::Describe(engine::Fields<CharacterBox>& f) {
    DescribeShopBox(f);
    f(KESTRO_FIELD(CharacterBox, character));
}

bool CharacterBox::Owned() const { return PlayerSelection::PlayerIsUnlocked(character.Index); }

bool CharacterBox::Chosen() const { return PlayerSelection::GetPlayerSelected() == character.Index; }
