#pragma once
#include "engine/ComponentRegistry.h"

class Enemy;

/// The settings the trigger and contact variants of a score item share.
class ScoreItem : public engine::Component {
  public:
    float valueToIncrease = 0;
    bool canEnterOnlyOneTime = false;
    bool destroyWhenItIsObtained = false;
    float delayToDestroy = 0;  ///< seconds of game time
    int multiplyBy = 1;
    bool isDuplicable = false;
};

/// A collectable item that adds to a score type when the player, or the mount the player
/// rides, enters its trigger area.
class ScoreIncreaser_OnTrigger : public ScoreItem {
    KESTRO_COMPONENT(ScoreIncreaser_OnTrigger)
  public:
    int indexOfScoreSelected = 0;

    static void Describe(engine::Fields<ScoreIncreaser_OnTrigger>& f);

    void onStart() override;
    void onTriggerEnter(const engine::Collision& other) override;
};

/// The same item, collected through a solid contact.
class ScoreIncreaser_OnCollision : public ScoreItem {
    KESTRO_COMPONENT(ScoreIncreaser_OnCollision)
  public:
    int indexOfScoreselected = 0;

    static void Describe(engine::Fields<ScoreIncreaser_OnCollision>& f);

    void onStart() override;
    void onContactBegin(const engine::Collision& other) override;
};

/// On an enemy: adds to a score type once, when the enemy dies.
class ScoreIncreaser_OnEnemyDies : public engine::Component {
    KESTRO_COMPONENT(ScoreIncreaser_OnEnemyDies)
  public:
    int indexOfScoreselected = 0;
    float valueToIncrease = 0;
    engine::Ref<Enemy> enemyStates;
    int multiplyBy = 1;
    bool enemyDied = false;
    bool isDuplicable = false;

    static void Describe(engine::Fields<ScoreIncreaser_OnEnemyDies>& f);

    /// Gives the enemy's score, once.
    void RefreshPuctuation();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
};
