// The endless run pictured offscreen by kestro-sim's window build, played by its autopilot: the
// pieces the generator dropped ahead are drawn under the player, and the distance is on screen.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "tests/sdl/ScreenshotPixels.h"
#include "tests/sdl/SimProbes.h"

namespace {
constexpr int kWidth = 1280, kHeight = 720;
constexpr float kPixelsPerUnit = kHeight / 10.f;  // the level camera shows 10 units up and down
constexpr int kFrame = 1200;                      // twenty seconds of running

TEST(EndlessScreenshotTest, TwentySecondsInThePiecesAheadAreDrawnAndTheDistanceShows) {
    const std::string source = KESTRO_SOURCE_DIR;
    const auto file = std::filesystem::temp_directory_path() / "kestro-endless.png";
    const nlohmann::json probes = LastProbesOf(
        std::string(KESTRO_SIM_PATH) + " --content '" + source + "/content' --scene Endless --frames " +
        std::to_string(kFrame) + " --memory-store --seed 1 --autopilot --watch pos:Player" +
        " --watch 'pos:Main Camera' --watch field:DistanceText.Text.text --screenshot '" + file.string() +
        "' --at-frame " + std::to_string(kFrame) + " 2>/dev/null");
    ASSERT_TRUE(probes.contains("pos:Player"));
    const float playerX = probes["pos:Player"][0].get<float>();
    EXPECT_GT(playerX, 100) << "the autopilot kept running";
    EXPECT_EQ(probes["field:DistanceText.Text.text"], std::to_string(static_cast<int>(playerX)) + " m");

    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    ASSERT_EQ(shot->w, kWidth);
    const nlohmann::json& camera = probes["pos:Main Camera"];
    const int x = static_cast<int>(kWidth / 2 + (playerX - camera[0].get<float>()) * kPixelsPerUnit);
    const int feet = static_cast<int>(
        kHeight / 2 - (probes["pos:Player"][1].get<float>() - camera[1].get<float>()) * kPixelsPerUnit);
    EXPECT_GT(screenshot::ColoursIn(shot, x - 30, feet - 45, x + 30, feet - 5), 6u)
        << "the player is not drawn";
    // The grass of the pieces' ground, between the on-screen buttons (the hills behind are paler).
    int grass = 0;
    for (int py = kHeight / 2; py < kHeight; ++py)
        for (int px = 380; px < 900; ++px) {
            const screenshot::Rgb p = screenshot::PixelAt(shot, px, py);
            grass += p.g > p.r + 60 && p.g > p.b + 90;
        }
    EXPECT_GT(grass, 5000) << "no ground drawn ahead";
    // The distance, large under the title.
    EXPECT_GT(screenshot::ColoursIn(shot, kWidth / 2 - 80, 70, kWidth / 2 + 80, 120), 6u);
    SDL_FreeSurface(shot);
    std::filesystem::remove(file);
}

}  // namespace
