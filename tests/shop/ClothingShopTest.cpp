/*
 * Plays the clothing shop: item boxes, buy buttons, buttons that put items on, and the displays
 * that draw the worn item as a child copied from a template. A click on a selector changes the
 * saved item of a category, and the displays are rebuilt after the last selector that heard the
 * click. The tests therefore look at two things, the inventory and the children of the displays.
 * Copies are counted to tell one rebuild from several.
 */
#include "data/ClothingFactory.h"
#include "data/KestroCatalogues.h"
#include "saved/ClothingInventory.h"
#include "saved/Scores.h"
#include "shop/BuyItemButton.h"
#include "shop/ClothingItemInstantiator.h"
#include "shop/ItemBox.h"
#include "shop/SelectItemButton.h"
#include "tests/shop/ShopSceneTest.h"

// The fixture catalogue: categories Hat (0), Shirt (1), Shoes (2, no items); items Shirt A (0),
// Hat A (1), Shirt B (2), Hat B (3). The first run puts on Hat A and Shirt A.
namespace {

using KestroSavedData::ClothingInventory;
using KestroSavedData::Scores::Accumulated;

/// Counts the copies made of the clothing templates.
class ClothingCopy : public engine::Component {
    KESTRO_COMPONENT(ClothingCopy)
  public:
    // Shared by all copies and kept between tests, so it has to be set back to 0 before a count
    // means anything.
    static inline int made = 0;
    // A display that draws one item adds one to the count each time it is rebuilt.
    void onCreate() override { ++made; }
};
KESTRO_REGISTER(ClothingCopy)

std::string Display(const std::string& name, int category, const std::string& placement = "") {
    // The placement text is spliced in as it is between the name and the components, so it must
    // end with its own comma, as in "rotation": 15, followed by a space.
    return R"({"name": ")" + name + R"(", )" + placement +
           R"("components": [{"type": "ClothingItemInstantiator",
        "categoryOfObject": {"Index": )" +
           std::to_string(category) + "}}]}";
}

// Gives a component and not an object, so several can be joined by commas into one button that
// then has several selectors. Text passed as "more" must begin with a comma.
std::string Selector(int item, const std::string& more = "") {
    return R"({"type": "SelectItemButton", "itemToSelect": {"Index": )" + std::to_string(item) + "}" + more +
           "}";
}

class ClothingShopTest : public ShopSceneTest {
  protected:
    // The base fixture comes first because the templates are written through its content. The
    // factory is touched last, so that the seeded outfit, Hat A and Shirt A, is already saved when
    // a test begins.
    void SetUp() override {
        ShopSceneTest::SetUp();
        ClothingCopy::made = 0;
        for (const char* name : {"ShirtA", "ShirtB", "HatB"})
            content.WriteTemplate(name, std::string(R"({"name": ")") + name +
                                            R"(", "components": [{"type": "ClothingCopy"}]})");
        // Unlike the other three templates this one is turned, by 30 degrees, which lets a test
        // see whether a display adds its own rotation to the template's.
        content.WriteTemplate(
            "HatA", R"({"name": "HatA", "rotation": 30, "components": [{"type": "ClothingCopy"}]})");
        ClothingFactory::instance();  // the first run puts on the first item of every category
    }
    /// Names of the children of a display.
    std::string Drawn(const std::string& display) const {
        // A copy left over from an earlier rebuild would show up as a second name, as in
        // "HatA+HatB", and an empty display gives an empty string.
        std::string names;
        for (engine::GameObject* child : Object(display).children())
            names += (names.empty() ? "" : "+") + child->name();
        return names;
    }
};

TEST_F(ClothingShopTest, TheBoxShowsTheSavedStateOfItsItem) {
    struct Case {
        int item;
        bool startUnlocked, owned, worn;
        const char* look;
    };
    // Item 3 is a hat the first run does not put on, so it starts neither worn nor owned. As with
    // characters, a locked item shows as locked even while worn.
    const Case cases[] = {
        {3, false, false, false, "Locked"}, {3, false, true, false, "Unlocked"},
        {3, false, true, true, "Selected"}, {3, true, false, false, "Unlocked"},
        {3, false, false, true, "Locked"},  // worn, not owned
    };
    for (const Case& c : cases) {
        // Putting on item 1, the other hat, is how item 3 is made not worn: both belong to
        // category 0, which holds one item at a time.
        ClothingInventory::PutItem(c.worn ? c.item : 1);
        if (c.owned) ClothingInventory::SetItemToInventory(c.item);
        StartShop(R"({"name": "Box", "components": [{"type": "RectTransform"}, {"type": "ItemBox",
            "item": {"Index": )" +
                  std::to_string(c.item) + R"(}, "startUnlocked": )" + (c.startUnlocked ? "true" : "false") +
                  R"(, "objectToActivateIfIsUnlocked": "Unlocked", "objectToActivateIfIsLocked": "Locked",
            "objectToActivateIfIsSelected": "Selected"}], "children": [{"name": "Unlocked"}, {"name": "Locked"},
            {"name": "Selected"}]})");
        std::string shown;
        for (const char* look : {"Unlocked", "Locked", "Selected"})
            if (Shown(look)) shown += (shown.empty() ? "" : "+") + std::string(look);
        EXPECT_EQ(shown, c.look) << "item " << c.item << " startUnlocked " << c.startUnlocked << " owned "
                                 << c.owned << " worn " << c.worn;
        // The first pass uses the store from the fixture and later passes this empty one.
        // Otherwise item 3, owned since the second row, would spoil the last two rows.
        engine::InstallStore(engine::MakeMemoryStore());
    }
}

