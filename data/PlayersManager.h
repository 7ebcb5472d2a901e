#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "data/CatalogueInstance.h"

/// The playable characters; a character's position in playerNames is its identity.
class PlayersManager {
  public:
    /// Character index chosen when the player has never chosen one.
    int defaultPlayer = 0;
    std::vector<std::string> playerNames;

    static constexpr std::string_view kResourcePath = "Data/PlayersManager";

    static const PlayersManager& instance();
    static PlayersManager Load();
    static void ResetForTests() { CatalogueInstance<PlayersManager>::Reset(); }
};
