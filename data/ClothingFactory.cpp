#include "data/ClothingFactory.h"

#include "data/CatalogueReader.h"
#include "saved/ClothingInventory.h"
#include "saved/ProgressStore.h"

std::unique_ptr<ClothingFactory> ClothingFactory::reference;

namespace {

constexpr const char* kSeededKey = "WasInitializedDefaultItems";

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
    return catalogue;
}

// The cached reference is set before seeding, because PutItem reads the catalogue.
const ClothingFactory& ClothingFactory::instance() {
    if (!reference) {
        reference = std::make_unique<ClothingFactory>(Load());
        SeedFirstItemOfEachCategory(*reference);
    }
    return *reference;
}

void ClothingFactory::SeedFirstItemOfEachCategory(const ClothingFactory& catalogue) {
    if (ProgressStore::GetInt(kSeededKey, 0) != 0) return;
    for (size_t c = 0; c < catalogue.itemCategories.size(); ++c) {
        for (size_t i = 0; i < catalogue.items.size(); ++i) {
            if (catalogue.items[i].category != static_cast<int>(c)) continue;
            KestroSavedData::ClothingInventory::PutItem(static_cast<int>(i));
            break;
        }
    }
    ProgressStore::SetInt(kSeededKey, 1);
}

void ClothingFactory::ResetForTests() { reference.reset(); }
