/*
 * Translates between level identifications, numbers, list positions and scene names, and keeps the
 * saved cleared flags. Lookups by scene, by identification or for the next level walk the
 * catalogue through FindLevel, each with its own test, and take the first match. The
 * identification text is itself the store key of the cleared flag. Two process-wide caches, one of
 * the level identifications and one for the active scene, save building text and are rebuilt when
 * the catalogue's load count changes.
 */
#include "saved/Levels.h"

#include "data/CatalogueInstance.h"
#include "engine/ActiveScene.h"
#include "engine/Contract.h"
#include "engine/Log.h"
#include "saved/ProgressStore.h"

namespace KestroSavedData {
namespace {

using Worlds = std::vector<LevelsManager::World>;

// A found level, or null data for "not found". The zeros are then what the lookups returning a
// number give, which is unambiguous because real worlds and levels start at 1.
struct LevelPosition {
    int world = 0;
    int level = 0;
    const LevelsManager::Level* data = nullptr;
    explicit operator bool() const { return data != nullptr; }
};

// Takes off the placeholder at position 0: a list of 11 entries holds 10 levels. An empty list is
// handled apart, or it would count as -1.
int RealLevelCount(const LevelsManager::World& world) {
    return world.level.empty() ? 0 : static_cast<int>(world.level.size()) - 1;
}

/// Walks the real levels in play order and returns the first one that `matches`.
template <typename Matches>
LevelPosition FindLevel(const Worlds& worlds, Matches matches) {
    for (size_t w = 1; w < worlds.size(); ++w) {
        const auto& levels = worlds[w].level;
        for (size_t l = 1; l < levels.size(); ++l) {
            LevelPosition position{static_cast<int>(w), static_cast<int>(l), &levels[l]};
            if (matches(position)) return position;
        }
    }
    return {};
}

/// The identifications of the catalogue's levels, built once per catalogue load: walks over the
/// levels (the next level to play, cleared counts) then build no text.
struct KnownIdentifications {
    unsigned catalogueLoad = 0;
    std::vector<std::vector<std::string>> byWorld;
};
KnownIdentifications& Known() {
    static KnownIdentifications known;
    return known;
}

// Every level's at once: the first walk (at level start) builds them all.
const KnownIdentifications& KnownOf(const Worlds& worlds) {
    KnownIdentifications& known = Known();
    const unsigned load = CatalogueInstance<LevelsManager>::loads();
    // Tests edit the catalogue in place, so its shape is compared too.
    auto sameShape = [&] {
        // Comparing sizes is enough, because an identification depends on the position numbers
        // alone and not on the level's data.
        if (known.byWorld.size() != worlds.size()) return false;
        // World 0 is left out because its row stays empty in the rebuild; comparing it could force
        // a rebuild on every call.
        for (size_t w = 1; w < worlds.size(); ++w)
            if (known.byWorld[w].size() != worlds[w].level.size()) return false;
        return true;
    };
    if (known.catalogueLoad == load && sameShape()) return known;
    known = KnownIdentifications{load, std::vector<std::vector<std::string>>(worlds.size())};
    // Placeholder levels get a text too, so that a level number indexes its row directly.
    for (size_t w = 1; w < worlds.size(); ++w)
        for (size_t l = 0; l < worlds[w].level.size(); ++l)
            known.byWorld[w].push_back(
                Levels::ConvertToLevelIdentification(static_cast<int>(w), static_cast<int>(l)));
    return known;
}

// The reference points into the shared cache and is good only until the next rebuild. The position
// must come from this same world list, since the indexes are not checked.
const std::string& IdentificationOf(const Worlds& worlds, const LevelPosition& p) {
    return KnownOf(worlds).byWorld[static_cast<size_t>(p.world)][static_cast<size_t>(p.level)];
}

LevelPosition FindByScene(const Worlds& worlds, const std::string& sceneName) {
    return FindLevel(worlds, [&](const LevelPosition& p) { return p.data->sceneName == sceneName; });
}

// Compares whole texts and parses no numbers, so a placeholder's identification, such as "World 1
// - Level 0", is not found.
LevelPosition FindByIdentification(const Worlds& worlds, const std::string& levelIdentification) {
    return FindLevel(
        worlds, [&](const LevelPosition& p) { return IdentificationOf(worlds, p) == levelIdentification; });
}

// Gaps count: with levels 1 and 3 of world 1 cleared, the next level is 2.
LevelPosition FindNextLevel(const Worlds& worlds) {
    return FindLevel(worlds, [&worlds](const LevelPosition& p) {
        return !Levels::IsLevelCleared(IdentificationOf(worlds, p));
    });
}

void UnclearWorld(const Worlds& worlds, int worldNumber) {
    const auto& levels = engine::At(worlds, worldNumber, "world number").level;
    for (size_t l = 1; l < levels.size(); ++l) {
        if (!levels[l].startUnlocked)
            Levels::SetLevelCleared(Levels::ConvertToLevelIdentification(worldNumber, static_cast<int>(l)),
                                    false);
    }
}

}  // namespace

const std::vector<LevelsManager::World>& Levels::worldsInformation() {
    return LevelsManager::instance().world;
}

// The text doubles as the store key, so changing its format would cut off the cleared flags
// already saved.
std::string Levels::ConvertToLevelIdentification(int worldNumber, int levelNumber) {
    return "World " + std::to_string(worldNumber) + " - Level " + std::to_string(levelNumber);
}

bool Levels::IsLevelCleared(const std::string& levelIdentification) {
    // A level with no saved flag counts as not cleared, and so does a saved value other than 1.
    return ProgressStore::GetInt(levelIdentification, 0) == 1;
}

void Levels::SetLevelCleared(const std::string& levelIdentification, bool levelCleared) {
    ProgressStore::SetInt(levelIdentification, levelCleared ? 1 : 0);
}

int Levels::GetNumberOfWorlds() { return static_cast<int>(worldsInformation().size()); }

int Levels::GetNumberOfLevelsOfWorld(int worldNumber) {
    return static_cast<int>(engine::At(worldsInformation(), worldNumber, "world number").level.size());
}

int Levels::GetNumberOfLevels() {
    const Worlds& worlds = worldsInformation();
    int count = 0;
    for (size_t w = 1; w < worlds.size(); ++w) count += RealLevelCount(worlds[w]);
    return count;
}

int Levels::GetNumberOfLevelsClearedOfWorld(int worldNumber) {
    const auto& levels = engine::At(worldsInformation(), worldNumber, "world number").level;
    int count = 0;
    for (size_t l = 1; l < levels.size(); ++l) {
        if (IsLevelCleared(ConvertToLevelIdentification(worldNumber, static_cast<int>(l)))) ++count;
    }
    return count;
}

int Levels::GetTotalOfLevelsCleared() {
    int count = 0;
    for (int w = 1; w < GetNumberOfWorlds(); ++w) count += GetNumberOfLevelsClearedOfWorld(w);
    return count;
}

std::vector<std::string> Levels::GetListOfWorlds() {
    std::vector<std::string> list;
    const int worlds = GetNumberOfWorlds();
    list.reserve(static_cast<size_t>(worlds));
    for (int w = 0; w < worlds; ++w) list.push_back(w == 0 ? "Select a world" : "World " + std::to_string(w));
    return list;
}

std::vector<std::string> Levels::GetListOfLevelIdentifications() {
    std::vector<std::string> list{"Select a level"};
    list.reserve(static_cast<size_t>(GetNumberOfLevels()) + 1);
    // The callback never reports a match, so FindLevel visits every real level and serves as a
    // plain loop.
    FindLevel(worldsInformation(), [&](const LevelPosition& p) {
        list.push_back(ConvertToLevelIdentification(p.world, p.level));
        return false;
    });
    return list;
}

std::string Levels::GetLevelIdentificationOfNumberOfList(int levelNumber) {
    std::vector<std::string> list = GetListOfLevelIdentifications();
    // Logged first because the checked access below fails for the same number. Number 0 passes and
    // returns the heading "Select a level".
    if (levelNumber < 0 || static_cast<size_t>(levelNumber) >= list.size())
        engine::Log::Error(
            "Error: Some script is trying to access to a level that does not exist. Please reset the saved "
            "data "
            "or add the level that was recently deleted from the Levels Manager.");
    return engine::At(list, levelNumber, "level list number");
}

std::string Levels::GetSceneNameOfNumberOfList(int levelNumber) {
    int count = 0;
    // Counts levels in play order, matching the menu list, whose entry 0 is the heading. With 3
    // levels in world 1 and 4 in world 2, number 5 is level 2 of world 2. Zero, negative and too
    // large numbers match nothing and give an empty string.
    LevelPosition found =
        FindLevel(worldsInformation(), [&](const LevelPosition&) { return ++count == levelNumber; });
    return found ? found.data->sceneName : "";
}

int Levels::SceneNameToWorldNumber(const std::string& sceneName) {
    return FindByScene(worldsInformation(), sceneName).world;
}

int Levels::GetLevelNumberOfSceneName(const std::string& sceneName) {
    return FindByScene(worldsInformation(), sceneName).level;
}

std::string Levels::GetLevelIdentificationOfSceneName(const std::string& sceneName) {
    LevelPosition found = FindByScene(worldsInformation(), sceneName);
    return found ? ConvertToLevelIdentification(found.world, found.level) : "";
}

std::string Levels::GetLevelIdentificationOfCurrentScene() {
    return GetLevelIdentificationOfSceneName(engine::ActiveSceneName());
}

namespace {
struct CurrentLevel {
    unsigned catalogueLoad = 0;  // of the level catalogue the identification was found in
    std::string scene, identification;
};
CurrentLevel& Current() {
    static CurrentLevel current;
    return current;
}
}  // namespace

// The returned reference is to the cached text, which a later call may overwrite after a scene
// change or catalogue load; copy it to keep it.
const std::string& Levels::CurrentLevelIdentification() {
    CurrentLevel& c = Current();
    // Asked for first, so that a load it causes is already in the count read next.
    LevelsManager::instance();
    const unsigned load = CatalogueInstance<LevelsManager>::loads();
    const std::string& scene = engine::ActiveSceneName();
    if (c.catalogueLoad != load || c.scene != scene) {
        c.catalogueLoad = load;
        c.scene = scene;
        // An empty result is kept as well, so a scene that belongs to no level is not searched
        // again on each call.
        c.identification = GetLevelIdentificationOfSceneName(scene);
    }
    return c.identification;
}

void Levels::ResetForTests() {
    Current() = CurrentLevel{};
    Known() = KnownIdentifications{};
}

void Levels::PrepareKeyOfLevel(const std::string& levelIdentification) {
    // Called only to fill the identification cache now, which happens even when the given
    // identification is empty.
    KnownOf(worldsInformation());
    if (!levelIdentification.empty()) ProgressStore::PrepareKey(levelIdentification);
}

std::string Levels::GetSceneNameOfLevelIdentification(const std::string& levelIdentification) {
    LevelPosition found = FindByIdentification(worldsInformation(), levelIdentification);
    return found ? found.data->sceneName : "";
}

int Levels::LevelIdentificationToWorldNumber(const std::string& levelIdentification) {
    return FindByIdentification(worldsInformation(), levelIdentification).world;
}

std::string Levels::GetLevelIdentificationOfNextLevel() {
    LevelPosition next = FindNextLevel(worldsInformation());
    return next ? ConvertToLevelIdentification(next.world, next.level) : "";
}

std::string Levels::GetSceneNameOfNextLevel() {
    LevelPosition next = FindNextLevel(worldsInformation());
    return next ? next.data->sceneName : "";
}

// This is the world of the first level not cleared, not that of the active scene: with world 1
// finished and world 2 begun it is 2, and with everything cleared it is 0.
int Levels::GetCurrentWorldNumber() { return FindNextLevel(worldsInformation()).world; }

void Levels::DisableAllLevelsCleared() {
    const Worlds& worlds = worldsInformation();
    for (size_t w = 1; w < worlds.size(); ++w) UnclearWorld(worlds, static_cast<int>(w));
}

void Levels::DisableAllLevelsClearedOfAWorld(int worldNumber) {
    UnclearWorld(worldsInformation(), worldNumber);
}

}  // namespace KestroSavedData
