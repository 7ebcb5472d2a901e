/*
 * Saves a save-point number under one key per scene, and a single timer value under a fixed key.
 * The operations without a scene name look up the active scene and hand it to their ...OfScene
 * counterparts, which get their key from SavePointKey and its one-entry cache.
 */
#include "saved/SavePoints.h"

#include "engine/ActiveScene.h"
#include "saved/ProgressStore.h"

namespace KestroSavedData {
namespace {
/// The key of the scene asked about last (the running level's, during play) is kept, so a save
/// point touched while playing builds no text.
const std::string& SavePointKey(const std::string& sceneName) {
    static std::string scene, key;  // follow from each other only: nothing to reset
    // The test for an empty key covers the first call: scene starts empty too, so an empty
    // sceneName would match it and give back an empty key.
    if (key.empty() || scene != sceneName) {
        scene = sceneName;
        // Scene "Cave" gives "CaveSavedPoint".
        key = sceneName + "SavedPoint";
    }
    // The reference is to the one shared string, which a call for another scene overwrites, so use
    // it before asking for the next key.
    return key;
}
constexpr const char* kTimeKey = "CurrentTimeOfSavePoint";
}  // namespace

void SavePoints::SetSavePoint(int savePointNumber) {
    SetSavePointOfScene(engine::ActiveSceneName(), savePointNumber);
}
int SavePoints::GetSavePointNumber() { return GetSavePointNumberOfScene(engine::ActiveSceneName()); }
bool SavePoints::ExistSavePoint() { return ExistSavePointOfScene(engine::ActiveSceneName()); }
void SavePoints::DeleteSavePoint() { DeleteSavePointOfScene(engine::ActiveSceneName()); }

void SavePoints::SetSavePointOfScene(const std::string& sceneName, int savePointNumber) {
    ProgressStore::SetInt(SavePointKey(sceneName), savePointNumber);
}

// Gives 0 both for no save point and for a saved number 0; ExistSavePointOfScene tells the two
// apart.
int SavePoints::GetSavePointNumberOfScene(const std::string& sceneName) {
    return ProgressStore::GetInt(SavePointKey(sceneName), 0);
}

bool SavePoints::ExistSavePointOfScene(const std::string& sceneName) {
    return ProgressStore::HasKey(SavePointKey(sceneName));
}

void SavePoints::DeleteSavePointOfScene(const std::string& sceneName) {
    const std::string& key = SavePointKey(sceneName);
    if (ProgressStore::HasKey(key)) ProgressStore::DeleteKey(key);
}

void SavePoints::SetCurrentTimeOfSavePoint(float currentTime) {
    ProgressStore::SetFloat(kTimeKey, currentTime);
}
float SavePoints::GetLastTimeOfSavePoint() { return ProgressStore::GetFloat(kTimeKey, 0.0f); }

void SavePoints::PrepareKeysOfScene(const std::string& sceneName) {
    ProgressStore::PrepareKey(SavePointKey(sceneName));
    ProgressStore::PrepareKey(kTimeKey);
}

}  // namespace KestroSavedData
