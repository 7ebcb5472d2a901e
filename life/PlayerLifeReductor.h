#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

class MountLifeManager;

/// Hurts the player, or the mount the player rides, on a chosen contact event: a fixed hit
/// (which starts the shared immunity), all health at once, or a drain per second while the
/// contact lasts. Put on spikes, traps, enemy bodies and bullets, damaging areas.
class PlayerLifeReductor : public engine::Component {
    KESTRO_COMPONENT(PlayerLifeReductor)
  public:
    enum class ActivatorOfAction : int {
        ContactBegin = 0,
        ContactEnd = 1,
        ContactStay = 2,
        TriggerEnter = 3,
        TriggerExit = 4,
        TriggerStay = 5,
    };

    ActivatorOfAction actionActivator = ActivatorOfAction::ContactBegin;
    bool reduceAllHealth = false;
    /// Per hit, or per second of game time with ContactStay and TriggerStay.
    float healthToReduce = 0;
    bool ignoreShields = false;
    bool ignoreImmunityTime = false;
    bool sendDamagesToThePlayer = false;

    // Run-time state.
    bool startConstantLifeReductionPlayer = false;
    bool startConstantLifeReductionMount = false;
    engine::Ref<MountLifeManager> mountLifeDetected;

    static void Describe(engine::Fields<PlayerLifeReductor>& f);

    void ReduceFixedHealthToPlayer();
    void ReduceFixedHealthToMount(MountLifeManager& mountLife);

    void onUpdate() override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onTriggerExit(const engine::Collision& other) override;
    void onContactBegin(const engine::Collision& other) override;
    void onContactEnd(const engine::Collision& other) override;

  private:
    enum class Target { None, Player, Mount };
    /// Whom a begin or end event hurts; `beginning` applies the immunity refusal.
    Target TargetOf(const engine::Collision& other, bool beginning, MountLifeManager*& mount) const;
    /// `lasting` is the activator that drains, `once` the one that hits on this event.
    void OnBegin(const engine::Collision& other, ActivatorOfAction lasting, ActivatorOfAction once);
    void OnEnd(const engine::Collision& other, ActivatorOfAction lasting, ActivatorOfAction once);
    bool ShieldBlocks() const;
    bool MountDrainGoesOn(MountLifeManager* mount) const;
    void StopDrainingPlayer();
    void StopDrainingMount();
};
