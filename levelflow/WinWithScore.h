#pragma once
#include <cstdint>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "shared/SharedFlags.h"

class GameOverManager;

/// Wins the level as soon as every score condition is met. The conditions are tested once
/// after each redraw of the score displays, not every frame.
class WinWithScore : public engine::Component {
    KESTRO_COMPONENT(WinWithScore)
  public:
    std::vector<int> dataTypeSeleced;
    std::vector<int> indexOfScoreselected;
    std::vector<int> minimumScore;
    engine::Ref<GameOverManager> finishLevelController;
    /// Process-wide: the conditions must be tested again. Every watcher tests once per raise.
    static inline RefreshRequest& verificateIfWin = SharedFlags::verificateIfWin;

    static void Describe(engine::Fields<WinWithScore>& f);

    void onCreate() override;
    void onUpdate() override;

  private:
    uint64_t verified_ = 0;
};
