#pragma once
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "player/Player.h"
#include "player/PlayerStates.h"
#include "saved/KestroSavedData.h"
#include "tests/data/CatalogueTestSupport.h"
#include "tests/support/TempContent.h"

/// A level on a fresh device: fixture catalogues, an empty store, and a scene written by the
/// test. "Forest-1" is "World 1 - Level 1" in the fixture level catalogue; score type 0
/// (Coins) is saved as it is collected, score type 1 (Gems, 25 to start) only by a win.
class LevelFixture : public CatalogueTest {
  protected:
    using State = KestroEnumerations::PlayerStatesEnum;

    /// The player object: tag "Player", a body without gravity, the player component and a
    /// life manager with `life` as its fields (3 health, 3 lives and 0.5 s immunity unless set).
    static nlohmann::json PlayerObject(nlohmann::json life = nlohmann::json::object(),
                                       nlohmann::json more = nlohmann::json::array()) {
        nlohmann::json manager = {{"type", "PlayerLifeManager"},
                                  {"defaultHealth", 3},
                                  {"defaultTotalLives", 3},
                                  {"immunityTime", 0.5}};
        for (auto& [key, value] : life.items()) manager[key] = value;
        nlohmann::json components = {
            {{"type", "Body2D"}, {"gravityScale", 0}}, {{"type", "Player"}}, manager};
        for (auto& c : more) components.push_back(c);
        return {{"name", "Player"}, {"tag", "Player"}, {"position", {0, 0, 5}}, {"components", components}};
    }
    static nlohmann::json Controller(nlohmann::json fields = nlohmann::json::object()) {
        nlohmann::json manager = {{"type", "GameOverManager"}};
        for (auto& [key, value] : fields.items()) manager[key] = value;
        return {{"name", "FinishLevelController"}, {"components", {manager}}};
    }

    /// Writes the scene, loads it and runs the start hooks (no frame yet).
    void Load(const nlohmann::json& objects, const std::string& sceneName = "Forest-1") {
        content_.WriteScene(sceneName, nlohmann::json{{"objects", objects}}.dump());
        ASSERT_TRUE(StartEngine(sceneName));
        engine_->RunPendingStarts();
    }
    /// Runs frames of `dt` seconds.
    void Step(int frames = 1, float dt = 0.02f) {
        for (int i = 0; i < frames; ++i) engine().Frame(dt);
    }

    /// A contact or trigger event from the object named `name`.
    engine::Collision Touch(const std::string& name) {
        engine::Collision c;
        c.gameObject = &Object(name);
        return c;
    }

    static bool Flag(State s) { return PlayerStates::GetPlayerStateValue(s); }
    static float Health() { return KestroSavedData::Player::PlayerStats::GetHealth(); }
    static int Lives() { return KestroSavedData::Player::PlayerStats::GetTotalLives(); }

    testsupport::TempContent content_;
};
