#include "shop/ItemBox.h"

#include "data/ClothingFactory.h"
#include "engine/Contract.h"
#include "saved/ClothingInventory.h"
#include "shop/BoxLooks.h"

using KestroSavedData::ClothingInventory;

KESTRO_REGISTER(ItemBox)

void ItemBox::Describe(engine::Fields<ItemBox>& f) {
    f(KESTRO_FIELD(ItemBox, startUnlocked))(KESTRO_FIELD(ItemBox, item))(KESTRO_FIELD(
        ItemBox, objectToActivateIfIsUnlocked))(KESTRO_FIELD(ItemBox, objectToActivateIfIsLocked))(
        KESTRO_FIELD(ItemBox, objectToActivateIfIsSelected));
}

void ItemBox::onEnable() {
    RefreshSelection();
    refresh_ = StartRoutine(UpdateSelection());
}

void ItemBox::onDisable() { StopRoutine(refresh_); }

void ItemBox::RefreshSelection() {
    const int id = item.Index;
    const int category = engine::At(ClothingFactory::instance().items, id, "clothing item").category;
    const bool owned = startUnlocked || ClothingInventory::IsItemInInventory(id);
    BoxLooks{objectToActivateIfIsUnlocked, objectToActivateIfIsLocked, objectToActivateIfIsSelected}.Show(
        owned, ClothingInventory::GetItemPlacedInCategory(category) == id);
}

engine::Routine ItemBox::UpdateSelection() {
    while (true) {
        RefreshSelection();
        co_await engine::WaitSeconds{0.1f};
    }
}
