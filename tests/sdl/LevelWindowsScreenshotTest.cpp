// The level-end windows as the player sees them: titled by how the level ended, a row for every
// score type, and a Next button that looks inert when there is no next level.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/KestroCatalogues.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/render/Screen.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "game/ProcessState.h"
#include "levelflow/GameOverManager.h"
#include "saved/Levels.h"

using namespace engine;

namespace {
constexpr int kWidth = 1280, kHeight = 720;

struct Colour {
    double r = 0, g = 0, b = 0;
    double saturation() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};

/// The mean colour of the pixels inside a screen rectangle (y up) that are at least `brightness`
/// (the sum of r, g and b); 0 counts every pixel, a higher value only the letters of a text.
Colour MeanIn(SDL_Surface* s, Rect r, int brightness = 0) {
    Colour sum;
    int n = 0;
    for (int y = static_cast<int>(r.y) + 4; y < static_cast<int>(r.y + r.height) - 4; ++y)
        for (int x = static_cast<int>(r.x) + 4; x < static_cast<int>(r.x + r.width) - 4; ++x) {
            const auto* p = static_cast<const Uint8*>(s->pixels) + (kHeight - 1 - y) * s->pitch + x * 4;
            if (p[0] + p[1] + p[2] < brightness) continue;
            sum.r += p[0], sum.g += p[1], sum.b += p[2];
            ++n;
        }
    if (n) sum.r /= n, sum.g /= n, sum.b /= n;
    return sum;
}
constexpr int kLetters = 300;  // brighter than the window's navy panel

class LevelWindowsScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Content::SetRoot(std::string(KESTRO_SOURCE_DIR) + "/content");
        InstallStore(MakeMemoryStore());
        KestroCatalogues::ResetAll();
        Resources::ClearCaches();
        ResetProcessState();
        SdlDrawer::SetFontDirectory(std::string(KESTRO_SOURCE_DIR) + "/content/fonts");
        Screen::SetSize(kWidth, kHeight);
    }
    void TearDown() override {
        engine_.reset();
        SdlDrawer::SetFontDirectory("");
        KestroCatalogues::ResetAll();
        ResetProcessState();
        InstallStore(MakeMemoryStore());
    }
    /// Ends the level and waits for its window; returns the picture (saved when KESTRO_SHOTS names a folder).
    SDL_Surface* EndLevel(const std::string& scene, const char* how) {
        engine_ = std::make_unique<Engine>();
        EXPECT_TRUE(engine_->LoadSceneNow(scene));
        Screen::SetSize(kWidth, kHeight);
        for (int i = 0; i < 10; ++i) engine_->Frame(1.f / 60);
        engine_->FindObjectOfType<GameOverManager>()->FinishTheGame(how, false);
        for (int i = 0; i < 80; ++i) engine_->Frame(1.f / 60);
        if (const char* folder = std::getenv("KESTRO_SHOTS"))
            RenderSceneToPng(*engine_, std::string(folder) + "/" + scene + "-" + how + ".png", kWidth,
                             kHeight);
        return RenderSceneToSurface(*engine_, kWidth, kHeight);
    }
    bool Shown(const char* name) const {
        GameObject* o = engine_->FindObjectByName(name, true);
        return o && o->activeInHierarchy();
    }
    Rect RectOf(const char* name) const {
        return engine_->FindObjectByName(name, true)->GetComponent<RectTransform>()->screenRect();
    }
    std::unique_ptr<Engine> engine_;
};
}  // namespace

TEST_F(LevelWindowsScreenshotTest, AWinAndALossAreTitledAsWhatTheyAreAndListEveryScoreType) {
    for (const char* how : {"win", "lose"}) {
        SCOPED_TRACE(how);
        SDL_Surface* shot = EndLevel("World1-Level1", how);
        ASSERT_NE(shot, nullptr);
        const bool won = std::string(how) == "win";
        EXPECT_EQ(Shown("LevelFinishedTitleGroup"), won);
        EXPECT_EQ(Shown("LevelFailedTitleGroup"), !won);
        for (const char* row : {"FinishedCoins", "FinishedGems", "FinishedTime"}) {
            EXPECT_TRUE(Shown(row)) << row;
        }
        const Rect where = RectOf(won ? "LevelFinishedTitle" : "LevelFailedTitle");
        EXPECT_GT(MeanIn(shot, where).r, 50) << "the title is drawn light on the dark panel";
        const Colour title = MeanIn(shot, where, kLetters);
        if (!won) {
            EXPECT_GT(title.r, title.b + 60) << "a loss is titled in red";
        }
        SDL_FreeSurface(shot);
    }
}

TEST_F(LevelWindowsScreenshotTest, NextLooksInertWhenThereIsNoNextLevel) {
    for (int level = 1; level <= 4; ++level)
        KestroSavedData::Levels::SetLevelCleared("World 1 - Level " + std::to_string(level), true);
    SDL_Surface* shot = EndLevel("World1-Level4", "win");
    ASSERT_NE(shot, nullptr);
    ASSERT_TRUE(Shown("NextLevelButton"));
    const Colour next = MeanIn(shot, RectOf("NextLevelButton"));
    const Colour reload = MeanIn(shot, RectOf("ReloadButton"));
    EXPECT_LT(next.saturation() + 40, reload.saturation()) << "greyed out beside a usable button";
    SDL_FreeSurface(shot);
}
