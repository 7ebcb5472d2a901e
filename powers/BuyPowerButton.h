#pragma once
#include "data/KestroEnumerations.h"
#include "shop/ShopButton.h"

/// Sells stored uses of a power for accumulated currency, after the shop confirmation.
class BuyPowerButton : public ShopButton {
    KESTRO_COMPONENT(BuyPowerButton)
  public:
    KestroEnumerations::PowersEnum powerToBuy = KestroEnumerations::PowersEnum::FlyingPower;
    int quantityToAdd = 0;  ///< uses bought per purchase

    static void Describe(engine::Fields<BuyPowerButton>& f);

  protected:
    void Grant() override;
};
