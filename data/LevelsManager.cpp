/*
 * Builds the world and level catalogue from its data file. Load reads the nested records into a
 * local catalogue, adds placeholders where a list came out empty, and then stores the reader's
 * verdict in loadedCleanly.
 */
#include "data/LevelsManager.h"

#include "data/CatalogueReader.h"

namespace {

void ReadLevel(CatalogueReader::Object& fields, LevelsManager::Level& level) {
    fields.Read("startUnlocked", level.startUnlocked);
    fields.Read("sceneName", level.sceneName);
}

// Every list must keep its placeholder at position 0, or the numbering of real worlds
// and levels would shift.
void RequirePlaceholders(const CatalogueReader& reader, LevelsManager& catalogue) {
    if (catalogue.world.empty()) {
        reader.Report("world", "needs at least the placeholder world at position 0");
        // The new world already holds one placeholder level from World's own initialiser, so the
        // loop below adds nothing to it.
        catalogue.world.emplace_back();
    }
    for (size_t w = 0; w < catalogue.world.size(); ++w) {
        auto& levels = catalogue.world[w].level;
        if (!levels.empty()) continue;
        // An empty level list in the third world is reported as world[2].level.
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
        fields.ReadRecords("world", catalogue.world, [](CatalogueReader::Object& worldFields, World& entry) {
            worldFields.ReadRecords("level", entry.level, ReadLevel);
        });
    });
    // Must come before clean() is read, because this step may still report mistakes through the
    // same reader.
    RequirePlaceholders(reader, catalogue);
    catalogue.loadedCleanly = reader.clean();
    return catalogue;
}

const LevelsManager& LevelsManager::instance() { return CatalogueInstance<LevelsManager>::Get(); }
