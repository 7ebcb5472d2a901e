#pragma once
#include <string>

#include "data/KestroLists.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/Image.h"

/// Fills the level selection of one world from the level catalogue: one copy of the box
/// template per level of the world, side by side, so a level added to the catalogue shows up
/// as a box without touching the menu. In each copy the `LevelBox`, every `LoadLevelButton`
/// and every best-score `ShowScore` get the box's level, every Text reading "{level}" gets its
/// number in the world, and the loading buttons get the menu's loading screen. A copy's name and
/// the names of its parts begin with `boxNamePrefix` and the level's number ("Level3") instead
/// of the template's "LevelBox".
class LevelBoxesOfWorld : public engine::Component {
    KESTRO_COMPONENT(LevelBoxesOfWorld)
  public:
    KestroLists::ListOfWorlds worldNumber;
    engine::TemplateRef levelBoxTemplate;
    float boxSpacing = 200;  ///< canvas units between the centres of neighbouring boxes
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::Image> progressBar;
    std::string boxNamePrefix = "Level";  ///< names the boxes of two worlds apart ("World2Level")

    static void Describe(engine::Fields<LevelBoxesOfWorld>& f);
    void onCreate() override;

  private:
    void SetUpBox(engine::GameObject& box, int levelInWorld, int levelInList) const;
};
