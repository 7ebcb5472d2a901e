/*
 * Tests how ShopButton sells something, using a subclass whose hooks count what is granted and can
 * refuse a sale. A click on the object "Buy" opens the modal panel with either the buying request
 * or the error request, and a Yes there leads back to the button, which judges price, ownership
 * and balance anew before it takes coins and grants. The balance is the process-wide accumulated
 * value at index 0, so each test sets it before the scene starts and reads it again at the end.
 */
#include "shop/ShopButton.h"

#include "saved/Scores.h"
#include "scores/ShowScore.h"
#include "tests/shop/ShopSceneTest.h"

namespace {

using KestroSavedData::Scores::Accumulated;

/// A shop button that counts what it grants; `steps` > 0 makes it an upgrade of that many
/// steps priced 10, 20, 30... (the price hook), refusing once every step is bought.
class CountingShopButton : public ShopButton {
    KESTRO_COMPONENT(CountingShopButton)
  public:
    int grants = 0;
    int steps = 0;
    // Tests switch this on while a request is open, to change the answer of AlreadyOwned between
    // the click and the Yes.
    bool owned = false;
    int ownedClicks = 0;
    static void Describe(engine::Fields<CountingShopButton>& f) {
        // Adds the fields shared by shop buttons, such as the price and the texts, so that the
        // scene text can set them next to "steps". The counters are not described and are reached
        // through Button().
        DescribeShopButton(f);
        f(KESTRO_FIELD(CountingShopButton, steps));
    }

  protected:
    // The number of grants doubles as the current step. With steps = 2 the price is 10, then 20
    // after the first grant, and after the second there is no price, which means nothing is left
    // to sell.
    std::optional<int> PriceToPay() const override {
        if (steps == 0) return price;
        if (grants >= steps) return std::nullopt;
        return 10 * (grants + 1);
    }
    bool AlreadyOwned() const override { return owned; }
    void OnAlreadyOwned() override { ++ownedClicks; }
    void Grant() override { ++grants; }
};
// Lets scene text create the component by the type name used in Buy.
KESTRO_REGISTER(CountingShopButton)

std::string Buy(const std::string& fields = "") {
    // Returns two scene objects joined by a comma: the button and the text that shows its price.
    // `fields` is pasted in before the component's closing brace, so it must begin with a comma.
    // The keys have to match the described field names letter for letter, odd spellings included.
    return ButtonObject("Buy",
                        R"({"type": "CountingShopButton", "price": 30, "buttonText": "BuyPrice",
        "icon": "icon_coin", "desctiption": "Buy it?", "textOfButtonYes": "Buy", "textOfButtonNot": "Not now",
        "iconError": "icon_lock", "desctiptionError": "Not enough coins", "textOfButtonYesInError": "OK",
        "textOfButtonNotInError": "Close")" +
                            fields + "}",
                        0, -200) +
           R"(, {"name": "BuyPrice", "components": [{"type": "RectTransform", "anchoredPosition": [300, 300]},
                {"type": "Text"}]})";
}

class ShopButtonTest : public ShopSceneTest {
  protected:
    CountingShopButton& Button() const { return *Object("Buy").GetComponent<CountingShopButton>(); }
    static float Coins() { return Accumulated::GetAccumulated(0); }
};

TEST_F(ShopButtonTest, WithEnoughCurrencyYesPaysGrantsAndAsksForARedraw) {
    Accumulated::SetAccumulated(0, 30);
    StartShop(Buy());
    EXPECT_EQ(Button().modalPanel.get(), &Panel()) << "the panel is taken at creation";
    EXPECT_EQ(TextOf("BuyPrice"), "30");
    ASSERT_TRUE(Click("Buy"));
    EXPECT_TRUE(Open());
    EXPECT_EQ(TextOf("Question"), "Buy it?");
    EXPECT_EQ(Object("Icon").GetComponent<engine::Image>()->sprite, "icon_coin");
    EXPECT_EQ(TextOf("YesText"), "Buy");
    EXPECT_EQ(TextOf("NoText"), "Not now");
    // Counted after the panel has opened, so the expected increase of one belongs to the purchase
    // and not to the start of the scene.
    const uint64_t refreshes = ShowScore::refreshScores.requests();
    ASSERT_TRUE(Click("Yes"));
    EXPECT_EQ(Button().grants, 1);
    EXPECT_EQ(Coins(), 0) << "exactly the price passes the test and leaves zero";
    EXPECT_EQ(ShowScore::refreshScores.requests(), refreshes + 1);
    EXPECT_FALSE(Open());
}

