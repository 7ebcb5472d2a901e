// The Store drawn offscreen, page by page and with the confirmation panel open, and the start
// menu's settings screen: every active button of the page shows up at its place, the chosen bird
// stands left of the pages, and the panel covers the page. Set KESTRO_SCREENSHOT_DIR to keep the
// pictures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "data/KestroCatalogues.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/render/Screen.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ProcessState.h"
#include "saved/Scores.h"
#include "tests/sdl/ScreenshotPixels.h"

using namespace engine;

namespace {
constexpr int kWidth = 1280, kHeight = 720;

using screenshot::Rgb;

/// Distinct colours inside a screen rectangle (y up), sampled on a grid.
int Colours(SDL_Surface* s, Rect r) {
    std::vector<Rgb> seen;
    for (int y = static_cast<int>(r.y) + 2; y < static_cast<int>(r.y + r.height) - 2; y += 3)
        for (int x = static_cast<int>(r.x) + 2; x < static_cast<int>(r.x + r.width) - 2; x += 3) {
            if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
            Rgb c = screenshot::PixelAtUp(s, x, y);
            if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
        }
    return static_cast<int>(seen.size());
}

class StoreScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Content::SetRoot(std::string(KESTRO_SOURCE_DIR) + "/content");
        InstallStore(MakeMemoryStore());
        KestroCatalogues::ResetAll();
        ResetProcessState();
        SdlDrawer::SetFontDirectory(std::string(KESTRO_SOURCE_DIR) + "/content/fonts");
        EventSystem::SetScreenSize(kWidth, kHeight);
        Screen::SetSize(kWidth, kHeight);
    }
    void TearDown() override {
        SdlDrawer::SetFontDirectory("");
        KestroCatalogues::ResetAll();
        ResetProcessState();
    }
    void Frames(Engine& engine, int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.f / 60);
    }
    /// The picture, kept as <name>.png when KESTRO_SCREENSHOT_DIR is set.
    SDL_Surface* Shot(Engine& engine, const std::string& name) {
        if (const char* dir = std::getenv("KESTRO_SCREENSHOT_DIR"))
            RenderSceneToPng(engine, std::string(dir) + "/" + name + ".png", kWidth, kHeight);
        return RenderSceneToSurface(engine, kWidth, kHeight);
    }
    static void ExpectButtonsDrawnUnder(Engine& engine, SDL_Surface* shot, const std::string& page) {
        int buttons = 0;
        for (Button* button : engine.FindObjectsOfType<Button>()) {
            GameObject& o = button->gameObject();
            if (!o.IsDescendantOf(*engine.FindObjectByName(page))) continue;
            ++buttons;
            EXPECT_GT(Colours(shot, o.GetComponent<RectTransform>()->screenRect()), 3)
                << page << ": " << o.name();
        }
        EXPECT_GT(buttons, 0) << page;
    }
};

}  // namespace

TEST_F(StoreScreenshotTest, EveryPageDrawsItsButtonsAndTheChosenBird) {
    KestroSavedData::Scores::Accumulated::SetAccumulated(0, 70);
    Engine engine;
    ASSERT_TRUE(engine.LoadSceneNow("Store"));
    Frames(engine, 3);
    SDL_Surface* characters = Shot(engine, "store-characters");
    ASSERT_NE(characters, nullptr);
    ExpectButtonsDrawnUnder(engine, characters, "CharactersPage");
    // The bird stands left of the pages: the preview area is not plain sky.
    EXPECT_GT(Colours(characters, Rect{130, 200, 170, 200}), 6);
    SDL_FreeSurface(characters);

    ASSERT_TRUE(EventSystem::Click(*engine.FindObjectByName("TabClothing")));
    Frames(engine, 3);
    SDL_Surface* clothing = Shot(engine, "store-clothing");
    ExpectButtonsDrawnUnder(engine, clothing, "ClothingPage");
    SDL_FreeSurface(clothing);

    ASSERT_TRUE(EventSystem::Click(*engine.FindObjectByName("Item2Buy")));
    Frames(engine, 1);
    SDL_Surface* panel = Shot(engine, "store-confirm");
    ASSERT_NE(panel, nullptr);
    ExpectButtonsDrawnUnder(engine, panel, "ConfirmPanel");
    // The backdrop dims the store around the panel (above it: the tabs and the sky).
    const Rgb dimmed = screenshot::PixelAtUp(panel, 640, 600);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 300);
    SDL_FreeSurface(panel);

    ASSERT_TRUE(EventSystem::Click(*engine.FindObjectByName("ConfirmNo")));
    const std::pair<const char*, const char*> tabs[] = {
        {"TabWeapons", "WeaponsPage"}, {"TabBullets", "BulletsPage"}, {"TabPowers", "PowersPage"}};
    for (const auto& [tab, page] : tabs) {
        ASSERT_TRUE(EventSystem::Click(*engine.FindObjectByName(tab)));
        Frames(engine, 1);
        SDL_Surface* shot = Shot(engine, std::string("store-") + tab);
        EXPECT_GT(Colours(shot, Rect{300, 150, 800, 300}), 3) << tab;
        ExpectButtonsDrawnUnder(engine, shot, page);
        SDL_FreeSurface(shot);
    }
}

// The start menu's gear opens the settings screen over the dimmed menu: both sliders, both
// on/off pictures, the touch-controls box and Back are drawn, and Back brings the menu again.
TEST_F(StoreScreenshotTest, TheSettingsScreenDrawsEveryControl) {
    Engine engine;
    ASSERT_TRUE(engine.LoadSceneNow("Start"));
    Frames(engine, 3);
    GameObject* gear = engine.FindObjectByName("SettingsButton");
    ASSERT_NE(gear, nullptr);
    ASSERT_TRUE(EventSystem::Click(*gear));
    Frames(engine, 2);
    SDL_Surface* settings = Shot(engine, "settings");
    ASSERT_NE(settings, nullptr);
    for (const char* control : {"MusicSlider", "MusicButton", "EffectsSlider", "EffectsButton",
                                "ControlsToggle", "SettingsPanelBack"}) {
        GameObject* o = engine.FindObjectByName(control);
        ASSERT_NE(o, nullptr) << control;
        EXPECT_TRUE(o->activeInHierarchy()) << control;
        EXPECT_GT(Colours(settings, o->GetComponent<RectTransform>()->screenRect()), 3) << control;
    }
    SDL_FreeSurface(settings);
    ASSERT_TRUE(EventSystem::Click(*engine.FindObjectByName("SettingsPanelBack")));
    Frames(engine, 1);
    EXPECT_FALSE(engine.FindObjectByName("SettingsPanel", true)->activeSelf());
    EXPECT_TRUE(engine.FindObjectByName("MainPanel", true)->activeSelf());
}
