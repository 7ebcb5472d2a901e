#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "scores/RedrawOnRequest.h"
#include "shared/SharedFlags.h"

namespace engine {
class Text;
}

/// Shows one score value as text: the currency total of a score type, the level's score, or
/// a level's best score; and switches reward objects on when the value reaches thresholds.
/// It redraws when enabled and after every raise of refreshScores.
class ShowScore : public engine::Component {
    KESTRO_COMPONENT(ShowScore)
  public:
    bool dontShowText = false;
    /// 0 the currency total, 1 the level's score, 2 a level's best score.
    int whatToShowSelected = 0;
    int indexOfScoreselected = 0;
    std::string format = "0";
    bool showScoreOfThisLevel = true;
    /// Position in the list of level identifications, for kind 2 of another level.
    int levelToShowScore = 0;
    bool activateObjects = false;
    std::vector<int> valuesToActivate;
    std::vector<engine::Ref<engine::GameObject>> objectsToActivate;
    engine::Ref<engine::Text> thisText;

    /// Process-wide: whoever changes a score or a currency total raises it.
    static inline RefreshRequest& refreshScores = SharedFlags::refreshScores;

    static void Describe(engine::Fields<ShowScore>& f);

    /// Redraws now.
    void RefreshScores();

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onAfterFrame() override;

  private:
    RedrawOnRequest redraw_{refreshScores};
};
