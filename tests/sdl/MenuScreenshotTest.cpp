// Each menu scene of the game draws its widgets: every active button shows up at its place.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/render/Screen.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/sdl/ScreenshotPixels.h"

using namespace engine;

namespace {
constexpr int kWidth = 1280, kHeight = 720;

using screenshot::PixelAt;
using screenshot::Rgb;

/// Share of the pixels inside a screen rectangle (y up) that differ from `background`.
double DrawnShare(SDL_Surface* s, Rect r, Rgb background) {
    // Works on the visible part of the rectangle only. A pixel off the picture counts neither as
    // drawn nor in the total, so a button hanging over the edge is judged by what can be seen of
    // it.
    int drawn = 0, total = 0;
    // The inset of two pixels on each side keeps neighbours and soft edges out of the share.
    for (int y = static_cast<int>(r.y) + 2; y < static_cast<int>(r.y + r.height) - 2; ++y)
        for (int x = static_cast<int>(r.x) + 2; x < static_cast<int>(r.x + r.width) - 2; ++x) {
            if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
            ++total;
            // Rectangles count y from the bottom and picture rows from the top, so y 0 reads row
            // 719.
            drawn += !(PixelAt(s, x, kHeight - 1 - y) == background);
        }
    // A rectangle wholly off the picture gives 0, which fails the 0.3 check below instead of
    // dividing by zero.
    return total ? static_cast<double>(drawn) / total : 0;
}

class MenuScreenshotTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        Content::SetRoot(std::string(KESTRO_SOURCE_DIR) + "/content");
        InstallStore(MakeMemoryStore());
        SdlDrawer::SetFontDirectory(std::string(KESTRO_SOURCE_DIR) + "/content/fonts");
    }
    // The font directory is static and would otherwise carry over into the next test.
    void TearDown() override { SdlDrawer::SetFontDirectory(""); }
};
}  // namespace

TEST_P(MenuScreenshotTest, EveryActiveButtonIsDrawnAtItsPlace) {
    Engine engine;
    ASSERT_TRUE(engine.LoadSceneNow(GetParam()));
    Screen::SetSize(kWidth, kHeight);
    for (int i = 0; i < 3; ++i) engine.Frame(1.f / 60);
    SDL_Surface* shot = RenderSceneToSurface(engine, kWidth, kHeight);
    ASSERT_NE(shot, nullptr);
    // The top-left pixel stands for the background in every button check below.
    Rgb corner = PixelAt(shot, 0, 0);
    std::vector<Rgb> colours;
    // A coarse grid of 20 rows by 32 columns, 640 samples, is enough to tell a picture from a
    // blank one.
    for (int y = 0; y < kHeight; y += 37)
        for (int x = 0; x < kWidth; x += 41)
            if (std::find(colours.begin(), colours.end(), PixelAt(shot, x, y)) == colours.end())
                colours.push_back(PixelAt(shot, x, y));
    EXPECT_GT(colours.size(), 3u) << "the picture is (nearly) blank";
    int buttons = 0;
    for (auto* button : engine.FindObjectsOfType<Button>()) {
        auto* rect = button->gameObject().GetComponent<RectTransform>();
        if (!rect || !button->isActiveAndEnabled()) continue;
        ++buttons;
        EXPECT_GT(DrawnShare(shot, rect->screenRect(), corner), 0.3) << button->name();
    }
    // The splash scene may have no button at all. For the other scenes a count of 0 would mean the
    // loop above checked nothing.
    if (std::string(GetParam()) != "Splash") {
        EXPECT_GT(buttons, 0);
    }
    SDL_FreeSurface(shot);
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuScreenshotTest, ::testing::Values("Splash", "Start", "Store"));
