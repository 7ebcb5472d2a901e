#pragma once
#include "data/KestroLists.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

/// Shows one character of the shop as locked, unlocked or selected, following the saved
/// state every 0.1 s while enabled.
class CharacterBox : public engine::Component {
    KESTRO_COMPONENT(CharacterBox)
  public:
    bool startUnlocked = false;
    KestroLists::ListOfPlayers character;
    engine::Ref<engine::GameObject> objectToActivateIfIsUnlocked;
    engine::Ref<engine::GameObject> objectToActivateIfIsLocked;
    engine::Ref<engine::GameObject> objectToActivateIfIsSelected;

    static void Describe(engine::Fields<CharacterBox>& f);

    void RefreshSelection();
    /// Refreshes, waits 0.1 s of game time, for as long as the box is enabled.
    engine::Routine UpdateSelection();

    void onEnable() override;
    void onDisable() override;

  private:
    engine::RoutineHandle refresh_;
};
