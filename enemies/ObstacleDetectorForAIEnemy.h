#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Handle.h"

class AIEnemyMovement;

/// A trigger area in front of a walking enemy that reports obstacles (by layer or tag) to the
/// nearest AIEnemyMovement among its ancestors, so that it works inside grouping objects too.
class ObstacleDetectorForAIEnemy : public engine::Component {
    KESTRO_COMPONENT(ObstacleDetectorForAIEnemy)
  public:
    std::vector<std::string> layersToDetect;
    std::vector<std::string> tagsToDetect;

    // Run-time state.
    engine::Ref<AIEnemyMovement> iAEnemy;

    static void Describe(engine::Fields<ObstacleDetectorForAIEnemy>& f);

    void onStart() override;
    void onTriggerStay(const engine::Collision& other) override;

  private:
    bool IsObstacle(const engine::Collision& other) const;
    uint32_t layerMask_ = 0;
};
