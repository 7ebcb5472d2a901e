/*
 * Sells the steps of upgradingData in order, using the saved count of bought upgrades as the index
 * of the next one. Price, texts and granting all go through NextStep(), so they agree on which
 * step is on sale. Granting raises the saved count, and the refresh after it therefore shows the
 * following step.
 */
#include "powers/TimeUpgradingButton.h"

#include <algorithm>

#include "saved/PlayerProgress.h"

using KestroSavedData::Player::PowerStats;

KESTRO_REGISTER(TimeUpgradingButton)

void PowerUpgradingData::Describe(engine::Fields<PowerUpgradingData>& f) {
    f(KESTRO_FIELD(PowerUpgradingData, price))(KESTRO_FIELD(PowerUpgradingData, descriptionText))(
        KESTRO_FIELD(PowerUpgradingData, timeToAdd))(KESTRO_FIELD(PowerUpgradingData, objectToActivate));
}

void TimeUpgradingButton::Describe(engine::Fields<TimeUpgradingButton>& f) {
    DescribeShopButton(f);
    f(KESTRO_FIELD(TimeUpgradingButton, infoText))(KESTRO_FIELD(TimeUpgradingButton, powerToUpgrade))(
        KESTRO_FIELD(TimeUpgradingButton, upgradingData))(KESTRO_FIELD(
        TimeUpgradingButton, buttonTextWhenMax))(KESTRO_FIELD(TimeUpgradingButton, descriptionTextWhenMax));
}

const PowerUpgradingData* TimeUpgradingButton::NextStep() const {
    const int bought = PowerStats::GetQuantityOfTimeUpgrades(powerToUpgrade);
    // With three steps, counts 0 to 2 pick a step and 3 gives null; a negative saved count also
    // gives null instead of a bad index.
    if (bought < 0 || bought >= static_cast<int>(upgradingData.size())) return nullptr;
    return &upgradingData[static_cast<size_t>(bought)];
}

std::optional<int> TimeUpgradingButton::PriceToPay() const {
    if (const PowerUpgradingData* step = NextStep()) return step->price;
    return std::nullopt;
}

void TimeUpgradingButton::RefreshUI() {
    // Capped because the store may hold more upgrades than the list has steps; a negative count
    // skips the loop.
    const int bought = std::min(PowerStats::GetQuantityOfTimeUpgrades(powerToUpgrade),
                                static_cast<int>(upgradingData.size()));
    for (int i = 0; i < bought; ++i)
        if (engine::GameObject* mark = upgradingData[static_cast<size_t>(i)].objectToActivate.get())
            mark->SetActive(true);
    const PowerUpgradingData* step = NextStep();
    if (engine::Text* info = infoText.get())
        info->text = step ? step->descriptionText : descriptionTextWhenMax;
    if (engine::Text* label = buttonText.get())
        label->text = step ? std::to_string(step->price) : buttonTextWhenMax;
}

void TimeUpgradingButton::Grant() {
    if (const PowerUpgradingData* step = NextStep())
        PowerStats::UpgradeTimeOfPower(powerToUpgrade, step->timeToAdd);
    RefreshUI();
}
