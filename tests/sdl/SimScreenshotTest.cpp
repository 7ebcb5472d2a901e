// kestro-sim links no window libraries; a screenshot run hands over to its window build. The
// scene uses only the game's own components (the test ones live in the test binaries).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

int RunSim(const std::string& arguments) {
    const std::string command = std::string(KESTRO_SIM_PATH) + " --content '" + KESTRO_SOURCE_DIR +
                                "/tests/fixtures/sim' --scene Crates --frames 3 " + arguments +
                                " > /dev/null 2>&1";
    return std::system(command.c_str());
}

TEST(SimScreenshotTest, ThePlainToolSavesAPictureThroughTheWindowBuild) {
    const auto file = std::filesystem::temp_directory_path() / "kestro-sim-screenshot-test.png";
    std::filesystem::remove(file);
    ASSERT_EQ(RunSim("--screenshot '" + file.string() + "' --at-frame 2"), 0);
    SDL_Surface* picture = IMG_Load(file.string().c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_GT(picture->w, 0);
    EXPECT_GT(picture->h, 0);
    SDL_FreeSurface(picture);
    std::filesystem::remove(file);
}

}  // namespace
