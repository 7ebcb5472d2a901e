#pragma once
#include "data/KestroLists.h"
#include "shop/ShopBox.h"

/// Shows one character of the shop as locked, unlocked or selected.
class CharacterBox : public ShopBox {
    KESTRO_COMPONENT(CharacterBox)
  public:
    KestroLists::ListOfPlayers character;

    static void Describe(engine::Fields<CharacterBox>& f);

  protected:
    bool Owned() const override;
    bool Chosen() const override;
};
