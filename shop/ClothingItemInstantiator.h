#pragma once
#include "data/KestroLists.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

/// Where a clothing category is drawn (on a character in the menus and in the levels): shows
/// a copy of the template of the worn item of its category as its only child.
class ClothingItemInstantiator : public engine::Component {
    KESTRO_COMPONENT(ClothingItemInstantiator)
  public:
    KestroLists::ListOfClothingCategories categoryOfObject;

    static void Describe(engine::Fields<ClothingItemInstantiator>& f);

    /// Replaces the drawn item by the worn one. Nothing is drawn when the worn item is outside
    /// the catalogue, belongs to another category (a category added after the first run reads
    /// item 0) or has no template.
    void RefreshClothing();

    void onStart() override;
};
