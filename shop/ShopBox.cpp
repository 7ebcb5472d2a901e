/*
 * Switches between three look objects by ownership and selection, at once on enabling and then
 * from a routine that onDisable stops.
 */
#include "shop/ShopBox.h"

void ShopBox::onEnable() {
    RefreshSelection();
    refresh_ = StartRoutine(UpdateSelection());
}

void ShopBox::onDisable() { StopRoutine(refresh_); }

void ShopBox::RefreshSelection() { Show(startUnlocked || Owned(), Chosen()); }

// Ownership is tested first, so a chosen thing that is not owned still shows the locked look.
void ShopBox::Show(bool owned, bool chosen) {
    engine::GameObject* shown = (!owned   ? objectToActivateIfIsLocked
                                 : chosen ? objectToActivateIfIsSelected
                                          : objectToActivateIfIsUnlocked)
                                    .get();
    // Comparing with shown lets one object serve as two looks without being switched off and on
    // again.
    for (engine::GameObject* look : {objectToActivateIfIsUnlocked.get(), objectToActivateIfIsLocked.get(),
                                     objectToActivateIfIsSelected.get()})
        if (look && look != shown && look->activeSelf()) look->SetActive(false);
    if (shown && !shown->activeSelf()) shown->SetActive(true);
}

engine::Routine ShopBox::UpdateSelection() {
    while (true) {
        RefreshSelection();
        co_await engine::WaitSeconds{0.1f};
    }
}
