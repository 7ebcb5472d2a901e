/*
 * Fills in the clothing side of a shop button: how it finds the panel, when it has a price,
 * whether the item is already owned, and what a purchase adds to the inventory.
 */
#include "shop/BuyItemButton.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "saved/ClothingInventory.h"
#include "shop/ShopAccess.h"

KESTRO_REGISTER(BuyItemButton)

void BuyItemButton::Describe(engine::Fields<BuyItemButton>& f) {
    DescribeShopButton(f);
    f(KESTRO_FIELD(BuyItemButton, itemToBuy));
}

void BuyItemButton::TakePanel() {
    // Looked up before Instance is called, so that in a scene with no panel the error names this
    // button instead of being the general one from Instance.
    if (engine::Engine::Current().FindObjectOfType<ModalPanel>()) {
        modalPanel = ModalPanel::Instance();
        return;
    }
    modalPanel.reset();
    engine::Log::Error(
        "BuyItemButton on \"" + name() +
        "\": add the component ModalPanel to some object of the scene; this button opens nothing");
}

std::optional<int> BuyItemButton::PriceToPay() const {
    // An empty price differs from a price of 0: it means that there is nothing to sell.
    if (!ShopAccess::ItemExists(itemToBuy.Index)) return std::nullopt;
    return price;
}

bool BuyItemButton::AlreadyOwned() const { return ShopAccess::ItemIsOwnedOrFree(itemToBuy.Index); }

void BuyItemButton::Grant() { KestroSavedData::ClothingInventory::SetItemToInventory(itemToBuy.Index); }
