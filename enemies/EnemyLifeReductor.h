#pragma once
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "life/PlayerLifeReductor.h"

class Enemy;
class EnemyLifeManager;

/// Hurts enemies: on whatever hurts them (weapon strike areas, bullets, traps, an enemy's
/// head trigger). Deals a fixed hit or the whole life on one contact event, or drains life
/// per second while a contact lasts, to the touching object or to one fixed enemy.
class EnemyLifeReductor : public engine::Component {
    KESTRO_COMPONENT(EnemyLifeReductor)
  public:
    /// The contact event that deals the damage; numbered as the player's damage numbers it.
    using ActivatorOfAction = PlayerLifeReductor::ActivatorOfAction;

    bool specificEnemy = false;
    engine::Ref<engine::GameObject> enemy;  ///< the enemy always hurt when specificEnemy is on
    ActivatorOfAction actionActivator = ActivatorOfAction::ContactBegin;
    bool reduceAllHealth = false;
    float healthToReduce = 0;  ///< per fixed hit; per second for the stay events
    std::vector<std::string> tagsThatActivatesTheAction;

    static void Describe(engine::Fields<EnemyLifeReductor>& f);

    /// One fixed hit on the given enemy; nothing without a life manager.
    void ReduceFixedLenthLifeToMonster(EnemyLifeManager* monsterLife, Enemy* monsterEventDetection);

    void onContactBegin(const engine::Collision& other) override;
    void onContactEnd(const engine::Collision& other) override;
    void onContactStay(const engine::Collision& other) override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onTriggerExit(const engine::Collision& other) override;
    void onTriggerStay(const engine::Collision& other) override;

  private:
    void Act(const engine::Collision& other, ActivatorOfAction event);
    engine::GameObject* Victim(const engine::Collision& other) const;
    void Drain(EnemyLifeManager* monsterLife);
};
