#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ContentCaches.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteAssets.h"

/// Runs a test against the small drawing content in tests/fixtures/render (sprites, a sheet,
/// materials, an animation set, sounds and the "Drawing" scene) with a fresh engine.
class DrawingContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previousRoot_ = engine::Content::Root();
        engine::Content::SetRoot(std::string(KESTRO_SOURCE_DIR) + "/tests/fixtures/render");
        ClearCaches();
        engine::Screen::SetSize(1280, 720);
        engine_ = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        engine_.reset();
        engine::Content::SetRoot(previousRoot_);
        ClearCaches();
    }
    static void ClearCaches() { engine::ResetContentCaches(); }
    engine::Engine& engine() { return *engine_; }
    /// Runs frames of `seconds` each.
    void Step(int frames, float seconds = 0.02f) {
        for (int i = 0; i < frames; ++i) engine_->Frame(seconds);
    }

  private:
    std::string previousRoot_;
    std::unique_ptr<engine::Engine> engine_;
};
