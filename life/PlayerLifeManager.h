#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "shared/LevelEndController.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The rules for the player's health and lives in a level: their defaults, their displays,
/// the immunity after a hit, and what an exhausted health or stock of lives costs. The values
/// themselves are saved by PlayerStats, so they carry over between levels and runs.
class PlayerLifeManager : public engine::Component {
    KESTRO_COMPONENT(PlayerLifeManager)
  public:
    /// The icon row never holds more than this many icons, whatever health is stored.
    static constexpr int kMaxHealthIcons = 100;

    bool killPlayerWhenHealth0 = false;
    bool deleteAllLevelsClearedWhenHealth0 = false;
    bool deleteAllLevelsClearedOfCurrentWorldWhenHealth0 = false;
    bool deleteSavePointsOfCurrentLevelWhenHealth0 = false;
    bool killPlayerWhenLives0 = false;
    bool deleteAllLevelsClearedWhenLives0 = false;
    bool deleteAllLevelsClearedOfCurrentWorldWhenLives0 = false;
    bool deleteSavePointsOfCurrentLevelWhenLives0 = false;
    int defaultTotalLives = 0;
    float defaultHealth = 0;
    float immunityTime = 0;  ///< seconds of game time
    bool countLive0 = false;
    bool countHealth0 = false;
    bool useHealthFilling = false;
    engine::Ref<engine::Image> healthFillerImage;
    bool useHealthCounter = false;
    engine::Ref<engine::GameObject> healthCounterParent;
    engine::TemplateRef healthIconForLifeCounter;
    bool fillLenghtOfLife = false;
    bool showTotalLives = false;
    engine::Ref<engine::Text> totalLivesText;
    std::string formatTotalLives;
    bool usePlayerIcon = false;
    engine::Ref<engine::Image> uIOfPlayerIcon;
    std::string playerIcon;  ///< sprite name

    // Run-time state.
    bool showContinueIfHealth0 = false;
    bool showContinueIfLives0 = false;
    float initialLife = 0;
    float timerOfImmunity = 0;
    engine::Ref<LevelEndController> finishLevelController;

    static void Describe(engine::Fields<PlayerLifeManager>& f);

    /// Redraws health and lives and applies the health-0 and lives-0 rules to the saved values.
    void RefreshLife();
    /// Runs the consequences configured for "health0" or "lives0"; any other text does nothing.
    void ActivateAction(std::string_view actionFor);

    void onStart() override;
    void onUpdate() override;

  private:
    void RefreshDisplays();
    void RefreshHealthBar();
    void RefreshHealthIcons();
    void RefreshLivesText();
    bool ApplyHealthExhausted();
    bool ApplyLivesExhausted();
    int LivesCounted() const;
    void DismountIfRiding();
    void LoseLevel(bool showContinue);

    engine::GameObject* TakeSpareIcon(engine::GameObject& row);
    void MakeSpareIcons();
    float MostHealthOfLevel() const;

    std::string livesPattern_;
    std::optional<int> livesShown_;
    std::vector<engine::Ref<engine::GameObject>> icons_;
    // Icons taken off the row wait here, inactive, for the next rebuild: a hit copies no template.
    std::vector<engine::Ref<engine::GameObject>> spareIcons_;
};
