#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "saved/Levels.h"
#include "tests/data/CatalogueTestSupport.h"
#include "tests/support/TempContent.h"

/// A fresh device and a throw-away content folder; scenes are written by the test, then
/// played headlessly at 60 frames per second.
/// Levels: World 1 "L1".."L4" (list numbers 1-4), World 2 "W2L1" and "W2L2" (5, 6; the
/// last starts unlocked).
class MenuSceneTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        Serve("Data/LevelsManager", nlohmann::json::parse(R"({"world": [
            {"level": [{"startUnlocked": false, "sceneName": ""}]},
            {"level": [{"startUnlocked": false, "sceneName": ""},
                       {"startUnlocked": false, "sceneName": "L1"}, {"startUnlocked": false, "sceneName": "L2"},
                       {"startUnlocked": false, "sceneName": "L3"}, {"startUnlocked": false, "sceneName": "L4"}]},
            {"level": [{"startUnlocked": false, "sceneName": ""},
                       {"startUnlocked": false, "sceneName": "W2L1"}, {"startUnlocked": true, "sceneName": "W2L2"}]}
        ]})"));
        engine::EventSystem::SetScreenSize(1280, 720);
    }
    void TearDown() override {
        engine_.reset();
        CatalogueTest::TearDown();
    }

    /// Writes a scene that only holds a marker object named after it.
    void WriteEmptyScene(const std::string& name) {
        content.WriteScene(name, R"({"objects": [{"name": "In )" + name + R"("}]})");
    }
    static void ClearLevels(std::initializer_list<const char*> levelIdentifications) {
        for (const char* id : levelIdentifications) KestroSavedData::Levels::SetLevelCleared(id, true);
    }

    /// Starts the game in `scene` and runs its first frame (start hooks included).
    engine::Engine& Start(const std::string& scene) {
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
        EXPECT_TRUE(engine_->LoadSceneNow(scene));
        engine_->Frame(kFrame);
        return *engine_;
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine_->Frame(kFrame);
    }
    engine::GameObject& Object(const std::string& name) const {
        engine::GameObject* o = engine_->FindObjectByName(name, true);
        if (!o) ADD_FAILURE() << "no object " << name;
        return *o;
    }
    bool Shown(const std::string& name) const { return Object(name).activeSelf(); }
    bool Click(const std::string& name) const { return engine::EventSystem::Click(Object(name)); }
    const std::string& SceneName() const { return engine_->activeSceneName(); }

    static constexpr float kFrame = 1.f / 60;
    testsupport::TempContent content;
    std::unique_ptr<engine::Engine> engine_;
};

/// The pieces every clickable test scene needs: an event dispatcher and a canvas.
inline std::string UiScene(const std::string& canvasChildren, const std::string& otherObjects = "") {
    return R"({"objects": [{"name": "Events", "components": [{"type": "EventSystem"}]},)" + otherObjects +
           R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" + canvasChildren +
           "]}]}";
}

/// A clickable element: a button with a picture, `extra` adds components after the Button.
inline std::string ButtonObject(const std::string& name, const std::string& extra, float x = 0, float y = 0) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(]}, {"type": "Image"}, {"type": "Button"})" +
           (extra.empty() ? "" : ", " + extra) + "]}";
}
