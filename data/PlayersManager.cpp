/*
 * Loads the character names and the default character index.
 */
#include "data/PlayersManager.h"

#include "data/CatalogueReader.h"

PlayersManager PlayersManager::Load() {
    PlayersManager catalogue;
    CatalogueReader reader(kResourcePath);
    reader.ReadRoot([&](CatalogueReader::Object& fields) {
        fields.Read("defaultPlayer", catalogue.defaultPlayer);
        fields.Read("playerNames", catalogue.playerNames);
    });
    // Checked after the whole root is read, when the size of playerNames is final. Without a
    // loaded file the list is empty, and even index 0 would lie outside it.
    if (reader.loaded())
        CheckCatalogueIndex(reader, "defaultPlayer", catalogue.defaultPlayer, catalogue.playerNames.size(),
                            "playerNames");
    return catalogue;
}

const PlayersManager& PlayersManager::instance() { return CatalogueInstance<PlayersManager>::Get(); }
