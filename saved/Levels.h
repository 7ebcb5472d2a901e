#pragma once
#include <string>
#include <vector>

#include "data/LevelsManager.h"

namespace KestroSavedData {

/// Level identifications ("World 2 - Level 10"), conversions between identifications,
/// numbers, list numbers and scene names, and the saved cleared flags. Worlds and levels
/// are numbered from 1: position 0 of every catalogue list is a placeholder.
struct Levels {
    static std::string ConvertToLevelIdentification(int worldNumber, int levelNumber);

    static bool IsLevelCleared(const std::string& levelIdentification);
    static void SetLevelCleared(const std::string& levelIdentification, bool levelCleared);
    /// Makes room in the store for the level's cleared flag when the level starts, without writing
    /// it, and builds every level's identification, so finding the next level builds no text.
    static void PrepareKeyOfLevel(const std::string& levelIdentification);

    /// Lengths include the placeholder at position 0.
    static int GetNumberOfWorlds();
    static int GetNumberOfLevelsOfWorld(int worldNumber);
    /// Real levels of all worlds.
    static int GetNumberOfLevels();
    static int GetNumberOfLevelsClearedOfWorld(int worldNumber);
    static int GetTotalOfLevelsCleared();

    /// Menu lists, rebuilt on every call.
    static std::vector<std::string> GetListOfWorlds();
    static std::vector<std::string> GetListOfLevelIdentifications();
    /// Entry `levelNumber` of the menu list; a number outside the list is logged and is a
    /// contract violation.
    static std::string GetLevelIdentificationOfNumberOfList(int levelNumber);
    static std::string GetSceneNameOfNumberOfList(int levelNumber);

    /// By-scene conversions answer for the first real level in play order that uses the scene.
    static int SceneNameToWorldNumber(const std::string& sceneName);
    static int GetLevelNumberOfSceneName(const std::string& sceneName);
    static std::string GetLevelIdentificationOfSceneName(const std::string& sceneName);
    static std::string GetLevelIdentificationOfCurrentScene();
    /// The same, kept for the active scene: pick-ups ask on every touch and must build no text.
    static const std::string& CurrentLevelIdentification();
    /// Forgets what CurrentLevelIdentification keeps (the catalogue may have been reloaded).
    static void ResetForTests();

    static std::string GetSceneNameOfLevelIdentification(const std::string& levelIdentification);
    static int LevelIdentificationToWorldNumber(const std::string& levelIdentification);

    /// The first real level in play order that is not cleared ("" / 0 when all are).
    static std::string GetLevelIdentificationOfNextLevel();
    static std::string GetSceneNameOfNextLevel();
    static int GetCurrentWorldNumber();

    /// Sets every real level not cleared, except the startUnlocked ones.
    static void DisableAllLevelsCleared();
    static void DisableAllLevelsClearedOfAWorld(int worldNumber);

  private:
    /// The catalogue's world list, taken afresh by every operation that walks it.
    static const std::vector<LevelsManager::World>& worldsInformation();
};

}  // namespace KestroSavedData
