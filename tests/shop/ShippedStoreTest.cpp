/*
 * Plays the shipped Store scene through clicks and checks what buying, choosing and wearing change
 * in the coins, the saved progress and the levels started afterwards. A test sets saved progress
 * first, starts a scene, lets some time run and then reads scene objects by name. The chosen bird
 * and clothing reach a level through saved progress, which the first test shows by discarding the
 * engine and the process-wide values between two runs.
 */
#include <filesystem>

#include "data/KestroCatalogues.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ProcessState.h"
#include "player/Player.h"
#include "saved/ClothingInventory.h"
#include "saved/PlayerProgress.h"
#include "saved/Scores.h"
#include "shop/PlayerActivator.h"
#include "tests/support/ShippedContentTest.h"

namespace {

using KestroSavedData::ClothingInventory;
using KestroSavedData::Player::PlayerSelection;
using KestroSavedData::Scores::Accumulated;

// Two unrelated numberings that happen to share the value 1: kWren is compared with the selected
// bird, kCap with the clothing inventory.
constexpr int kWren = 1, kCap = 1;

class ShippedStoreTest : public ShippedContentTest {
  protected:
    /// The next run of the game: catalogues and process-wide values anew, saved progress kept.
    static void RestartGame() {
        // The caller drops engine_ before calling this, so no scene is left holding on to
        // catalogues, cached resources or process state while they are reset.
        KestroCatalogues::ResetAll();
        engine::Resources::ClearCaches();
        ResetProcessState();
    }
    /// A yes on the panel the click opened.
    void Buy(const std::string& button) {
        // A failed ASSERT leaves this helper but not the test that called it, so later
        // expectations of that test still run and may fail as a consequence.
        ASSERT_TRUE(Click(button));
        ASSERT_TRUE(Shown("ConfirmPanel")) << button;
        ASSERT_TRUE(Click("ConfirmYes"));
        EXPECT_FALSE(Shown("ConfirmPanel"));
        // Lets time pass once the panel is closed, so that the caller's next click meets a page
        // that has had frames to update.
        Run(0.15f);
    }
    /// The hat drawn in the HatSlot below `slots`.
    static std::string HatOn(engine::GameObject& slots) {
        // A missing HatSlot and an empty one both give the empty name, which callers read as "no
        // hat". With several children the first one counts.
        engine::GameObject* slot = slots.FindChild("HatSlot");
        if (!slot || slot->children().empty()) return "";
        return slot->children()[0]->name();
    }
    std::string CoinsShown() const { return Object("CoinsValue").GetComponent<engine::Text>()->text; }
};

TEST_F(ShippedStoreTest, ANewPlayerBuysABirdAndACapAndPlaysAsItAfterARestart) {
    Accumulated::SetAccumulated(0, 70);  // coins of a level and a rewarded video
    Start("Store");
    Run(0.2f);
    EXPECT_EQ(CoinsShown(), "70");
    EXPECT_TRUE(Shown("CharactersPage"));
    EXPECT_TRUE(Shown("CardKestroSelected")) << "the default bird is free and chosen";
    EXPECT_TRUE(Shown("PreviewKestro"));
    ASSERT_TRUE(Shown("CardWrenLocked"));
    ASSERT_TRUE(Click("CardWrenBuy"));
    EXPECT_EQ(Object("ConfirmQuestion").GetComponent<engine::Text>()->text, "Buy Wren for 25 coins?");
    // The panel is answered by hand here instead of through Buy, because the question has to be
    // read while the panel is still open.
    ASSERT_TRUE(Click("ConfirmYes"));
    Run(0.15f);
    EXPECT_EQ(PlayerSelection::GetPlayerSelected(), kWren);
    EXPECT_TRUE(Shown("CardWrenSelected"));
    EXPECT_TRUE(Shown("CardKestroUnlocked"));
    EXPECT_TRUE(Shown("PreviewWren"));
    EXPECT_FALSE(Shown("PreviewKestro"));
    // 70 coins less the 25 named in the question.
    EXPECT_EQ(CoinsShown(), "45");

    ASSERT_TRUE(Click("TabClothing"));
    EXPECT_TRUE(Shown("ClothingPage"));
    EXPECT_FALSE(Shown("CharactersPage"));
    Run(0.05f);
    Buy("Item1Buy");
    EXPECT_TRUE(ClothingInventory::IsItemInInventory(kCap));
    EXPECT_EQ(HatOn(Object("Preview")), "") << "buying does not put it on";
    ASSERT_TRUE(Click("Item1Wear"));
    EXPECT_EQ(HatOn(Object("Preview")), "Cap");
    Run(0.15f);
    EXPECT_TRUE(Shown("Item1Selected"));
    // The cap took 10 of the 45 coins left after the bird. Putting it on took nothing more.
    EXPECT_EQ(CoinsShown(), "35");

    // Run 0 enters the level in the same process that did the shopping, run 1 after a restart.
    // Equal results mean that nothing worn depends on values kept in memory.
    for (int run = 0; run < 2; ++run) {
        if (run == 1) engine_.reset(), RestartGame();
        Start("World1-Level1");
        Run(0.1f);
        engine::GameObject& player = Object("Player");
        EXPECT_EQ(player.GetComponent<Player>()->playerIdentification, kWren) << "run " << run;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the sprite name begins with "wren_".
        EXPECT_EQ(player.GetComponent<engine::SpriteRenderer>()->sprite.rfind("wren_", 0), 0u)
            << player.GetComponent<engine::SpriteRenderer>()->sprite;
        EXPECT_EQ(HatOn(Object("Dressed")), "Cap") << "run " << run;
    }
    // Crouching lowers the clothing with the squashed bird.
    Key("down", true);
    Run(0.1f);
    EXPECT_TRUE(Shown("DressedCrouching"));
    EXPECT_FALSE(Shown("Dressed"));
    EXPECT_EQ(HatOn(Object("DressedCrouching")), "Cap");
    // Both slots are compared while the bird crouches. "Dressed" is hidden at that moment, but its
    // slot still has a position to measure against.
    EXPECT_LT(Object("DressedCrouching").FindChild("HatSlot")->transform().position().y,
              Object("Dressed").FindChild("HatSlot")->transform().position().y);
    Key("down", false);
    Run(0.1f);
    EXPECT_TRUE(Shown("Dressed"));
    EXPECT_FALSE(Shown("DressedCrouching"));
}

TEST_F(ShippedStoreTest, WithoutEnoughCoinsThePanelSaysSoAndNothingIsBought) {
    // No coins are set, so this relies on the fixture's starting balance being below Pip's price.
    Start("Store");
    Run(0.2f);
    ASSERT_TRUE(Click("CardPipBuy"));
    EXPECT_EQ(Object("ConfirmYesCaption").GetComponent<engine::Text>()->text, "OK");
    // Yes on the refusing panel merely closes it. Bird 2, the one on Pip's card, has to stay
    // locked.
    ASSERT_TRUE(Click("ConfirmYes"));
    EXPECT_FALSE(PlayerSelection::PlayerIsUnlocked(2));
    EXPECT_FALSE(Shown("ConfirmPanel"));
}

TEST_F(ShippedStoreTest, EachTabShowsItsPageAlone) {
    Start("Store");
    Run(0.1f);
    const char* pages[] = {"CharactersPage", "ClothingPage", "WeaponsPage", "BulletsPage", "PowersPage"};
    const char* tabs[] = {"TabCharacters", "TabClothing", "TabWeapons", "TabBullets", "TabPowers"};
    // The Store opens on the characters page, so going from the last tab to the first makes the
    // click on "TabCharacters" a real change of page too. Starting with it would pass even if that
    // tab did nothing.
    for (int t = 4; t >= 0; --t) {
        ASSERT_TRUE(Click(tabs[t]));
        for (int p = 0; p < 5; ++p) EXPECT_EQ(Shown(pages[p]), p == t) << tabs[t] << " " << pages[p];
    }
    ASSERT_TRUE(Click("StoreBack"));
    EXPECT_TRUE(RunUntilScene("Start"));
}

TEST_F(ShippedStoreTest, TheMenuPortraitAndTheLivesIconShowTheBirdChosenInTheStore) {
    struct Case {
        const char* card;  // the bird's card in the Store
        const char* portrait;
        const char* livesIcon;
    };
    // Kestro comes last so that its plain "logo" and "icon_life" are seen to return after another
    // bird was chosen, and not just as the untouched default.
    const Case cases[] = {{"CardWren", "portrait_wren", "icon_life_wren"},
                          {"CardPip", "portrait_pip", "icon_life_pip"},
                          {"CardKestro", "logo", "icon_life"}};
    // Wren and Pip are unlocked directly, which gives their cards a Select button without spending
    // coins. Kestro is the free default and needs no unlocking.
    PlayerSelection::SetPlayerUnlocked(1);
    PlayerSelection::SetPlayerUnlocked(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Start("Store");
        Run(0.2f);
        // The button's name is built from the card's, for example "CardWren" gives
        // "CardWrenSelect".
        ASSERT_TRUE(Click(std::string(c.card) + "Select"));
        ASSERT_TRUE(Click("StoreBack"));
        ASSERT_TRUE(RunUntilScene("Start"));
        Run(0.1f);
        EXPECT_EQ(Object("Logo").GetComponent<engine::Image>()->sprite, c.portrait);
        ASSERT_TRUE(Click("Play"));
        ASSERT_TRUE(RunUntilScene("World1-Level1"));
        Run(0.05f);
        EXPECT_EQ(Object("LivesIcon").GetComponent<engine::Image>()->sprite, c.livesIcon);
    }
}

TEST_F(ShippedStoreTest, EveryLevelPlaysTheChosenBird) {
    PlayerSelection::SetPlayerUnlocked(2);
    PlayerSelection::SetPlayerSelected(2);
    for (const char* level : {"World1-Level1", "World1-Level2", "World1-Level3", "World1-Level4"}) {
        Start(level);
        Run(0.05f);
        ASSERT_NE(engine_->FindObjectOfType<PlayerActivator>(), nullptr) << level;
        const auto players = engine_->FindObjectsOfType<Player>(true);
        // The checks below read players[0], so the count is asserted first. A second Player in the
        // level would also leave open which one is played.
        ASSERT_EQ(players.size(), 1u) << level;
        EXPECT_EQ(players[0]->playerIdentification, 2) << level;
        // playerTransform is static and outlives a scene, so after each change of level it has to
        // point at the new level's player and not at the previous one.
        EXPECT_EQ(Player::playerTransform.get(), &players[0]->gameObject()) << level;
    }
}

TEST_F(ShippedStoreTest, ClothingTemplatesCarryNoSolidCollider) {
    Start("Store");
    int templates = 0;
    // Reading the folder covers templates added later without a change here, but it also means
    // that each file in it must be a template that can be instantiated.
    for (const auto& file : std::filesystem::directory_iterator(std::string(KESTRO_SOURCE_DIR) +
                                                                "/content/templates/Clothing")) {
        // A template is named by its path below the templates folder without the extension, so a
        // file X.json becomes "Clothing/X".
        const std::string name = "Clothing/" + file.path().stem().string();
        engine::GameObject* copy = engine_->Instantiate(engine::TemplateRef{name}, {});
        ASSERT_NE(copy, nullptr) << name;
        ++templates;
        for (engine::Collider2D* c : copy->GetComponentsInChildren<engine::Collider2D>())
            EXPECT_TRUE(c->isTrigger()) << name;
    }
    // Without a lower bound, an empty folder would pass with no collider checked.
    EXPECT_GE(templates, 4);
}

}  // namespace
