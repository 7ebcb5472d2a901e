/*
 * Answers owned and chosen for a clothing box from the saved inventory, with the catalogue
 * supplying the item's category.
 */
#include "shop/ItemBox.h"

#include "data/ClothingFactory.h"
#include "engine/Contract.h"
#include "saved/ClothingInventory.h"

using KestroSavedData::ClothingInventory;

KESTRO_REGISTER(ItemBox)

void ItemBox::Describe(engine::Fields<ItemBox>& f) {
    DescribeShopBox(f);
    f(KESTRO_FIELD(ItemBox, item));
}

bool ItemBox::Owned() const { return ClothingInventory::IsItemInInventory(item.Index); }

bool ItemBox::Chosen() const {
    // Each category has its own worn item: item 7 of category 2 counts as chosen only while
    // category 2 holds 7.
    const int category = engine::At(ClothingFactory::instance().items, item.Index, "clothing item").category;
    return ClothingInventory::GetItemPlacedInCategory(category) == item.Index;
}
