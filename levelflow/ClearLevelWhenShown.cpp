/*
 * Writes the cleared mark of the current level whenever its object is enabled, and skips the write
 * when the mark is already there. A scene outside the level catalogue has an empty identification
 * and only logs a warning.
 */
#include "levelflow/ClearLevelWhenShown.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "saved/Levels.h"

using KestroSavedData::Levels;

KESTRO_REGISTER(ClearLevelWhenShown)

void ClearLevelWhenShown::Describe(engine::Fields<ClearLevelWhenShown>&) {}

void ClearLevelWhenShown::onEnable() {
    const std::string level = Levels::GetLevelIdentificationOfCurrentScene();
    if (level.empty()) {
        engine::Log::Warning("ClearLevelWhenShown on \"" + gameObject().name() + "\": the scene \"" +
                             engine::Engine::Current().activeSceneName() +
                             "\" is not a level of the level catalogue, so it is not marked cleared.");
        return;
    }
    if (!Levels::IsLevelCleared(level)) Levels::SetLevelCleared(level, true);
}
