/*
 * Turns two flags into one of three looks, hiding the others before showing it and leaving objects
 * already in the right state alone.
 */
#include "shop/BoxLooks.h"

void BoxLooks::Show(bool owned, bool chosen) const {
    // Ownership is tested first, so chosen has no effect on a box that is not owned.
    engine::GameObject* shown = (!owned ? locked : chosen ? selected : unlocked).get();
    for (engine::Ref<engine::GameObject>* look : {&unlocked, &locked, &selected})
        if (engine::GameObject* o = look->get(); o && o != shown && o->activeSelf()) o->SetActive(false);
    if (shown && !shown->activeSelf()) shown->SetActive(true);
}
