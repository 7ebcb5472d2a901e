#pragma once
#include "shop/ShopButton.h"

/// Unlocks a character for accumulated currency after the shop confirmation. A character
/// already owned (or free) is not charged again; with selectCharacterWhenBuy the click
/// still selects it.
class BuyCharacterButton : public ShopButton {
    KESTRO_COMPONENT(BuyCharacterButton)
  public:
    bool selectCharacterWhenBuy = false;
    KestroLists::ListOfPlayers playerToBuy;

    static void Describe(engine::Fields<BuyCharacterButton>& f);

  protected:
    bool AlreadyOwned() const override;
    void OnAlreadyOwned() override;
    void Grant() override;
};
