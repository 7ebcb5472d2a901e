#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "data/CatalogueInstance.h"

/// The worlds and their levels, in play order. Position 0 of the world list and position 0
/// of every level list are placeholders; real worlds and levels are numbered from 1.
class LevelsManager {
  public:
    struct Level {
        explicit Level(bool levelCleared = false) : startUnlocked(levelCleared) {}
        /// The level counts as cleared from the first run on.
        bool startUnlocked = false;
        /// The scene that holds the level.
        std::string sceneName;
    };

    struct World {
        std::vector<Level> level{Level(false)};
    };

    std::vector<World> world{World{}};

    static constexpr std::string_view kResourcePath = "Data/LevelsManager";
    /// The file was there and read without a single mistake; a catalogue with mistakes does not
    /// spend the once-per-device seeding of saved progress.
    bool loadedCleanly = false;

    /// The catalogue, loaded on first use; the first load on a device marks the
    /// startUnlocked levels cleared.
    static const LevelsManager& instance();
    /// Reads the catalogue file without touching saved progress.
    static LevelsManager Load();
    /// Forgets the loaded catalogue; the next instance() loads it again.
    static void ResetForTests() { CatalogueInstance<LevelsManager>::Reset(); }
};
