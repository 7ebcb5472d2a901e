/*
 * Stores ownership as one key per item and the worn item as one key per category. Wearing takes
 * the category from the catalogue to choose the key, so a later item of that category replaces the
 * earlier one.
 */
#include "saved/ClothingInventory.h"

#include <string>

#include "data/ClothingFactory.h"
#include "engine/Contract.h"
#include "saved/ProgressStore.h"

namespace KestroSavedData {
namespace {
std::string OwnedKey(int itemID) { return "ClothingItem-" + std::to_string(itemID); }
std::string PlacedKey(int category) { return "ItemPlaced-" + std::to_string(category); }
}  // namespace

void ClothingInventory::SetItemToInventory(int itemID) { ProgressStore::SetInt(OwnedKey(itemID), 1); }

bool ClothingInventory::IsItemInInventory(int itemID) { return ProgressStore::HasKey(OwnedKey(itemID)); }

void ClothingInventory::PutItem(int itemID) {
    const auto& items = ClothingFactory::instance().items;
    int category = engine::At(items, itemID, "clothing item").category;
    ProgressStore::SetInt(PlacedKey(category), itemID);
}

// With nothing saved the answer is 0, which is also the position of the first item in the
// catalogue.
int ClothingInventory::GetItemPlacedInCategory(int category) {
    return ProgressStore::GetInt(PlacedKey(category), 0);
}

}  // namespace KestroSavedData
