/*
 * Plays the character shop in small scenes and checks what the box shows and what the buttons
 * leave in the saved selection, unlocks and score. The helper functions return JSON text for one
 * object, and StartShop receives them joined by commas as siblings. Saved state is written before
 * the scene starts, so that a box or button meets it from its first frame. Tests that loop over
 * cases install a new memory store per pass, because an unlock or selection left from one pass
 * would change the next.
 */
#include "saved/PlayerProgress.h"
#include "saved/Scores.h"
#include "shop/BuyCharacterButton.h"
#include "shop/CharacterBox.h"
#include "shop/SelectCharacterButton.h"
#include "tests/shop/ShopSceneTest.h"

// The fixture catalogue: characters Ada (0), Bo (1, the default) and Cy (2).
namespace {

using KestroSavedData::Player::PlayerSelection;
using KestroSavedData::Scores::Accumulated;

// An empty object that exists to be switched on or off; its name is how the box refers to it and
// how ShownLook asks for it.
std::string Look(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}]})";
}

// The three objectToActivate entries refer to the children by name, so a renamed child has to
// change here and in ShownLook together.
std::string Box(int character, bool startUnlocked) {
    return R"({"name": "Box", "components": [{"type": "RectTransform"}, {"type": "CharacterBox",
        "character": {"Index": )" +
           std::to_string(character) + R"(}, "startUnlocked": )" + (startUnlocked ? "true" : "false") +
           R"(, "objectToActivateIfIsUnlocked": "Unlocked", "objectToActivateIfIsLocked": "Locked",
        "objectToActivateIfIsSelected": "Selected"}], "children": [)" +
           Look("Unlocked") + "," + Look("Locked") + "," + Look("Selected") + "]}";
}

// The default price of 40 is what the balances in the tests rest on: 40 saved leaves 0 after a
// purchase, 50 leaves 10.
std::string BuyButton(int character, bool select, int price = 40) {
    return ButtonObject("Buy",
                        R"({"type": "BuyCharacterButton", "price": )" + std::to_string(price) +
                            R"(, "selectCharacterWhenBuy": )" + (select ? "true" : "false") +
                            R"(, "playerToBuy": {"Index": )" + std::to_string(character) +
                            R"(}, "textOfButtonYes": "Buy", "textOfButtonNot": "No"})",
                        0, -250);
}

class CharacterShopTest : public ShopSceneTest {
  protected:
    // Looks that are on together are joined with "+", so a box showing two gives, say,
    // "Unlocked+Locked" and fails against a single expected look. With none on, the result is
    // empty and fails too.
    std::string ShownLook() const {
        std::string shown;
        for (const char* look : {"Unlocked", "Locked", "Selected"})
            if (Shown(look)) shown += (shown.empty() ? "" : "+") + std::string(look);
        return shown;
    }
};

TEST_F(CharacterShopTest, TheBoxShowsTheSavedStateOfItsCharacter) {
    struct Case {
        int character;
        bool startUnlocked, unlocked;
        int selected;
        const char* look;
    };
    // Being locked wins over being selected, and startUnlocked counts as much as a saved unlock.
    // Character 2 serves in every row because the default, Bo, would not do as a locked one.
    const Case cases[] = {
        {2, false, false, 1, "Locked"},  {2, false, true, 1, "Unlocked"},
        {2, false, true, 2, "Selected"}, {2, true, false, 1, "Unlocked"},
        {2, true, false, 2, "Selected"}, {2, false, false, 2, "Locked"},  // selected but locked
    };
    for (const Case& c : cases) {
        // Without a new store the unlock saved by the second row would last, and the final row,
        // which expects "Locked", would show "Selected".
        engine::InstallStore(engine::MakeMemoryStore());
        if (c.unlocked) PlayerSelection::SetPlayerUnlocked(c.character);
        PlayerSelection::SetPlayerSelected(c.selected);
        StartShop(Box(c.character, c.startUnlocked));
        EXPECT_EQ(ShownLook(), c.look) << "character " << c.character << " startUnlocked " << c.startUnlocked
                                       << " unlocked " << c.unlocked << " selected " << c.selected;
    }
}

