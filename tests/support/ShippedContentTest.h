#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "data/KestroCatalogues.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/EventSystem.h"
#include "player/InputControls.h"
#include "player/Player.h"
#include "player/PlayerStates.h"
#include "powers/PlayerPowers.h"
#include "saved/KestroSavedData.h"
#include "world/DismountOfPlayer.h"

/// The game's own content (scenes, templates, catalogues) on a fresh device, played
/// headlessly at 60 frames per second.
class ShippedContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previousRoot_ = engine::Content::Root();
        engine::Content::SetRoot(std::string(KESTRO_SOURCE_DIR) + "/content");
        engine::Resources::SetProvider({});
        engine::Resources::ClearCaches();
        engine::EventSystem::SetScreenSize(1280, 720);
        FreshDevice();
    }
    void TearDown() override {
        engine_.reset();
        FreshDevice();
        engine::Content::SetRoot(previousRoot_);
    }
    static void FreshDevice() {
        engine::InstallStore(engine::MakeMemoryStore());
        KestroCatalogues::ResetAll();
        engine::Resources::ClearCaches();
        KestroSavedData::ResetProcessValuesForTests();
        Player::ResetForTests();
        DismountOfPlayer::ResetForTests();
        PlayerStates::ResetForTests();
        InputControls::ResetForTests();
        PlayerPowers::ScoreDuplicatorActivated = false;
        engine::Input::Reset();
    }

    void Start(const std::string& scene) {
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
        ASSERT_TRUE(engine_->LoadSceneNow(scene));
    }
    void Frame() { engine_->Frame(kFrame); }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) Frame();
    }
    /// Runs until the scene is `scene`, at most `seconds`; true when it got there.
    bool RunUntilScene(const std::string& scene, float seconds = 5) {
        for (float t = 0; t < seconds && engine_->activeSceneName() != scene; t += kFrame) Frame();
        return engine_->activeSceneName() == scene;
    }
    engine::GameObject& Object(const std::string& name) const {
        engine::GameObject* o = engine_->FindObjectByName(name, true);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    bool Click(const std::string& name) const { return engine::EventSystem::Click(Object(name)); }
    bool Shown(const std::string& name) const { return Object(name).activeInHierarchy(); }
    const std::string& SceneName() const { return engine_->activeSceneName(); }

    static constexpr float kFrame = 1.f / 60;
    std::unique_ptr<engine::Engine> engine_;
    std::string previousRoot_;
};
