#pragma once
#include "data/KestroLists.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "shared/ButtonClicks.h"

/// Makes a character the selected one: only one that is owned, free (the catalogue's
/// default) or marked startUnlocked here, as its box is; otherwise a warning and nothing.
class SelectCharacterButton : public engine::Component {
    KESTRO_COMPONENT(SelectCharacterButton)
  public:
    KestroLists::ListOfPlayers characterToSelect;
    bool startUnlocked = false;

    static void Describe(engine::Fields<SelectCharacterButton>& f);
    void SelectCharacter();

    void onEnable() override;
    void onDisable() override;

  private:
    ButtonClicks clicks_;
};