TEST_F(ClothingShopTest, BuyingAddsTheItemWithoutPuttingItOn) {
    Accumulated::SetAccumulated(0, 25);
    StartShop(ButtonObject("Buy", R"({"type": "BuyItemButton", "price": 25, "itemToBuy": {"Index": 3}})"));
    ASSERT_TRUE(Click("Buy"));
    ASSERT_TRUE(Click("Yes"));
    EXPECT_TRUE(ClothingInventory::IsItemInInventory(3));
    // Category 0 still holds Hat A: owning Hat B and wearing it are separate steps.
    EXPECT_EQ(ClothingInventory::GetItemPlacedInCategory(0), 1);
    EXPECT_EQ(Accumulated::GetAccumulated(0), 0);
}

TEST_F(ClothingShopTest, AnOwnedOrFreeItemIsNotChargedAgain) {
    ClothingInventory::SetItemToInventory(3);
    Accumulated::SetAccumulated(0, 100);
    StartShop(
        ButtonObject("BuyOwned", R"({"type": "BuyItemButton", "price": 25, "itemToBuy": {"Index": 3}})") +
        "," +
        ButtonObject("BuyFree", R"({"type": "BuyItemButton", "price": 25, "itemToBuy": {"Index": 1}})", 200));
    for (const char* button : {"BuyOwned", "BuyFree"}) {
        ASSERT_TRUE(Click(button));
        EXPECT_FALSE(Open()) << button;
        // Runs the confirmation directly, past the panel that did not open. The answer itself must
        // also refuse to charge, not just the click that leads to it.
        Object(button).GetComponent<BuyItemButton>()->YesFunction();
        EXPECT_EQ(Accumulated::GetAccumulated(0), 100) << button;
    }
}

TEST_F(ClothingShopTest, ABuyButtonWithoutAPanelSaysWhatToAdd) {
    engine::LogCapture log;
    // The scene is written here without StartShop because it must not contain a panel.
    content.WriteScene(
        "Bare", UiScene(ButtonObject("Buy", R"({"type": "BuyItemButton", "itemToBuy": {"Index": 3}})")));
    Start("Bare");
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "BuyItemButton on \"Buy\": add the component ModalPanel"));
    // The button has to give its own advice, naming itself and its object, in place of the general
    // message that ModalPanel::Instance logs when it finds no panel.
    EXPECT_FALSE(log.contains("one active ModalPanel"));
    EXPECT_FALSE(Object("Buy").GetComponent<BuyItemButton>()->modalPanel);
}

TEST_F(ClothingShopTest, OneClickPutsOnAWholeOutfitAndRebuildsEachDisplayOnce) {
    ClothingInventory::SetItemToInventory(2);
    ClothingInventory::SetItemToInventory(3);
    // The selectors are in the order Hat B, Shirt B, Hat A. The two hats share a category, so the
    // later one, Hat A, is what remains.
    StartShop(ButtonObject("Outfit", Selector(3) + "," + Selector(2) + "," + Selector(1)),
              Display("Head", 0) + "," + Display("Body", 1) + ",");
    ASSERT_EQ(Drawn("Head"), "HatA");
    ASSERT_EQ(Drawn("Body"), "ShirtA");
    // Starting the scene already made copies for both displays, and these must not count towards
    // the click.
    ClothingCopy::made = 0;
    ASSERT_TRUE(Click("Outfit"));
    EXPECT_EQ(ClothingInventory::GetItemPlacedInCategory(0), 1) << "Hat A, the last hat of the click";
    EXPECT_EQ(ClothingInventory::GetItemPlacedInCategory(1), 2);
    EXPECT_EQ(Drawn("Body"), "ShirtB");
    // Two displays rebuilt once make two copies; a rebuild after each of the three selectors would
    // make six.
    EXPECT_EQ(ClothingCopy::made, 2) << "each display is rebuilt once";
    // The counter is shared by all selectors, so a remainder here would shift the rebuild of the
    // next button clicked.
    EXPECT_EQ(SelectItemButton::numberOfSelectorsOfItems, 0);
}

