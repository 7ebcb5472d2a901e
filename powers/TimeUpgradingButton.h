#pragma once
#include <string>
#include <vector>

#include "data/KestroEnumerations.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "shop/ShopButton.h"

/// One step of a power's duration upgrades, in buying order.
struct PowerUpgradingData {
    int price = 0;
    std::string descriptionText;                       ///< shown while this step is the next one
    float timeToAdd = 0;                               ///< seconds added to the power's duration
    engine::Ref<engine::GameObject> objectToActivate;  ///< shown once bought; may be empty
    static void Describe(engine::Fields<PowerUpgradingData>& f);
};

/// Sells a power's longer duration in fixed steps, after the shop confirmation; the price is
/// that of the next step, and once every step is bought the button sells nothing.
class TimeUpgradingButton : public ShopButton {
    KESTRO_COMPONENT(TimeUpgradingButton)
  public:
    engine::Ref<engine::Text> infoText;  ///< the next step's description
    KestroEnumerations::PowersEnum powerToUpgrade = KestroEnumerations::PowersEnum::FlyingPower;
    std::vector<PowerUpgradingData> upgradingData;
    std::string buttonTextWhenMax;
    std::string descriptionTextWhenMax;

    static void Describe(engine::Fields<TimeUpgradingButton>& f);
    /// Shows the bought steps and the next step's price and description (or the "max" texts).
    void RefreshUI();

  protected:
    std::optional<int> PriceToPay() const override;
    void ShowPrice() override { RefreshUI(); }
    void Grant() override;

  private:
    /// The next step to buy; null when every step is bought.
    const PowerUpgradingData* NextStep() const;
};
