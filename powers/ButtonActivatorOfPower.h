#pragma once
#include "data/KestroEnumerations.h"
#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "shared/ButtonClicks.h"

/// A power button of the level: spends a stored use to switch its power on, and can be
/// pressed only while that power is off. It runs before the powers in every frame, so it
/// becomes usable in the frame after its power ends.
class ButtonActivatorOfPower : public engine::Component {
    KESTRO_COMPONENT(ButtonActivatorOfPower)
  public:
    KestroEnumerations::PowersEnum powerToActivate = KestroEnumerations::PowersEnum::FlyingPower;
    bool useTimerToDisable = false;
    bool checkAmount = false;
    int amountToUpdate = 0;  ///< normally -1: one stored use

    static void Describe(engine::Fields<ButtonActivatorOfPower>& f);
    /// The player state the power raises is set; false for a value that is no power.
    static bool IsUsingPower(KestroEnumerations::PowersEnum powerEnum);
    void OnClick();

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;

  private:
    engine::Ref<engine::Button> thisButton;
    ButtonClicks clicks_;
};
