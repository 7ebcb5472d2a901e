#include "data/PlayersManager.h"

#include "data/CatalogueReader.h"

std::unique_ptr<PlayersManager> PlayersManager::reference;

PlayersManager PlayersManager::Load() {
    PlayersManager catalogue;
    CatalogueReader reader(kResourcePath);
    reader.ReadRoot([&](CatalogueReader::Object& fields) {
        fields.Read("defaultPlayer", catalogue.defaultPlayer);
        fields.Read("playerNames", catalogue.playerNames);
    });
    if (reader.loaded())
        CheckCatalogueIndex(reader, "defaultPlayer", catalogue.defaultPlayer, catalogue.playerNames.size(),
                            "playerNames");
    return catalogue;
}

const PlayersManager& PlayersManager::instance() {
    if (!reference) reference = std::make_unique<PlayersManager>(Load());
    return *reference;
}

void PlayersManager::ResetForTests() { reference.reset(); }
