/*
 * Loads the clothing catalogue from JSON in two passes: the fields first, then a check that each
 * item's category points into itemCategories, which needs both lists complete.
 */
#include "data/ClothingFactory.h"

#include "data/CatalogueReader.h"

namespace {

void ReadItem(CatalogueReader::Object& fields, ClothingItem& item) {
    fields.Read("category", item.category);
    fields.Read("name", item.name);
    fields.Read("gameObjectOfItem", item.gameObjectOfItem);
}

}  // namespace

ClothingFactory ClothingFactory::Load() {
    ClothingFactory catalogue;
    CatalogueReader reader(kResourcePath);
    reader.ReadRoot([&](CatalogueReader::Object& fields) {
        fields.Read("itemCategories", catalogue.itemCategories);
        fields.ReadRecords("items", catalogue.items, ReadItem);
    });
    for (size_t i = 0; i < catalogue.items.size(); ++i)
        CheckCatalogueIndex(reader, "items[" + std::to_string(i) + "].category", catalogue.items[i].category,
                            catalogue.itemCategories.size(), "itemCategories");
    // Taken after the index checks, because a bad category also counts as a problem and must make
    // this false.
    catalogue.loadedCleanly = reader.clean();
    return catalogue;
}

const ClothingFactory& ClothingFactory::instance() { return CatalogueInstance<ClothingFactory>::Get(); }
