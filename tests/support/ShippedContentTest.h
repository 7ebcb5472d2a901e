#pragma once
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "tests/support/LevelPlans.h"
#include "tests/support/SceneTest.h"

/// The game's own content (scenes, templates, catalogues) on a fresh device, played
/// headlessly at 60 frames per second.
class ShippedContentTest : public testsupport::SceneTest {
  protected:
    void SetUp() override {
        previousRoot_ = engine::Content::Root();
        engine::Content::SetRoot(std::string(KESTRO_SOURCE_DIR) + "/content");
        engine::Resources::SetProvider({});
        SceneTest::SetUp();
    }
    void TearDown() override {
        SceneTest::TearDown();
        engine::Content::SetRoot(previousRoot_);
    }

    void Start(const std::string& scene) { ASSERT_TRUE(StartEngine(scene)); }
    void Frame() { engine().Frame(kFrame); }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) Frame();
    }
    /// Runs until the scene is `scene`, at most `seconds`; true when it got there.
    bool RunUntilScene(const std::string& scene, float seconds = 5) {
        for (float t = 0; t < seconds && engine().activeSceneName() != scene; t += kFrame) Frame();
        return engine().activeSceneName() == scene;
    }
    /// Presses (`down`) or releases the key of that name ("right", "space").
    static void Key(const char* name, bool down) {
        const int code = engine::Input::KeyCode(name);
        if (down)
            engine::Input::KeyDown(code);
        else
            engine::Input::KeyUp(code);
    }
    float PlayerX() const { return Object("Player").transform().position().x; }
    /// Runs right, tapping jump once the player passes each of `jumpAt` (world x), until `done`
    /// holds or `seconds` pass, calling `afterFrame` after each frame; true when `done` held.
    template <typename Done, typename AfterFrame>
    bool RunRight(const std::vector<float>& jumpAt, float seconds, Done done, AfterFrame afterFrame) {
        Key("right", true);
        size_t next = 0;
        int releaseIn = -1;
        for (float t = 0; t < seconds && !done(); t += kFrame) {
            if (next < jumpAt.size() && PlayerX() >= jumpAt[next]) {
                Key("space", true);
                releaseIn = 6;
                ++next;
            } else if (releaseIn-- == 0) {
                Key("space", false);
            }
            Frame();
            afterFrame();
        }
        Key("right", false);
        Key("space", false);
        return done();
    }
    template <typename Done>
    bool RunRight(const std::vector<float>& jumpAt, float seconds, Done done) {
        return RunRight(jumpAt, seconds, done, [] {});
    }
    /// The keyboard plan of a shipped level of World 1.
    static const std::vector<float>& JumpsOf(const std::string& scene) {
        return testsupport::PlanOf(scene).jumpAt;
    }

    bool Click(const std::string& name) const { return engine::EventSystem::Click(Object(name)); }
    bool Shown(const std::string& name) const { return Object(name).activeInHierarchy(); }
    const std::string& SceneName() const { return engine().activeSceneName(); }

    static constexpr float kFrame = 1.f / 60;
    std::string previousRoot_;
};
