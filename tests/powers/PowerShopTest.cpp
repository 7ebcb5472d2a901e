/*
 * Checks how powers are bought and lengthened in the shop and how a button uses them in a level.
 * The shop tests set coins and stored progress first, then start the shop, click a button and
 * confirm the request, and compare coins, PowerStats and the texts on screen. The displays of
 * stock and time follow PowerStats with a delay, so frames are run before their texts are read.
 * The level tests click a power button and watch it become unusable while its power is on.
 */
#include <gtest/gtest.h>

#include "powers/ButtonActivatorOfPower.h"
#include "powers/BuyPowerButton.h"
#include "powers/ShowPowerStats.h"
#include "powers/TimeUpgradingButton.h"
#include "saved/Scores.h"
#include "tests/powers/PowersSceneTest.h"
#include "tests/shop/ShopSceneTest.h"

using namespace powerstest;
using KestroSavedData::Scores::Accumulated;

namespace {

// ---- the shop ----

std::string Label(const std::string& name, const std::string& extra = "") {
    // The extra parameter is one more component, such as a display that writes into the Text
    // beside it; left empty, the label keeps the text that a button gives it.
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "RectTransform", "anchoredPosition": [400, 300]},
        {"type": "Text"})" +
           (extra.empty() ? "" : ", " + extra) + "]}";
}
// Starts hidden, so being visible means that an upgrade step activated it. The id is what
// objectToActivate in the upgrade data refers to.
std::string Mark(int step) {
    return R"({"id": "Mark)" + std::to_string(step) + R"(", "name": "Mark)" + std::to_string(step) +
           R"(", "active": false, "components": [{"type": "RectTransform"}]})";
}
// Ends a button's component: the caller puts it after a comma and adds the closing brace. The keys
// have to stay spelled as they are to match the fields they fill.
const char* const kRequestTexts = R"("desctiption": "Buy?", "textOfButtonYes": "Buy", "textOfButtonNot": "No",
    "desctiptionError": "Not enough", "textOfButtonYesInError": "OK", "textOfButtonNotInError": "Close")";

/// The flying power's upgrade in three steps of 10, 20 and 30 coins adding 5 s each, its duration
/// shown in "FlyTime" and the stock of the magnet, sold three at a time for 15, in "MagnetStock".
std::string PowerShop() {
    return ButtonObject("Upgrade",
                        std::string(R"({"type": "TimeUpgradingButton", "buttonText": "UpgradePrice",
        "infoText": "UpgradeInfo", "powerToUpgrade": 0, "buttonTextWhenMax": "MAX", "descriptionTextWhenMax": "All done",
        "upgradingData": [{"price": 10, "descriptionText": "Fly 5 s longer", "timeToAdd": 5, "objectToActivate": "Mark0"},
                          {"price": 20, "descriptionText": "Fly 5 s more", "timeToAdd": 5, "objectToActivate": "Mark1"},
                          {"price": 30, "descriptionText": "Fly the longest", "timeToAdd": 5,
                           "objectToActivate": "Mark2"}], )") +
                            kRequestTexts + "}",
                        0, -200) +
           "," +
           ButtonObject("BuyMagnet",
                        std::string(R"({"type": "BuyPowerButton", "price": 15, "buttonText": "MagnetPrice",
                            "powerToBuy": 1, "quantityToAdd": 3, )") +
                            kRequestTexts + "}",
                        300, -200) +
           "," + Label("UpgradePrice") + "," + Label("UpgradeInfo") + "," + Label("MagnetPrice") + "," +
           Label("FlyTime", R"({"type": "ShowMaxTimeOfPower", "powerToShowTime": 0})") + "," +
           Label("MagnetStock", R"({"type": "ShowQuantityOfPower", "powerToShowQuantity": 1})") + "," +
           Mark(0) + "," + Mark(1) + "," + Mark(2);
}

class PowerShopTest : public ShopSceneTest {
  protected:
    // The options are served after the base has been set up and before a test starts its shop, so
    // the displayed times begin from the 10 s default.
    void SetUp() override {
        ShopSceneTest::SetUp();
        Serve("Data/OptionsOfPowers", std::string(kOptionsOfPowers));
    }
    // The first click opens the request and the second answers it. "Yes" also closes the error
    // request, so Buy() succeeds even when there are too few coins and the caller has to check
    // what was bought. A failed assertion here leaves only Buy(), not the test that called it.
    void Buy(const std::string& button) {
        ASSERT_TRUE(Click(button));
        ASSERT_TRUE(Click("Yes"));
    }
};

TEST_F(PowerShopTest, BuyingUsesOfAPowerPaysAndStoresThem) {
    Accumulated::SetAccumulated(0, 40);
    StartShop(PowerShop());
    EXPECT_EQ(TextOf("MagnetPrice"), "15");
    EXPECT_EQ(TextOf("MagnetStock"), " 0");
    Buy("BuyMagnet");
    Buy("BuyMagnet");
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::ObjectMagnet), 6);
    // Two purchases of three uses at 15 coins: 40 - 30 = 10 left, which is less than the next 15.
    EXPECT_EQ(Accumulated::GetAccumulated(0), 10);
    Buy("BuyMagnet");  // 10 coins left: the error request buys nothing
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::ObjectMagnet), 6);
    // Gives the stock display time to refresh; its text does not have to change in the moment of
    // the purchase.
    Run(0.34f);
    EXPECT_EQ(TextOf("MagnetStock"), " 6");
}

