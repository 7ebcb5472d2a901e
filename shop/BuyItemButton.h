#pragma once
#include "shop/ShopButton.h"

/// Buys a clothing item for accumulated currency after the shop confirmation; buying does
/// not put it on. An item already owned (or free) is not charged again.
class BuyItemButton : public ShopButton {
    KESTRO_COMPONENT(BuyItemButton)
  public:
    KestroLists::ListOfClothingItems itemToBuy;

    static void Describe(engine::Fields<BuyItemButton>& f);

  protected:
    /// Says itself which component the scene lacks.
    void TakePanel() override;
    /// Nothing to buy for an item the catalogue lacks.
    std::optional<int> PriceToPay() const override;
    bool AlreadyOwned() const override;
    void Grant() override;
};
