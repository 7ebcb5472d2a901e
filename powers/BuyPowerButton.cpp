/*
 * A purchase adds quantityToAdd uses of powerToBuy to the stock in PowerStats, the same stock
 * PlayerPowers spends from.
 */
#include "powers/BuyPowerButton.h"

#include "saved/PlayerProgress.h"

KESTRO_REGISTER(BuyPowerButton)

void BuyPowerButton::Describe(engine::Fields<BuyPowerButton>& f) {
    DescribeShopButton(f);
    f(KESTRO_FIELD(BuyPowerButton, powerToBuy))(KESTRO_FIELD(BuyPowerButton, quantityToAdd));
}

void BuyPowerButton::Grant() {
    KestroSavedData::Player::PowerStats::AddQuantityOfPower(powerToBuy, quantityToAdd);
}
