#pragma once
#include "engine/GameObject.h"

/// The three looks of a shop box (a character, a clothing item): after each refresh exactly
/// one is shown. Looks that are not set are skipped.
struct BoxLooks {
    engine::Ref<engine::GameObject>& unlocked;
    engine::Ref<engine::GameObject>& locked;
    engine::Ref<engine::GameObject>& selected;

    /// The selected look when owned and chosen, the unlocked look when only owned, else the locked one.
    void Show(bool owned, bool chosen) const;
};
