#pragma once
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

class GameOverManager;

/// A goal: the player (or any mount) reaching it wins the level, when the score conditions
/// are met if it needs them; otherwise a hint is shown for a moment.
class WinLevel : public engine::Component {
    KESTRO_COMPONENT(WinLevel)
  public:
    enum class ActivatorOfAction : int { TriggerEnter = 0, ContactBegin = 1 };

    ActivatorOfAction actionActivator = ActivatorOfAction::TriggerEnter;
    engine::Ref<GameOverManager> finishLevelController;
    bool needScoreToWin = false;
    engine::Ref<engine::GameObject> objToActivateIfDontHaveScores;
    float timeToKeepEnabled = 1.7f;  ///< seconds of game time the hint stays shown
    std::vector<int> dataTypeSeleced;
    std::vector<int> indexOfScoreselected;
    std::vector<int> minimumScore;

    static void Describe(engine::Fields<WinLevel>& f);

    /// Tests the score conditions and wins.
    void WinTheLevel();

    void onCreate() override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onContactBegin(const engine::Collision& other) override;

  private:
    engine::Routine ShowHint();
};
