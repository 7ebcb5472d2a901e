#pragma once
#include "data/KestroLists.h"
#include "shop/ShopButton.h"

/// Buys a weapon for accumulated currency after the shop confirmation: it goes into the
/// inventory and into the player's hand. A weapon owned already is selected, not charged again.
class BuyWeaponButton : public ShopButton {
    KESTRO_COMPONENT(BuyWeaponButton)
  public:
    KestroLists::ListOfWeapons weaponToBuy;

    static void Describe(engine::Fields<BuyWeaponButton>& f);

  protected:
    /// Nothing to buy for a weapon the catalogue lacks.
    std::optional<int> PriceToPay() const override;
    bool AlreadyOwned() const override;
    void OnAlreadyOwned() override;
    void Grant() override;
};

/// Buys bulletsQuantityToBuy bullets of one weapon after the shop confirmation.
class BuyBulletsButton : public ShopButton {
    KESTRO_COMPONENT(BuyBulletsButton)
  public:
    KestroLists::ListOfWeapons weaponToBuyBullets;
    int bulletsQuantityToBuy = 0;

    static void Describe(engine::Fields<BuyBulletsButton>& f);

  protected:
    std::optional<int> PriceToPay() const override;
    void Grant() override;
};
