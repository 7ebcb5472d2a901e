// Each level of World 2 pictured offscreen by kestro-sim's window build: at its start, in the
// caves' own look, and at a point of its replay with an enemy in view, drawn where it stands.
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

struct Shot {
    const char* scene;
    const char* enemy;
    int frame;  ///< a frame of the level's replay with the enemy in view
};

const Shot kShots[] = {
    {"World2-Level1", "Beetle1", 120}, {"World2-Level2", "Bat1", 740},    {"World2-Level3", "Boar1", 980},
    {"World2-Level4", "Bat1", 1190},   {"World2-Level5", "BatKing", 460},
};

/// Runs the scene's replay to `frame`, saves its picture and returns the last frame's probes.
nlohmann::json Picture(const Shot& shot, int frame, const std::filesystem::path& file) {
    const std::string source = KESTRO_SOURCE_DIR;
    const std::string command = std::string(KESTRO_SIM_PATH) + " --content '" + source +
                                "/content' --scene " + shot.scene + " --frames " + std::to_string(frame) +
                                " --memory-store --input '" + source + "/tests/world2/scripts/" + shot.scene +
                                ".input.json' --watch 'pos:Main Camera'" + " --watch pos:" + shot.enemy +
                                " --screenshot '" + file.string() + "' --at-frame " + std::to_string(frame) +
                                " 2>/dev/null";
    return LastProbesOf(command);
}

class World2ScreenshotTest : public ::testing::TestWithParam<Shot> {};
}  // namespace

TEST_P(World2ScreenshotTest, TheStartIsInTheCavesAndTheEnemyIsDrawnWhereItStands) {
    const Shot& shot = GetParam();
    const auto file = std::filesystem::temp_directory_path() / (std::string("kestro-") + shot.scene + ".png");

    Picture(shot, 2, file);
    SDL_Surface* start = IMG_Load(file.string().c_str());
    ASSERT_NE(start, nullptr) << IMG_GetError();
    ASSERT_EQ(start->w, kWidth);
    EXPECT_GT(screenshot::ColoursIn(start, 0, 0, kWidth, kHeight), 40u) << "the picture is (nearly) blank";
    // Under the title, above the player: the dark rock of the caves, not World 1's sky.
    const screenshot::Rgb cave = screenshot::PixelAt(start, kWidth / 2, 200);
    EXPECT_LT(cave.r + cave.g + cave.b, 3 * 90) << cave.r << "," << cave.g << "," << cave.b;
    SDL_FreeSurface(start);

    const nlohmann::json probes = Picture(shot, shot.frame, file);
    ASSERT_TRUE(probes.contains(std::string("pos:") + shot.enemy));
    const nlohmann::json& camera = probes["pos:Main Camera"];
    const nlohmann::json& enemy = probes[std::string("pos:") + shot.enemy];
    ASSERT_FALSE(enemy.is_null()) << shot.enemy << " is gone at frame " << shot.frame;
    const int x =
        static_cast<int>(kWidth / 2 + (enemy[0].get<float>() - camera[0].get<float>()) * kPixelsPerUnit);
    const int feet =
        static_cast<int>(kHeight / 2 - (enemy[1].get<float>() - camera[1].get<float>()) * kPixelsPerUnit);
    ASSERT_TRUE(x > 30 && x < kWidth - 30 && feet > 50 && feet < kHeight)
        << "not in view: " << x << "," << feet;
    SDL_Surface* fight = IMG_Load(file.string().c_str());
    ASSERT_NE(fight, nullptr) << IMG_GetError();
    EXPECT_GT(screenshot::ColoursIn(fight, x - 30, feet - 45, x + 30, feet - 5), 6u)
        << shot.enemy << " is not drawn";
    SDL_FreeSurface(fight);
    std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(World2, World2ScreenshotTest, ::testing::ValuesIn(kShots), [](const auto& info) {
    std::string name = info.param.scene;
    name.erase(name.find('-'), 1);
    return name;
});
