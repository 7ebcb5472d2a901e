#include "data/ClothingFactory.h"
#include "saved/ClothingInventory.h"
#include "saved/ProgressStore.h"
#include "tests/data/CatalogueTestSupport.h"

namespace {

using KestroSavedData::ClothingInventory;

class ClothingFactoryTest : public CatalogueTest {};

TEST_F(ClothingFactoryTest, FirstLoadPutsOnTheLowestItemOfEveryCategoryThatHasOne) {
    ClothingFactory::instance();
    EXPECT_EQ(ProgressStore::GetInt("ItemPlaced-0", -1), 1);  // Hat A, not Hat B at 3
    EXPECT_EQ(ProgressStore::GetInt("ItemPlaced-1", -1), 0);  // Shirt A, not Shirt B at 2
    EXPECT_FALSE(ProgressStore::HasKey("ItemPlaced-2"));      // no shoes in the catalogue
    EXPECT_EQ(ProgressStore::GetInt("WasInitializedDefaultItems"), 1);
    // Putting on does not mean owning.
    EXPECT_FALSE(ClothingInventory::IsItemInInventory(1));
}

TEST_F(ClothingFactoryTest, SeedingHappensOncePerDevice) {
    ClothingFactory::instance();
    ClothingInventory::PutItem(3);
    RestartGame();
    ClothingFactory::instance();
    EXPECT_EQ(ClothingInventory::GetItemPlacedInCategory(0), 3);
}

}  // namespace
