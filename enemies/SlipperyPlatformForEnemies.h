#pragma once
#include "enemies/AIEnemyMovement.h"
#include "world/SlipperyPlatform.h"

/// Ice for walking enemies: any collider whose object carries an enemy movement.
class SlipperyPlatformForEnemies : public SlipperyPlatform<SlipperyPlatformForEnemies, AIEnemyMovement> {
    KESTRO_COMPONENT(SlipperyPlatformForEnemies)
  public:
    /// The last enemy that touched.
    engine::Ref<AIEnemyMovement> enemyMovement;

    SlipperyPlatformForEnemies() : SlipperyPlatform(5.f) {}
    static void Describe(engine::Fields<SlipperyPlatformForEnemies>& f) { DescribeCommon(f); }
    static AIEnemyMovement* MoverOf(const engine::Collision& other);
    engine::Ref<AIEnemyMovement>& keptMover() { return enemyMovement; }
};
