#include <algorithm>
#include <filesystem>

#include "engine/Log.h"
#include "tests/support/ShippedContentTest.h"

namespace {

class ShippedScenesLoadCleanTest : public ShippedContentTest {};

// A designer or player never meets a scene of the game that complains about itself: every scene
// shipped loads and plays its first second without an error or a warning.
TEST_F(ShippedScenesLoadCleanTest, EverySceneLoadsAndPlaysItsFirstSecondWithoutAWarning) {
    std::vector<std::string> scenes;
    const std::filesystem::path folder = std::filesystem::path(KESTRO_SOURCE_DIR) / "content" / "scenes";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") scenes.push_back(entry.path().stem().string());
    std::sort(scenes.begin(), scenes.end());
    ASSERT_GE(scenes.size(), 10u);
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        engine::LogCapture log;
        Start(scene);
        Run(1.0f);
        for (const engine::LogLine& line : log.lines())
            EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
    }
}

}  // namespace
