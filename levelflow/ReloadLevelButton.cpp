/*
 * Empties the scores of the level and loads the active scene again; testing for a running load
 * first means that an ignored click leaves those scores untouched.
 */
#include "levelflow/ReloadLevelButton.h"

#include "engine/Engine.h"
#include "saved/Scores.h"

void ReloadLevelButton::OnClicked() {
    if (SceneLoadRunning()) return;
    KestroSavedData::Scores::Score::scoresInLevel.clear();
    StartLoading(engine::Engine::Current().activeSceneName());
}

KESTRO_REGISTER(ReloadLevelButton)
