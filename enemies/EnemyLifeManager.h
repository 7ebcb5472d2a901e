#pragma once
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class Enemy;
class AIEnemyMovement;

/// The life of an enemy, on its root object beside its Enemy: shows it in an optional display
/// above the enemy (a fill bar and/or a number), raises EnemyDie when it runs out and removes
/// the enemy after a delay. Lowered only by EnemyLifeReductor.
class EnemyLifeManager : public engine::Component {
    KESTRO_COMPONENT(EnemyLifeManager)
  public:
    float health = 0;
    bool showUIOfHealth = false;
    bool showUIOfHealthSinceStart = false;
    engine::Ref<engine::GameObject> uIHealthContainer;
    bool useHealthFilling = false;
    engine::Ref<engine::Image> healthFiller;  ///< its parent is the bar's frame
    bool showHealthPoints = false;
    bool showCurrentDivTotal = false;
    engine::Ref<engine::Text> healthPointsText;
    float timeToDestroyObjWhenDie = 0;  ///< seconds of game time from death to removal
    float currentLife = 0;              ///< set to health at creation; may go below 0

    // Run-time state.
    engine::Ref<Enemy> enemyStates;
    engine::Ref<AIEnemyMovement> enemyMovement;
    bool uiStartDirectionIsNegative = false;
    bool flip_A = false;
    bool flip_B = false;

    static void Describe(engine::Fields<EnemyLifeManager>& f);

    /// Shows the current life and applies the death rule; after every change of life.
    void RefreshLife();

    void onCreate() override;
    void onAfterFrame() override;

  private:
    void ShowLife();
    void Die();
    void SetContainerSign(bool negative);
};
