// Load errors in the window: a banner once, and the list in the debug overlay.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/LoadErrorBoard.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TempContent.h"

namespace {

// The error board, the log sink and the overlay's visibility are static, so they outlive the
// engine of a single test. The board is reset both before and after each test, so errors noted by
// one cannot be counted by the next.
class LoadErrorBoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::LoadErrorBoard::ResetForTests();
        // Log lines reach the board through this sink, so it has to be in place before a test
        // loads a scene.
        engine::Log::SetSink([](const engine::LogLine& line) { engine::LoadErrorBoard::Note(line); });
        content_.WriteScene(
            "Broken", R"({"objects": [{"name": "Ground", "components": [{"type": "ChainColider2D"}]}]})");
        content_.WriteScene("Clean", R"({"objects": [{"name": "Ground"}]})");
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        engine::DebugOverlay::SetVisible(false);
        engine::LoadErrorBoard::ResetForTests();
    }
    /// The texts drawn over the game.
    std::string Drawn(engine::Engine& engine) {
        std::string all;
        // A command without a text is skipped before its pointer is read, and the line break keeps
        // a search from matching across two texts.
        for (const auto& c : engine.FindSystem<engine::RenderSystem>()->BuildNow(1280, 720).commands)
            if (c.kind == engine::DrawKind::Text && c.text) all += *c.text + "\n";
        return all;
    }
    testsupport::TempContent content_;
};

TEST_F(LoadErrorBoardTest, ALoadWithErrorsShowsABannerAndTheOverlayListsThem) {
    engine::Engine engine;
    ASSERT_TRUE(engine.LoadSceneNow("Broken"));
    ASSERT_EQ(engine::LoadErrorBoard::errors().size(), 1u);
    engine.Frame(1.f / 60);
    EXPECT_NE(Drawn(engine).find("1 error while loading \"Broken\""), std::string::npos);
    EXPECT_NE(Drawn(engine).find("did you mean ChainCollider2D?"), std::string::npos);

    // 540 frames of 1/60 s pass 9 seconds of game time, by which the banner has to be gone.
    for (int i = 0; i < 60 * 9; ++i) engine.Frame(1.f / 60);
    EXPECT_EQ(Drawn(engine).find("while loading"), std::string::npos) << "the banner shows once, for a while";
    engine::DebugOverlay::SetVisible(true);
    EXPECT_NE(Drawn(engine).find("unknown component \"ChainColider2D\""), std::string::npos)
        << "F3 still lists it";

    // The board still holds the error of "Broken" here, so finding it empty shows that the load
    // itself cleared it.
    ASSERT_TRUE(engine.LoadSceneNow("Clean"));
    EXPECT_TRUE(engine::LoadErrorBoard::errors().empty()) << "a clean scene clears the board";
}

}  // namespace
