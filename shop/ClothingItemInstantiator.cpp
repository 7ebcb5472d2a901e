/*
 * Draws the worn item of one clothing category by clearing the children of this object and then
 * placing a fresh copy of the item's template below it. The worn item is read from the saved
 * inventory at each refresh.
 */
#include "shop/ClothingItemInstantiator.h"

#include "data/ClothingFactory.h"
#include "engine/Engine.h"
#include "saved/ClothingInventory.h"

KESTRO_REGISTER(ClothingItemInstantiator)

void ClothingItemInstantiator::Describe(engine::Fields<ClothingItemInstantiator>& f) {
    f(KESTRO_FIELD(ClothingItemInstantiator, categoryOfObject));
}

void ClothingItemInstantiator::onStart() { RefreshClothing(); }

void ClothingItemInstantiator::RefreshClothing() {
    engine::Engine& engine = engine::Engine::Current();
    const std::vector<engine::GameObject*> drawn = gameObject().children();
    for (engine::GameObject* child : drawn) engine.Destroy(child);

    const int category = categoryOfObject.Index;
    const int worn = KestroSavedData::ClothingInventory::GetItemPlacedInCategory(category);
    const auto& items = ClothingFactory::instance().items;
    // The old children have been given to Destroy by now, so leaving here shows an empty spot.
    // With 5 items in the catalogue, a worn value of -1 or 5 ends here.
    if (worn < 0 || static_cast<size_t>(worn) >= items.size()) return;
    const ClothingItem& item = items[static_cast<size_t>(worn)];
    if (item.category != category || item.gameObjectOfItem.empty()) return;

    engine::GameObject* copy = engine.InstantiateAsChild(item.gameObjectOfItem, gameObject());
    if (!copy) return;
    // Read before setRotation overwrites it, so that the turn authored in the template is combined
    // with the rotation of this object.
    const engine::Quat templateRotation = copy->transform().localRotation();
    copy->transform().setPosition(transform().position());
    copy->transform().setRotation(templateRotation * transform().rotation());
}
