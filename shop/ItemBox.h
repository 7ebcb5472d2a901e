#pragma once
#include "data/KestroLists.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

/// Shows one clothing item of the shop as not owned, owned or worn, following the saved
/// state every 0.1 s while enabled.
class ItemBox : public engine::Component {
    KESTRO_COMPONENT(ItemBox)
  public:
    bool startUnlocked = false;
    KestroLists::ListOfClothingItems item;
    engine::Ref<engine::GameObject> objectToActivateIfIsUnlocked;
    engine::Ref<engine::GameObject> objectToActivateIfIsLocked;
    engine::Ref<engine::GameObject> objectToActivateIfIsSelected;

    static void Describe(engine::Fields<ItemBox>& f);

    /// An item the catalogue lacks is a contract violation.
    void RefreshSelection();
    engine::Routine UpdateSelection();

    void onEnable() override;
    void onDisable() override;

  private:
    engine::RoutineHandle refresh_;
};
