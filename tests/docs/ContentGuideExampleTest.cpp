// The scene example of the content guide (docs/CONTENT.md) is what a designer copies first: it
// must load against the shipped templates without a single error or warning.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "tests/support/SceneTest.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The first ```json block of the guide that holds a scene (it starts with "objects").
std::string SceneExample(const std::string& guide) {
    for (size_t at = guide.find("```json\n"); at != std::string::npos; at = guide.find("```json\n", at + 1)) {
        const size_t begin = at + 8, end = guide.find("```", begin);
        if (end == std::string::npos) break;
        const std::string block = guide.substr(begin, end - begin);
        if (block.find("\"objects\"") < block.find_first_of("[")) return block;
    }
    return "";
}

class ContentGuideExampleTest : public testsupport::SceneTest {
  protected:
    void TearDown() override {
        SceneTest::TearDown();
        engine::Content::SetRoot(previousRoot_);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    /// A content folder of the shipped templates, art and catalogues whose only scene is `scene`.
    void UseShippedContentWith(const std::string& scene) {
        const fs::path shipped = fs::path(KESTRO_SOURCE_DIR) / "content";
        root_ = fs::temp_directory_path() / ("kestro-guide-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "scenes");
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "scenes" && entry.path().filename() != "project.json")
                fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
        nlohmann::json project = nlohmann::json::parse(ReadFile(shipped / "project.json"));
        project["scenes"] = {"GuideExample"};
        std::ofstream(root_ / "project.json") << project.dump();
        std::ofstream(root_ / "scenes" / "GuideExample.json") << scene;
        previousRoot_ = engine::Content::Root();
        engine::Content::SetRoot(root_.string());
    }
    fs::path root_;
    std::string previousRoot_;
};

TEST_F(ContentGuideExampleTest, TheSceneExampleLoadsWithoutAWord) {
    const std::string example = SceneExample(ReadFile(fs::path(KESTRO_SOURCE_DIR) / "docs" / "CONTENT.md"));
    ASSERT_FALSE(example.empty()) << "docs/CONTENT.md has no scene example";
    UseShippedContentWith(example);
    engine::LogCapture log;
    ASSERT_TRUE(StartEngine("GuideExample"));
    for (int i = 0; i < 10; ++i) engine().Frame(1.f / 60);
    for (const auto& line : log.lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

}  // namespace