TEST_F(PowerShopTest, AnUpgradeStepLengthensThePowerAndTheButtonOffersTheNextStep) {
    Accumulated::SetAccumulated(0, 100);
    // The number of upgrades stored selects the step on offer: with one bought it is the second
    // entry, priced 20. The time shown is 10 + 5 = 15, and the mark of the bought step is visible
    // from the start.
    PowerStats::UpgradeTimeOfPower(PowersEnum::FlyingPower, 5);  // the first step was bought earlier
    StartShop(PowerShop());
    EXPECT_EQ(TextOf("UpgradePrice"), "20");
    EXPECT_EQ(TextOf("UpgradeInfo"), "Fly 5 s more");
    EXPECT_EQ(TextOf("FlyTime"), " 15");
    EXPECT_TRUE(Visible("Mark0"));
    EXPECT_FALSE(Visible("Mark1"));
    Buy("Upgrade");
    EXPECT_EQ(Accumulated::GetAccumulated(0), 80);
    // The button moves on to the third step at once, while the separate time display is read only
    // after a wait: 10 + 5 + 5 = 20.
    EXPECT_EQ(TextOf("UpgradePrice"), "30");
    EXPECT_EQ(TextOf("UpgradeInfo"), "Fly the longest");
    EXPECT_TRUE(Visible("Mark1"));
    Run(0.25f);
    EXPECT_EQ(TextOf("FlyTime"), " 20");
}

TEST_F(PowerShopTest, AFullyUpgradedPowerShowsTheMaxTextsAndIgnoresClicks) {
    Accumulated::SetAccumulated(0, 100);
    // Three stored upgrades equal the number of steps, so there is no entry left to read a price
    // or text from.
    for (int i = 0; i < 3; ++i) PowerStats::UpgradeTimeOfPower(PowersEnum::FlyingPower, 5);
    StartShop(PowerShop());
    EXPECT_EQ(TextOf("UpgradePrice"), "MAX");
    EXPECT_EQ(TextOf("UpgradeInfo"), "All done");
    EXPECT_TRUE(Visible("Mark0") && Visible("Mark1") && Visible("Mark2"));
    Click("Upgrade");
    EXPECT_FALSE(Open());
    // Calls the confirmation directly, as no request opened to click on. It has to refuse by
    // itself, without taking coins or counting a fourth upgrade.
    Object("Upgrade").GetComponent<TimeUpgradingButton>()->YesFunction();
    EXPECT_EQ(Accumulated::GetAccumulated(0), 100);
    EXPECT_EQ(PowerStats::GetQuantityOfTimeUpgrades(PowersEnum::FlyingPower), 3);
}

TEST_F(PowerShopTest, ADisplayShownAgainAfterBeingHiddenStaysCurrent) {
    StartShop(PowerShop());
    Object("MagnetStock").SetActive(false);
    // Hidden for longer than the 0.34 s allowed for a refresh below, so a refresh falls due while
    // the display is inactive.
    Run(0.5f);
    Object("MagnetStock").SetActive(true);
    // Changed after the display is back, so the right text proves that it goes on refreshing and
    // did not just read the stock once on being shown.
    PowerStats::AddQuantityOfPower(PowersEnum::ObjectMagnet, 3);
    Run(0.34f);
    EXPECT_EQ(TextOf("MagnetStock"), " 3");
}

// ---- the level's power buttons ----

class PowerButtonTest : public PowersSceneTest {
  protected:
    // The given fields follow the last one in the component, so they must begin with a comma.
    void StartWithButton(const std::string& fields) {
        Start(PowersScene(
            R"({"name": "ButtonCanvas", "components": [{"type": "Canvas"}], "children": [)" +
            ButtonObject("ShieldButton", R"({"type": "ButtonActivatorOfPower", "powerToActivate": 3,
                              "useTimerToDisable": true)" +
                                             fields + "}") +
            "]}"));
    }
    bool Usable() { return Get<engine::Button>("ShieldButton").interactable; }
};

TEST_F(PowerButtonTest, APowerButtonSpendsAStoredUseAndIsUsableAgainTheFrameAfterThePowerEnds) {
    StartWithButton(R"(, "checkAmount": true, "amountToUpdate": -1)");
    // The click is taken, since the button itself is usable, but the stock test keeps the power
    // off.
    EXPECT_TRUE(engine::EventSystem::Click(Object("ShieldButton")));
    EXPECT_FALSE(On(PowersEnum::ProtectorShield));  // no stored use
    PowerStats::AddQuantityOfPower(PowersEnum::ProtectorShield, 2);
    EXPECT_TRUE(engine::EventSystem::Click(Object("ShieldButton")));
    EXPECT_TRUE(On(PowersEnum::ProtectorShield));
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::ProtectorShield), 1);
    Frame(0.02f);
    EXPECT_FALSE(Usable());
    EXPECT_FALSE(engine::EventSystem::Click(Object("ShieldButton")));
    // The frame in which the countdown ends still shows the button off; the next one shows it on.
    while (On(PowersEnum::ProtectorShield)) Frame(0.02f);
    // The button takes its state from the power's state once a frame, before the countdown ends
    // the power in that same frame, so it lags by one frame.
    EXPECT_FALSE(Usable());
    Frame(0.02f);
    EXPECT_TRUE(Usable());
    // Still 1 of the 2 uses: the click refused while the power was on spent nothing.
    EXPECT_EQ(PowerStats::GetQuantityOfPower(PowersEnum::ProtectorShield), 1);
}

// Needs no scene, as the function is static. One value lies above the known powers and one below,
// so both ends of the range are covered.
TEST(ButtonActivatorOfPower, AValueThatIsNoPowerIsNeverInUse) {
    EXPECT_FALSE(ButtonActivatorOfPower::IsUsingPower(static_cast<PowersEnum>(7)));
    EXPECT_FALSE(ButtonActivatorOfPower::IsUsingPower(static_cast<PowersEnum>(-1)));
}

}  // namespace
