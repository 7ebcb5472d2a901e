#pragma once
#include "data/KestroLists.h"
#include "shop/ShopBox.h"

/// Shows one clothing item of the shop as not owned, owned or worn. An item the catalogue
/// lacks is a contract violation.
class ItemBox : public ShopBox {
    KESTRO_COMPONENT(ItemBox)
  public:
    KestroLists::ListOfClothingItems item;

    static void Describe(engine::Fields<ItemBox>& f);

  protected:
    bool Owned() const override;
    bool Chosen() const override;
};
