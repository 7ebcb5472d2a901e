// The shipped templates of life, level flow and scores: each builds without a content error
// and draws only sprites that exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/support/SceneTest.h"

namespace {

const std::string kContent = std::string(KESTRO_SOURCE_DIR) + "/content";

class LevelTemplatesTest : public testsupport::SceneTest {
  protected:
    // The content root is one setting shared by all tests in the process, so TearDown has to put
    // the old one back or later tests would read the shipped content.
    void SetUp() override {
        SceneTest::SetUp();
        previousRoot_ = engine::Content::Root();
        engine::Content::SetRoot(kContent);
    }
    void TearDown() override {
        engine::Content::SetRoot(previousRoot_);
        SceneTest::TearDown();
    }
    std::string previousRoot_;
};

// An empty sprite name is allowed and passes; for others, a negative result from Find means
// failure and its error text goes into the message.
void ExpectSprite(const std::string& sprite, const std::string& where) {
    if (sprite.empty()) return;
    std::string error;
    EXPECT_GE(engine::SpriteAssets::Find(sprite, &error), 0) << where << ": " << error;
}

TEST_F(LevelTemplatesTest, EveryTemplateBuildsCleanlyWithExistingSprites) {
    int checked = 0;
    for (const char* folder : {"Life", "LevelFlow", "Scores"}) {
        // Every entry of the folder is taken as a template, and Instantiate gets the folder name,
        // a slash and the file name without its extension.
        for (const auto& file : std::filesystem::directory_iterator(kContent + "/templates/" + folder)) {
            const std::string name = std::string(folder) + "/" + file.path().stem().string();
            SCOPED_TRACE(name);
            engine::Engine engine;
            engine::GameObject* canvas = engine.CreateObject("Canvas");
            canvas->AddComponentByName("Canvas");
            // Starts after the canvas is made, so the lines are those of the template; any line
            // fails the test, whatever its level.
            engine::LogCapture log;
            engine::GameObject* copy = engine.Instantiate({name}, {}, {}, canvas);
            ASSERT_NE(copy, nullptr);
            for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
            for (auto* s : copy->GetComponentsInChildren<engine::SpriteRenderer>())
                ExpectSprite(s->sprite, name);
            for (auto* i : copy->GetComponentsInChildren<engine::Image>()) ExpectSprite(i->sprite, name);
            ++checked;
        }
    }
    // Without this the test would pass when the folders are empty.
    EXPECT_GE(checked, 20);
}

}  // namespace
