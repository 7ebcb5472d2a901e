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

/// Shows the sum of a world's best scores of one score type, with the same thresholds.
class ShowTotalScoreOfWorld : public engine::Component {
    KESTRO_COMPONENT(ShowTotalScoreOfWorld)
  public:
    int indexOfScoreselected = 0;
    std::string format = "0";
    int worldToShowTotalScore = 1;
    bool activateObjects = false;
    std::vector<int> valuesToActivate;
    std::vector<engine::Ref<engine::GameObject>> objectsToActivate;
    engine::Ref<engine::Text> thisText;

    /// Process-wide: these displays must redraw; raised by every ShowScore redraw.
    static inline RefreshRequest& refreshScores = SharedFlags::refreshTotalScoreOfWorld;

    static void Describe(engine::Fields<ShowTotalScoreOfWorld>& f);

    void RefreshScores();

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onAfterFrame() override;

  private:
    RedrawOnRequest redraw_{refreshScores};
};
