/*
 * Sells in two steps: a click opens a request on the panel, and its yes answer returns to
 * YesFunction, which charges and grants. Both steps ask AlreadyOwned and PriceToPay afresh, so
 * nothing worked out at the click is relied on at the answer.
 */
#include "shop/ShopButton.h"

#include "engine/ui/Text.h"
#include "saved/Scores.h"
#include "shared/SharedFlags.h"

using KestroSavedData::Scores::Accumulated;

void ShopButton::onCreate() {
    TakePanel();
    ShowPrice();
}

void ShopButton::onEnable() {
    clicks_.Listen(*this, gameObject(), [this] { OnClick(); });
}

void ShopButton::onDisable() { clicks_.Stop(); }

void ShopButton::TakePanel() { modalPanel = ModalPanel::Instance(); }

void ShopButton::ShowPrice() {
    if (engine::Text* label = buttonText.get()) label->text = std::to_string(price);
}

bool ShopButton::CanPay(int amount) const {
    return Accumulated::GetAccumulated(ScoreType.Index) >= static_cast<float>(amount);
}

ModalPanelDetails ShopButton::Request(int amount) {
    auto nothing = [] {};
    if (CanPay(amount))
        return {desctiption,
                icon,
                {textOfButtonYes,
                 [button = ref<ShopButton>()] {
                     // The answer can come after the button is gone, so the callback holds a ref
                     // and looks the button up instead of capturing this.
                     if (ShopButton* b = button.get()) b->YesFunction();
                 }},
                EventButtonDetails{textOfButtonNot, nothing}};
    return {desctiptionError,
            iconError,
            {textOfButtonYesInError, nothing},
            EventButtonDetails{textOfButtonNotInError, nothing}};
}

void ShopButton::OnClick() {
    if (AlreadyOwned()) {
        OnAlreadyOwned();
        SharedFlags::refreshScores = true;
        return;
    }
    ModalPanel* panel = modalPanel.get();
    const std::optional<int> amount = PriceToPay();
    if (!panel || !amount) return;
    panel->NewChoice(Request(*amount));
}

void ShopButton::YesFunction() {
    if (AlreadyOwned()) {
        OnAlreadyOwned();
        SharedFlags::refreshScores = true;
        return;
    }
    const std::optional<int> amount = PriceToPay();
    if (!amount) return;
    const float held = Accumulated::GetAccumulated(ScoreType.Index);
    // The balance is read again here because it may have changed while the request was open.
    if (held < static_cast<float>(*amount)) return;
    // The price is taken before Grant runs: 50 held at a price of 30 stores 20.
    Accumulated::SetAccumulated(ScoreType.Index, held - static_cast<float>(*amount));
    Grant();
    SharedFlags::refreshScores = true;
}