TEST_F(ClothingShopTest, OnlyAnOwnedFreeOrStartUnlockedItemIsPutOnAndARefusalStillCounts) {
    // Item 3 is refused because it is not owned, and item 2 is accepted through startUnlocked. If
    // the refusal were not counted, the click would still be waiting for one selector and the body
    // would keep Shirt A.
    StartShop(ButtonObject("Hat", Selector(3) + "," + Selector(2, R"(, "startUnlocked": true)")),
              Display("Head", 0) + "," + Display("Body", 1) + ",");
    engine::LogCapture log;
    ASSERT_TRUE(Click("Hat"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "item 3 is not owned"));
    EXPECT_EQ(ClothingInventory::GetItemPlacedInCategory(0), 1);
    EXPECT_EQ(ClothingInventory::GetItemPlacedInCategory(1), 2) << "startUnlocked";
    EXPECT_EQ(Drawn("Body"), "ShirtB") << "the refusal counted, so the displays were rebuilt";
}

TEST_F(ClothingShopTest, AComponentThatMissesAClickDoesNotStallTheRebuild) {
    ClothingInventory::SetItemToInventory(2);
    ClothingInventory::SetItemToInventory(3);
    StartShop(ButtonObject("Outfit", Selector(3) + "," + Selector(2)) + "," +
                  ButtonObject("ShirtButton", Selector(2), 200),
              Display("Head", 0) + "," + Display("Body", 1) + ",");
    // Index 1 is the selector for Shirt B. Once disabled it does not hear the click, so waiting
    // for as many selectors as the button has components would wait for one that does not come.
    Object("Outfit").GetComponents<SelectItemButton>()[1]->setEnabled(false);
    ASSERT_TRUE(Click("Outfit"));
    EXPECT_EQ(Drawn("Head"), "HatB") << "the one component that heard the click rebuilt the displays";
    // Had the first click left the shared counter above 0, this single selector would not complete
    // the count and the body would stay as it was.
    ASSERT_TRUE(Click("ShirtButton"));
    EXPECT_EQ(Drawn("Body"), "ShirtB") << "the next button's click is not off by one";
    EXPECT_EQ(SelectItemButton::numberOfSelectorsOfItems, 0);
}

TEST_F(ClothingShopTest, TheDisplayShowsTheWornItemAtItsPlaceAndNothingForAnotherCategory) {
    StartShop("", Display("Head", 0, R"("position": [2, 3, 0], "rotation": 15, )") + "," +
                      Display("Feet", 2) + ",");
    ASSERT_EQ(Drawn("Head"), "HatA");
    engine::GameObject& hat = *Object("Head").children()[0];
    EXPECT_NEAR(hat.transform().position().x, 2, 1e-5);
    EXPECT_NEAR(hat.transform().position().y, 3, 1e-5);
    // The template's 30 degrees and the display's 15 are both turns about z, so they add up to 45.
    EXPECT_NEAR(hat.transform().rotation().euler().z, 45, 1e-3)
        << "the template's rotation times the display's";
    EXPECT_EQ(Drawn("Feet"), "") << "Shoes were never seeded: item 0 is a shirt, not shoes";
}

TEST_F(ClothingShopTest, AWornItemWithoutATemplateShowsNothing) {
    // The replacement catalogue must be served before ResetAll drops the loaded one. In it item 0
    // is a hat with no template and item 1 is Hat A, so the test can go from a drawn hat to
    // nothing.
    Serve("Data/ClothingFactory", nlohmann::json::parse(R"({"itemCategories": ["Hat"],
        "items": [{"category": 0, "name": "No Hat", "gameObjectOfItem": ""},
                  {"category": 0, "name": "Hat A", "gameObjectOfItem": "HatA"}]})"));
    KestroCatalogues::ResetAll();
    ClothingInventory::PutItem(1);
    StartShop(ButtonObject("Bare", Selector(0)), Display("Head", 0) + ",");
    ASSERT_EQ(Drawn("Head"), "HatA");
    ASSERT_TRUE(Click("Bare"));
    EXPECT_EQ(Drawn("Head"), "");
}

TEST_F(ClothingShopTest, ADisplayMadeLaterIsNotRebuiltByTheButtonsButStartsWithTheWornItem) {
    ClothingInventory::SetItemToInventory(3);
    content.WriteTemplate("LateHead",
                          R"({"name": "LateHead", "components": [{"type": "ClothingItemInstantiator"}]})");
    StartShop(ButtonObject("Hat", Selector(3)));
    // The display is made after the scene has started, so the button did not find it at its start.
    // The template gives no category, and the hat it draws shows that it falls to category 0.
    engine::GameObject* late = engine_->Instantiate(engine::TemplateRef{"LateHead"}, {});
    Run(0.05f);
    ASSERT_EQ(Drawn("LateHead"), "HatA");
    EXPECT_TRUE(Click("Hat"));
    EXPECT_EQ(Drawn("LateHead"), "HatA") << "not among the buttons' displays";
    // Hat B was already saved by the click; just the drawing was out of date, so a refresh by hand
    // is enough.
    late->GetComponent<ClothingItemInstantiator>()->RefreshClothing();
    EXPECT_EQ(Drawn("LateHead"), "HatB");
}

}  // namespace
