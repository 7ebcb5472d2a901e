/*
 * Tells the shop's buy buttons what a weapon or its bullets cost and what a purchase gives;
 * nothing here takes the currency. Both buttons answer a bad weapon position with no price, after
 * logging it.
 */
#include "weapons/WeaponShopButtons.h"

#include "saved/WeaponInventory.h"
#include "weapons/WeaponCatalogue.h"
#include "weapons/WeaponShop.h"

KESTRO_REGISTER(BuyWeaponButton)
KESTRO_REGISTER(BuyBulletsButton)

void BuyWeaponButton::Describe(engine::Fields<BuyWeaponButton>& f) {
    DescribeShopButton(f);
    f(KESTRO_FIELD(BuyWeaponButton, weaponToBuy));
}

std::optional<int> BuyWeaponButton::PriceToPay() const {
    if (!WeaponCatalogue::CheckWeaponIndex(weaponToBuy.Index, kTypeName, name(), "weaponToBuy"))
        return std::nullopt;
    return price;
}

bool BuyWeaponButton::AlreadyOwned() const { return WeaponCatalogue::WeaponIsOwnedOrFree(weaponToBuy.Index); }

void BuyWeaponButton::OnAlreadyOwned() {
    WeaponShop::PutIntoThePlayersHands(weaponToBuy.Index);
    WeaponShop::RefreshWeaponDisplays();
}

void BuyWeaponButton::Grant() {
    // Written before the shared step redraws the displays, so that the boxes already read the
    // weapon as owned. That step also saves it as the weapon in use and puts it into the hand.
    KestroSavedData::WeaponInventory::Weapons::SetWeaponToInventory(weaponToBuy.Index);
    OnAlreadyOwned();
}

void BuyBulletsButton::Describe(engine::Fields<BuyBulletsButton>& f) {
    DescribeShopButton(f);
    f(KESTRO_FIELD(BuyBulletsButton, weaponToBuyBullets))(
        KESTRO_FIELD(BuyBulletsButton, bulletsQuantityToBuy));
}

std::optional<int> BuyBulletsButton::PriceToPay() const {
    if (!WeaponCatalogue::CheckWeaponIndex(weaponToBuyBullets.Index, kTypeName, name(), "weaponToBuyBullets"))
        return std::nullopt;
    return price;
}

void BuyBulletsButton::Grant() {
    // Adds to the bullets held: 20 held and 30 bought make 50.
    WeaponCatalogue::AddBullets(weaponToBuyBullets.Index, bulletsQuantityToBuy);
}
