#pragma once

namespace KestroSavedData {

/// Owned clothing items and the item worn in each category. itemID is a position in
/// ClothingFactory::items, category a position in itemCategories. The saved worn item
/// may be corrupt: index the item list with checked access.
struct ClothingInventory {
    static void SetItemToInventory(int itemID);
    static bool IsItemInInventory(int itemID);
    /// Makes the item the worn one of its category (it need not be owned); an item the
    /// catalogue lacks is a contract violation.
    static void PutItem(int itemID);
    static int GetItemPlacedInCategory(int category);
};

}  // namespace KestroSavedData
