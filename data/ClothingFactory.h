#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "data/CatalogueInstance.h"

#include "engine/Template.h"

struct ClothingItem {
    /// Index into itemCategories.
    int category = 0;
    std::string name;
    /// Attached to the character while the item is worn.
    engine::TemplateRef gameObjectOfItem;
};

/// Clothing categories (for example one per body slot) and items, addressed by position.
class ClothingFactory {
  public:
    std::vector<std::string> itemCategories;
    std::vector<ClothingItem> items;

    static constexpr std::string_view kResourcePath = "Data/ClothingFactory";
    /// The file was there and read without a single mistake; a catalogue with mistakes does not
    /// spend the once-per-device seeding of saved progress.
    bool loadedCleanly = false;

    /// The catalogue, loaded on first use; the first load on a device puts on the
    /// first item of every category.
    static const ClothingFactory& instance();
    static ClothingFactory Load();
    static void ResetForTests() { CatalogueInstance<ClothingFactory>::Reset(); }
};