TEST_F(CharacterShopTest, ABoxFollowsAPurchaseWithinATenthOfASecond) {
    Accumulated::SetAccumulated(0, 40);
    StartShop(Box(2, false) + "," + BuyButton(2, true));
    ASSERT_EQ(ShownLook(), "Locked");
    ASSERT_TRUE(Click("Buy"));
    ASSERT_TRUE(Click("Yes"));
    EXPECT_TRUE(PlayerSelection::PlayerIsUnlocked(2));
    EXPECT_EQ(PlayerSelection::GetPlayerSelected(), 2);
    EXPECT_EQ(Accumulated::GetAccumulated(0), 0);
    // The box may lag behind the saved state, so the new look is checked after a tenth of a second
    // and not directly after the click. The saved values above are expected at once.
    Run(0.1f);
    EXPECT_EQ(ShownLook(), "Selected");
}

TEST_F(CharacterShopTest, BuyingWithoutSelectingKeepsThePreviousSelection) {
    Accumulated::SetAccumulated(0, 50);
    StartShop(BuyButton(2, false));
    ASSERT_TRUE(Click("Buy"));
    ASSERT_TRUE(Click("Yes"));
    EXPECT_TRUE(PlayerSelection::PlayerIsUnlocked(2));
    // Nothing was selected beforehand, so the selection that stays is the catalogue's default, 1.
    EXPECT_EQ(PlayerSelection::GetPlayerSelected(), 1);
    EXPECT_EQ(Accumulated::GetAccumulated(0), 10);
}

TEST_F(CharacterShopTest, AnOwnedOrFreeCharacterIsNotChargedAndTheClickStillSelectsIt) {
    for (int character : {0, 1}) {  // Ada bought before, Bo the catalogue's default
        engine::InstallStore(engine::MakeMemoryStore());
        Accumulated::SetAccumulated(0, 100);
        PlayerSelection::SetPlayerUnlocked(0);
        // Selecting Cy first makes the selection of either tested character a visible change.
        PlayerSelection::SetPlayerSelected(2);
        StartShop(BuyButton(character, true));
        // The count is compared instead of asking whether the panel is open, so a request that
        // opened and closed within the click would be noticed as well.
        const uint64_t opened = Panel().requests();
        ASSERT_TRUE(Click("Buy"));
        EXPECT_EQ(Panel().requests(), opened) << "character " << character << ": nothing to confirm";
        EXPECT_EQ(Accumulated::GetAccumulated(0), 100) << "character " << character;
        EXPECT_EQ(PlayerSelection::GetPlayerSelected(), character);
    }
}

TEST_F(CharacterShopTest, OnlyAnOwnedOrFreeCharacterCanBeSelected) {
    struct Case {
        int character;
        bool startUnlocked;
        bool selects;
    };
    const Case cases[] = {{0, false, true}, {1, false, true}, {2, true, true}, {2, false, false}};
    for (const Case& c : cases) {
        engine::InstallStore(engine::MakeMemoryStore());
        PlayerSelection::SetPlayerUnlocked(0);
        PlayerSelection::SetPlayerSelected(0);
        // The selection before the click must differ from the character clicked, or a button that
        // did nothing would pass. Character 0 therefore starts from 1, and the other rows start
        // from 0.
        if (c.character == 0) PlayerSelection::SetPlayerSelected(1);
        const int before = PlayerSelection::GetPlayerSelected();
        StartShop(
            ButtonObject("Select", R"({"type": "SelectCharacterButton", "characterToSelect": {"Index": )" +
                                       std::to_string(c.character) + R"(}, "startUnlocked": )" +
                                       (c.startUnlocked ? "true" : "false") + "}"));
        engine::LogCapture log;
        ASSERT_TRUE(Click("Select"));
        EXPECT_EQ(PlayerSelection::GetPlayerSelected(), c.selects ? c.character : before)
            << "character " << c.character;
        // The warning and the refusal go together: it must appear when the selection stays and be
        // absent when it changes.
        EXPECT_EQ(log.contains(engine::LogLevel::Warning, "is locked"), !c.selects)
            << "character " << c.character;
    }
}

}  // namespace
