#pragma once
#include <string>

namespace KestroSavedData {

/// The save point reached in each level scene, and the level timer's value at the last
/// save point reached (one value shared by all levels). The plain operations use the
/// scene now active; the ...OfScene ones name it. A saved number may be corrupt: index
/// save-point lists with checked access.
struct SavePoints {
    static void SetSavePoint(int savePointNumber);
    static int GetSavePointNumber();
    static bool ExistSavePoint();
    static void DeleteSavePoint();

    static void SetSavePointOfScene(const std::string& sceneName, int savePointNumber);
    static int GetSavePointNumberOfScene(const std::string& sceneName);
    static bool ExistSavePointOfScene(const std::string& sceneName);
    static void DeleteSavePointOfScene(const std::string& sceneName);

    /// Seconds of the level timer.
    static void SetCurrentTimeOfSavePoint(float currentTime);
    static float GetLastTimeOfSavePoint();
    /// Builds the scene's save-point key and makes room in the store for it and the timer's
    /// value when the level starts, without writing them.
    static void PrepareKeysOfScene(const std::string& sceneName);
};

}  // namespace KestroSavedData
