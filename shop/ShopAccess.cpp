/*
 * Decides whether a character or clothing item may be used, from the saved progress and the
 * catalogues. Nothing is cached, so an answer holds for the moment of the call.
 */
#include "shop/ShopAccess.h"

#include "data/ClothingFactory.h"
#include "data/PlayersManager.h"
#include "saved/ClothingInventory.h"
#include "saved/PlayerProgress.h"

namespace ShopAccess {

bool CharacterIsOwnedOrFree(int playerID) {
    return playerID == PlayersManager::instance().defaultPlayer ||
           KestroSavedData::Player::PlayerSelection::PlayerIsUnlocked(playerID);
}

bool ItemExists(int itemID) {
    return itemID >= 0 && static_cast<size_t>(itemID) < ClothingFactory::instance().items.size();
}

bool ItemIsOwnedOrFree(int itemID) {
    if (!ItemExists(itemID)) return false;
    if (KestroSavedData::ClothingInventory::IsItemInInventory(itemID)) return true;
    const auto& items = ClothingFactory::instance().items;
    const int category = items[static_cast<size_t>(itemID)].category;
    // An item is free when no lower index shares its category: with categories 0, 0, 1, items 0
    // and 2 are free, item 1 is not.
    for (int i = 0; i < itemID; ++i)
        if (items[static_cast<size_t>(i)].category == category) return false;
    return true;
}

}  // namespace ShopAccess
