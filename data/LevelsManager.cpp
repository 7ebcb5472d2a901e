#include "data/LevelsManager.h"

#include "data/CatalogueReader.h"
#include "saved/Levels.h"
#include "saved/ProgressStore.h"

std::unique_ptr<LevelsManager> LevelsManager::reference;

namespace {

constexpr const char* kSeededKey = "levelsInitializedLikeCleared";

void ReadLevel(CatalogueReader::Object& fields, LevelsManager::Level& level) {
    fields.Read("startUnlocked", level.startUnlocked);
    fields.Read("sceneName", level.sceneName);
}

// Every list must keep its placeholder at position 0, or the numbering of real worlds
// and levels would shift.
void RequirePlaceholders(const CatalogueReader& reader, LevelsManager& catalogue) {
    if (catalogue.world.empty()) {
        reader.Report("world", "needs at least the placeholder world at position 0");
        catalogue.world.emplace_back();
    }
    for (size_t w = 0; w < catalogue.world.size(); ++w) {
        auto& levels = catalogue.world[w].level;
        if (!levels.empty()) continue;
        reader.Report("world[" + std::to_string(w) + "].level",
                      "needs at least the placeholder level at position 0");
        levels.emplace_back(false);
    }
}

}  // namespace

LevelsManager LevelsManager::Load() {
    LevelsManager catalogue;
    CatalogueReader reader(kResourcePath);
    reader.ReadRoot([&](CatalogueReader::Object& fields) {
        fields.ReadRecords("world", catalogue.world, [](CatalogueReader::Object& worldFields, World& world) {
            worldFields.ReadRecords("level", world.level, ReadLevel);
        });
    });
    RequirePlaceholders(reader, catalogue);
    return catalogue;
}

const LevelsManager& LevelsManager::instance() {
    if (!reference) {
        reference = std::make_unique<LevelsManager>(Load());
        SeedStartUnlockedLevels(*reference);
    }
    return *reference;
}

void LevelsManager::SeedStartUnlockedLevels(const LevelsManager& catalogue) {
    if (ProgressStore::GetInt(kSeededKey, 0) != 0) return;
    // Placeholders are included on purpose: the walk covers every position of every list.
    for (size_t w = 0; w < catalogue.world.size(); ++w) {
        const auto& levels = catalogue.world[w].level;
        for (size_t l = 0; l < levels.size(); ++l) {
            if (!levels[l].startUnlocked) continue;
            KestroSavedData::Levels::SetLevelCleared(KestroSavedData::Levels::ConvertToLevelIdentification(
                                                         static_cast<int>(w), static_cast<int>(l)),
                                                     true);
        }
    }
    ProgressStore::SetInt(kSeededKey, 1);
}

void LevelsManager::ResetForTests() { reference.reset(); }
