/*
 * Fills in the character side of a shop button: whether the character is already owned, what a
 * click does in that case, and what a purchase hands over.
 */
#include "shop/BuyCharacterButton.h"

#include "saved/PlayerProgress.h"
#include "shop/ShopAccess.h"

using KestroSavedData::Player::PlayerSelection;

KESTRO_REGISTER(BuyCharacterButton)

void BuyCharacterButton::Describe(engine::Fields<BuyCharacterButton>& f) {
    DescribeShopButton(f);
    f(KESTRO_FIELD(BuyCharacterButton, selectCharacterWhenBuy))(
        KESTRO_FIELD(BuyCharacterButton, playerToBuy));
}

bool BuyCharacterButton::AlreadyOwned() const {
    return ShopAccess::CharacterIsOwnedOrFree(playerToBuy.Index);
}

void BuyCharacterButton::OnAlreadyOwned() {
    if (selectCharacterWhenBuy) PlayerSelection::SetPlayerSelected(playerToBuy.Index);
}

void BuyCharacterButton::Grant() {
    // The unlock is stored before the selection, so the character being selected is already
    // unlocked.
    PlayerSelection::SetPlayerUnlocked(playerToBuy.Index);
    if (selectCharacterWhenBuy) PlayerSelection::SetPlayerSelected(playerToBuy.Index);
}
