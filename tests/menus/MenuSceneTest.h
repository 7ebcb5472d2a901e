#pragma once
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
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
        EXPECT_TRUE(StartEngine(scene));
        engine().Frame(kFrame);
        return *engine_;
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine().Frame(kFrame);
    }
    bool Shown(const std::string& name) const { return Object(name).activeSelf(); }
    bool Click(const std::string& name) const { return engine::EventSystem::Click(Object(name)); }
    const std::string& SceneName() const { return engine().activeSceneName(); }

    static constexpr float kFrame = 1.f / 60;
    testsupport::TempContent content;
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
