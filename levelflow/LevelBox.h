#pragma once
#include "data/KestroLists.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

/// Shows one look of a level box and hides the other two, unless an other look is the very
/// object shown. Empty looks are skipped.
void ShowLevelBoxLook(const engine::Ref<engine::GameObject>& shown,
                      const engine::Ref<engine::GameObject>& other,
                      const engine::Ref<engine::GameObject>& otherToo);

/// A box of the level-selection menu: cleared, playable (the next level) or locked, decided
/// once at level start from the saved progress.
class LevelBox : public engine::Component {
    KESTRO_COMPONENT(LevelBox)
  public:
    KestroLists::ListOfLevels level;
    engine::Ref<engine::GameObject> objectToActivateIfLevelUnlocked;
    engine::Ref<engine::GameObject> objectToActivateIfLevelLocked;
    engine::Ref<engine::GameObject> objectToAcivateIfLevelCleared;

    static void Describe(engine::Fields<LevelBox>& f);
    void onStart() override;
    /// The identification of the box's level ("World 1 - Level 2").
    std::string LevelIdentification() const;
};

/// A box of a bonus level: playable as soon as its required level is cleared.
class BonusLevelBox : public engine::Component {
    KESTRO_COMPONENT(BonusLevelBox)
  public:
    KestroLists::ListOfLevels bonusLevel;
    KestroLists::ListOfLevels requiredLevelToUnlockIt;
    engine::Ref<engine::GameObject> objectToActivateIfLevelUnlocked;
    engine::Ref<engine::GameObject> objectToActivateIfLevelLocked;
    engine::Ref<engine::GameObject> objectToAcivateIfLevelCleared;

    static void Describe(engine::Fields<BonusLevelBox>& f);
    void onStart() override;
};
