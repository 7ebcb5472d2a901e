#pragma once
#include <optional>
#include <string>

#include "data/KestroLists.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "shared/ButtonClicks.h"
#include "shop/ModalPanel.h"

/// Base of every shop button (characters, clothing, weapons, bullets, powers, power time).
/// A click of the Button on its object asks through the scene's ModalPanel: the "can pay"
/// request when the accumulated currency of ScoreType covers the price, the error request
/// otherwise. YesFunction tests again, takes the price, grants and asks every score display
/// to redraw. A derived button says what it grants and, where it differs, what it costs.
class ShopButton : public engine::Component {
  public:
    KestroLists::ListOfScores ScoreType;
    int price = 0;
    /// Shows the price; optional.
    engine::Ref<engine::Text> buttonText;
    /// The request when the player can pay: icon (a sprite name), question, answer labels.
    std::string icon;
    std::string desctiption;
    std::string textOfButtonYes;
    std::string textOfButtonNot;
    /// The request when the player cannot pay.
    std::string iconError;
    std::string desctiptionError;
    std::string textOfButtonYesInError;
    std::string textOfButtonNotInError;
    /// Taken from ModalPanel::Instance() at creation.
    engine::Ref<ModalPanel> modalPanel;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    /// What a click does: opens the request (nothing without a panel or anything to buy).
    void OnClick();
    /// The purchase, answered "yes" on the panel.
    void YesFunction();
    void DoNothing() {}
    /// The accumulated amount of ScoreType is at least `amount`.
    bool CanPay(int amount) const;
    /// The confirmation request a click would open now.
    ModalPanelDetails Request(int amount);

  protected:
    /// The shared fields; a derived button's Describe calls it, then adds its own.
    template <typename T>
    static void DescribeShopButton(engine::Fields<T>& f) {
        f(KESTRO_FIELD(ShopButton, ScoreType))(KESTRO_FIELD(ShopButton, price))(
            KESTRO_FIELD(ShopButton, buttonText))(KESTRO_FIELD(ShopButton, icon))(
            KESTRO_FIELD(ShopButton, desctiption))(KESTRO_FIELD(ShopButton, textOfButtonYes))(
            KESTRO_FIELD(ShopButton, textOfButtonNot))(KESTRO_FIELD(ShopButton, iconError))(
            KESTRO_FIELD(ShopButton, desctiptionError))(KESTRO_FIELD(ShopButton, textOfButtonYesInError))(
            KESTRO_FIELD(ShopButton, textOfButtonNotInError))(KESTRO_FIELD(ShopButton, modalPanel));
    }

    /// What the purchase offered now costs; nothing when there is nothing left to buy (the
    /// click opens nothing and the yes answer buys nothing). Default: `price`.
    virtual std::optional<int> PriceToPay() const { return price; }
    /// Takes the panel at creation. Default: ModalPanel::Instance(), which reports a missing one.
    virtual void TakePanel();
    /// Shows the price at creation. Default: `price` as a whole number in buttonText, if set.
    virtual void ShowPrice();
    /// The thing is owned already: a click or a yes answer charges nothing and calls
    /// OnAlreadyOwned instead. Default: never.
    virtual bool AlreadyOwned() const { return false; }
    virtual void OnAlreadyOwned() {}
    /// Gives the bought thing; the price is already taken.
    virtual void Grant() = 0;

  private:
    ButtonClicks clicks_;
};
