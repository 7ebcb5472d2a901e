#pragma once
#include <cstdint>
#include <vector>

#include "data/KestroLists.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "shared/ButtonClicks.h"

class ClothingItemInstantiator;

/// Puts a clothing item on. One button may carry several, one per item, to put on a whole
/// outfit with one click: every clothing display is rebuilt once, after the last of them.
/// Only an item that is owned, free (its category's first item) or marked startUnlocked here
/// is put on; otherwise a warning, and the click still counts toward the rebuild.
class SelectItemButton : public engine::Component {
    KESTRO_COMPONENT(SelectItemButton)
  public:
    KestroLists::ListOfClothingItems itemToSelect;
    bool startUnlocked = false;
    /// SelectItemButtons on this object: counted before the first frame, and again at each
    /// click among those that hear it (a disabled one does not).
    int quantityOfScripts = 0;
    /// Every clothing display in the scene before the first frame.
    std::vector<engine::Ref<ClothingItemInstantiator>> instantiators;

    /// Process-wide: clicks handled since the last rebuild.
    static inline int numberOfSelectorsOfItems = 0;

    static void Describe(engine::Fields<SelectItemButton>& f);
    void SelectItem();
    static void ResetForTests();

    void onStart() override;
    void onEnable() override;
    void onDisable() override;

  private:
    bool PutOn();
    static void ForgetClick();
    int Listening() const;

    ButtonClicks clicks_;
    // The click being counted: a count left by another object or an earlier frame is dropped.
    static inline engine::Ref<engine::GameObject> countedObject_;
    static inline uint64_t countedFrame_ = 0;
};
