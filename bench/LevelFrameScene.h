#pragma once
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

/// A level-sized frame for the drawing benchmarks: 1,000 sprites spread along 100 world
/// units (about a fifth in view), a camera that moves a little every frame, and a canvas
/// with 150 images and 50 texts. Uses the small drawing content of the tests.
class LevelFrameScene {
  public:
    LevelFrameScene() : previousRoot_(engine::Content::Root()) {
        engine::Content::SetRoot(std::string(KESTRO_SOURCE_DIR) + "/tests/fixtures/render");
        engine_ = std::make_unique<engine::Engine>();
        camera_ = engine_->CreateObject("Camera", {0, 0, -10})->AddComponent<engine::Camera>();
        const char* sprites[] = {"halves", "hero#idle", "hero#run", "strip#1", "white"};
        for (int i = 0; i < 1000; ++i) {
            engine::GameObject* o = engine_->CreateObject(
                "Sprite", {static_cast<float>(i % 100) - 10, static_cast<float>(i / 100) - 5, 0});
            auto* r = o->AddComponent<engine::SpriteRenderer>();
            r->setSprite(sprites[i % 5]);
            r->sortingOrder = i % 7;
        }
        engine::GameObject* canvas = engine_->CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        for (int i = 0; i < 200; ++i) {
            engine::GameObject* o = engine_->CreateObject("Element", {}, canvas);
            auto* rt = o->AddComponent<engine::RectTransform>();
            rt->anchoredPosition = {static_cast<float>(i % 20) * 60 - 600,
                                    static_cast<float>(i / 20) * 60 - 300};
            rt->sizeDelta = {50, 40};
            if (i % 4 == 3) {
                auto* t = o->AddComponent<engine::Text>();
                t->text = "x" + std::to_string(i);
                t->fontSize = 18;
            } else {
                o->AddComponent<engine::Image>()->sprite = i % 2 ? "red" : "";
            }
        }
    }
    ~LevelFrameScene() {
        engine_.reset();
        engine::Content::SetRoot(previousRoot_);
    }
    /// Moves the camera as a following camera would.
    void Advance() {
        x_ = x_ > 60 ? 0 : x_ + 0.05f;
        camera_->transform().setPosition({x_, 0, -10});
    }
    engine::Engine& engine() { return *engine_; }

  private:
    std::string previousRoot_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Camera* camera_ = nullptr;
    float x_ = 0;
};
