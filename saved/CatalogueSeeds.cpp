// The first load of a catalogue on a device puts its starting progress in the store, once.
#include "data/ClothingFactory.h"
#include "data/LevelsManager.h"
#include "data/WeaponFactory.h"
#include "saved/ClothingInventory.h"
#include "saved/Levels.h"
#include "saved/ProgressStore.h"
#include "saved/WeaponInventory.h"

namespace {

/// Runs `seed` unless the store says it ran on this device already. A file with mistakes seeds
/// what it could read and tries again at the next start, so fixing it still hands out what a
/// first start on the device gives.
template <typename Seed>
void SeedOnce(const char* seededKey, bool loadedCleanly, Seed&& seed) {
    if (ProgressStore::GetInt(seededKey, 0) != 0) return;
    seed();
    if (loadedCleanly) ProgressStore::SetInt(seededKey, 1);
}

void SeedStartUnlockedLevels(const LevelsManager& catalogue) {
    SeedOnce("levelsInitializedLikeCleared", catalogue.loadedCleanly, [&] {
        // Placeholders are included on purpose: the walk covers every position of every list.
        for (size_t w = 0; w < catalogue.world.size(); ++w) {
            const auto& levels = catalogue.world[w].level;
            for (size_t l = 0; l < levels.size(); ++l) {
                if (!levels[l].startUnlocked) continue;
                KestroSavedData::Levels::SetLevelCleared(
                    KestroSavedData::Levels::ConvertToLevelIdentification(static_cast<int>(w),
                                                                          static_cast<int>(l)),
                    true);
            }
        }
    });
}

void SeedStartingWeapons(const WeaponFactory& catalogue) {
    SeedOnce("WasInitializedDefaultWeapons", catalogue.loadedCleanly, [&] {
        for (size_t i = 0; i < catalogue.weaponsData.size(); ++i) {
            if (catalogue.weaponsData[i].startInWeaponInventory)
                KestroSavedData::WeaponInventory::Weapons::SetWeaponToInventory(static_cast<int>(i));
        }
    });
}

void SeedFirstItemOfEachCategory(const ClothingFactory& catalogue) {
    SeedOnce("WasInitializedDefaultItems", catalogue.loadedCleanly, [&] {
        for (size_t c = 0; c < catalogue.itemCategories.size(); ++c) {
            for (size_t i = 0; i < catalogue.items.size(); ++i) {
                if (catalogue.items[i].category != static_cast<int>(c)) continue;
                KestroSavedData::ClothingInventory::PutItem(static_cast<int>(i));
                break;
            }
        }
    });
}

[[maybe_unused]] const bool kSeedsInstalled = [] {
    CatalogueInstance<LevelsManager>::afterFirstLoad = &SeedStartUnlockedLevels;
    CatalogueInstance<WeaponFactory>::afterFirstLoad = &SeedStartingWeapons;
    CatalogueInstance<ClothingFactory>::afterFirstLoad = &SeedFirstItemOfEachCategory;
    return true;
}();

}  // namespace
