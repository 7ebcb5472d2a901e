/*
 * Builds the row of level boxes for one world as this object is created. For each level it copies
 * the template, renames the copy, places it and passes it to SetUpBox, which hands the level's
 * numbers to the parts inside. Two numberings run side by side: the position within the world is
 * for names and display, the position in the list of all levels is for loading, progress and
 * scores.
 */
#include "levelflow/LevelBoxesOfWorld.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levelflow/LevelBox.h"
#include "levelflow/LoadLevelButton.h"
#include "saved/Levels.h"
#include "scores/ShowScore.h"

KESTRO_REGISTER(LevelBoxesOfWorld)

using KestroSavedData::Levels;

namespace {
/// "LevelBoxOpen" in the copy of box 3 becomes "Level3Open": each box and its parts have names
/// of their own for references and the runner's probes.
void NameAfterLevel(engine::GameObject& o, const std::string& prefix) {
    constexpr std::string_view kTemplatePrefix = "LevelBox";
    // Parts with other names keep them, but their children are still visited, so a matching name
    // deeper down is changed too.
    if (o.name().starts_with(kTemplatePrefix)) o.setName(prefix + o.name().substr(kTemplatePrefix.size()));
    for (engine::GameObject* child : o.children()) NameAfterLevel(*child, prefix);
}
}  // namespace

void LevelBoxesOfWorld::Describe(engine::Fields<LevelBoxesOfWorld>& f) {
    f(KESTRO_FIELD(LevelBoxesOfWorld, worldNumber))(KESTRO_FIELD(LevelBoxesOfWorld, levelBoxTemplate));
    f(KESTRO_FIELD(LevelBoxesOfWorld, boxSpacing))(KESTRO_FIELD(LevelBoxesOfWorld, loadingScreen))(
        KESTRO_FIELD(LevelBoxesOfWorld, progressBar))(KESTRO_FIELD(LevelBoxesOfWorld, boxNamePrefix));
}

void LevelBoxesOfWorld::onCreate() {
    const int world = worldNumber.Index;
    // Position 0 is no real world, and the number of worlds counts it: with 4 reported, worlds 1
    // to 3 are accepted.
    if (world < 1 || world >= Levels::GetNumberOfWorlds()) {
        engine::Log::Error("object \"" + gameObject().name() + "\": LevelBoxesOfWorld: worldNumber: " +
                           std::to_string(world) + " is not a world of the level catalogue");
        return;
    }
    // Levels are numbered across all worlds in play order; this world's first follows the others.
    int before = 0;
    // Each world's list holds its placeholder at position 0.
    for (int w = 1; w < world; ++w) before += Levels::GetNumberOfLevelsOfWorld(w) - 1;
    // Example: if world 1 reports 5 entries it has 4 levels, so level 3 of world 2 gets list
    // position 4 + 3 = 7.
    const int count = Levels::GetNumberOfLevelsOfWorld(world) - 1;
    engine::Engine& engine = engine::Engine::Current();
    for (int level = 1; level <= count; ++level) {
        engine::GameObject* box = engine.InstantiateAsChild(levelBoxTemplate, gameObject());
        if (!box) return;  // the missing template has been reported
        NameAfterLevel(*box, boxNamePrefix + std::to_string(level));
        // Centres the row on x = 0 and keeps the template's height. With 4 levels and a spacing of
        // 200 the boxes stand at -300, -100, 100 and 300.
        if (auto* rect = box->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = {
                (static_cast<float>(level) - 0.5f * static_cast<float>(count + 1)) * boxSpacing,
                rect->anchoredPosition.y};
        SetUpBox(*box, level, before + level);
    }
}

void LevelBoxesOfWorld::SetUpBox(engine::GameObject& box, int levelInWorld, int levelInList) const {
    // LevelBox reads this index in its onStart to choose its look, so it has to be set before
    // then.
    if (auto* levelBox = box.GetComponent<LevelBox>()) levelBox->level.Index = levelInList;
    for (LoadLevelButton* button : box.GetComponentsInChildren<LoadLevelButton>(true)) {
        button->levelToLoad.Index = levelInList;
        if (loadingScreen) {
            button->showLoadingScreen = true;
            button->loadingScreen = loadingScreen;
        }
        if (progressBar) {
            button->fillProgressBar = true;
            button->progressBar = progressBar;
        }
    }
    for (ShowScore* best : box.GetComponentsInChildren<ShowScore>(true)) {
        if (best->whatToShowSelected != 2) continue;
        best->showScoreOfThisLevel = false;
        best->levelToShowScore = levelInList;
        if (best->gameObject().activeInHierarchy()) best->RefreshScores();
    }
    // Only a text that is exactly "{level}" is replaced; a longer text containing it stays as it
    // is.
    for (engine::Text* text : box.GetComponentsInChildren<engine::Text>(true))
        if (text->text == "{level}") text->text = std::to_string(levelInWorld);
}
