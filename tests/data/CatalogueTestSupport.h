#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/store/KeyValueStore.h"
#include "saved/KestroSavedData.h"
#include "tests/support/SceneTest.h"

/// A fresh device for every test (see SceneTest) whose catalogue files are served from
/// tests/fixtures/Data unless a test replaces one.
class CatalogueTest : public testsupport::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        auto files = files_;
        engine::Resources::SetProvider([files](std::string_view path) -> std::optional<std::string> {
            if (auto it = files->find(std::string(path)); it != files->end())
                return it->second;  // may be absent
            return engine::ReadTextFile(FixturePath(path));
        });
    }

    void TearDown() override {
        SceneTest::TearDown();
        engine::Resources::SetProvider({});
    }

    /// Serves `text` for the catalogue file `path` ("Data/WeaponFactory").
    void Serve(const std::string& path, std::string text) {
        (*files_)[path] = std::move(text);
        engine::Resources::ClearCaches();
    }
    void Serve(const std::string& path, const nlohmann::json& document) { Serve(path, document.dump()); }
    /// Makes the catalogue file `path` absent.
    void Remove(const std::string& path) {
        (*files_)[path] = std::nullopt;
        engine::Resources::ClearCaches();
    }

    static nlohmann::json Fixture(std::string_view path) {
        return nlohmann::json::parse(engine::ReadTextFile(FixturePath(path)).value());
    }

    /// Loads the catalogues again as on the next run of the game (saved progress stays).
    static void RestartGame() { ResetProcessState(); }

  private:
    static std::string FixturePath(std::string_view path) {
        return std::string(KESTRO_SOURCE_DIR) + "/tests/fixtures/" + std::string(path) + ".json";
    }

    std::shared_ptr<std::map<std::string, std::optional<std::string>>> files_ =
        std::make_shared<std::map<std::string, std::optional<std::string>>>();
};