TEST_F(ShopButtonTest, WithoutEnoughCurrencyTheErrorRequestBuysNothing) {
    // Half a coin short of 30. Rounding the balance before the comparison would wrongly allow the
    // purchase.
    Accumulated::SetAccumulated(0, 29.5f);
    StartShop(Buy());
    ASSERT_TRUE(Click("Buy"));
    EXPECT_EQ(TextOf("Question"), "Not enough coins");
    EXPECT_EQ(Object("Icon").GetComponent<engine::Image>()->sprite, "icon_lock");
    EXPECT_EQ(TextOf("YesText"), "OK");
    EXPECT_EQ(TextOf("NoText"), "Close");
    ASSERT_TRUE(Click("Yes"));
    EXPECT_EQ(Button().grants, 0);
    EXPECT_EQ(Coins(), 29.5f);
    EXPECT_FALSE(Open());
}

TEST_F(ShopButtonTest, CurrencySpentWhileThePanelIsOpenMakesYesBuyNothing) {
    Accumulated::SetAccumulated(0, 40);
    StartShop(Buy());
    ASSERT_TRUE(Click("Buy"));
    // The request was opened with 40 coins, enough for the price of 30, and now 20 are left. The
    // Yes has to compare again and cannot rely on the check made at the click.
    Accumulated::SetAccumulated(0, 20);
    ASSERT_TRUE(Click("Yes"));
    EXPECT_EQ(Button().grants, 0);
    EXPECT_EQ(Coins(), 20);
}

TEST_F(ShopButtonTest, ThePriceHookPricesEachStepAndRefusesWhenAllAreBought) {
    Accumulated::SetAccumulated(0, 100);
    StartShop(Buy(R"(, "steps": 2)"));
    for (int step = 1; step <= 2; ++step) {
        ASSERT_TRUE(Click("Buy"));
        ASSERT_TRUE(Click("Yes"));
    }
    EXPECT_EQ(Button().grants, 2);
    EXPECT_EQ(Coins(), 70) << "10 then 20";
    const uint64_t opened = Panel().requests();
    ASSERT_TRUE(Click("Buy"));
    EXPECT_EQ(Panel().requests(), opened) << "nothing left to buy opens nothing";
    // Bypasses the panel: even a direct Yes must stop when the price hook returns nothing.
    Button().YesFunction();
    EXPECT_EQ(Coins(), 70);
}

TEST_F(ShopButtonTest, AnOwnedThingIsNotChargedAgain) {
    Accumulated::SetAccumulated(0, 100);
    StartShop(Buy());
    ASSERT_TRUE(Click("Buy"));
    Button().owned = true;  // bought through another button while this request was open
    ASSERT_TRUE(Click("Yes"));
    ASSERT_TRUE(Click("Buy"));
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Button().grants, 0);
    // One call comes from the Yes on the open request and one from the next click on "Buy". Both
    // take this way out before coins are touched.
    EXPECT_EQ(Button().ownedClicks, 2);
}

TEST_F(ShopButtonTest, WithoutAPanelTheClickOpensNothing) {
    Accumulated::SetAccumulated(0, 100);
    // Must exist before Start, because the missing panel is reported while the scene is being
    // created.
    engine::LogCapture log;
    content.WriteScene("Bare", UiScene(Buy()));
    Start("Bare");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "one active ModalPanel"));
    ASSERT_TRUE(Click("Buy"));
    EXPECT_EQ(Button().grants, 0);
    EXPECT_EQ(Coins(), 100);
}

}  // namespace
