#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

/// Base of the shop boxes (a character, a clothing item): shows the locked, unlocked or
/// selected look of one thing, following the saved state every 0.1 s while enabled. After
/// each refresh exactly one look is shown; looks that are not set are skipped.
class ShopBox : public engine::Component {
  public:
    /// Treat the thing as owned whatever the saved state says.
    bool startUnlocked = false;
    engine::Ref<engine::GameObject> objectToActivateIfIsUnlocked;
    engine::Ref<engine::GameObject> objectToActivateIfIsLocked;
    engine::Ref<engine::GameObject> objectToActivateIfIsSelected;

    void RefreshSelection();
    /// Refreshes, waits 0.1 s of game time, for as long as the box is enabled.
    engine::Routine UpdateSelection();

    void onEnable() override;
    void onDisable() override;

  protected:
    template <typename T>
    static void DescribeShopBox(engine::Fields<T>& f) {
        f(KESTRO_FIELD(ShopBox, startUnlocked))(KESTRO_FIELD(ShopBox, objectToActivateIfIsUnlocked))(
            KESTRO_FIELD(ShopBox, objectToActivateIfIsLocked))(
            KESTRO_FIELD(ShopBox, objectToActivateIfIsSelected));
    }
    /// Saved as owned (startUnlocked is added by the box).
    virtual bool Owned() const = 0;
    /// The selected character, the worn item of its category.
    virtual bool Chosen() const = 0;

  private:
    void Show(bool owned, bool chosen);

    engine::RoutineHandle refresh_;
};
