#pragma once
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {
class Image;
}
class RideTheMount;

/// The health of a mount while it is ridden: its display, the immunity after a hit and
/// its death (the rider is put down, a lost life is signalled, the mount goes away).
class MountLifeManager : public engine::Component {
    KESTRO_COMPONENT(MountLifeManager)
  public:
    engine::Ref<RideTheMount> rideTheMount;
    engine::Ref<engine::GameObject> mountUI;
    bool showIconForMount = false;
    std::string mountIcon;  ///< sprite name
    engine::Ref<engine::Image> uIOfIcon;
    float health = 0;
    bool countHealth0 = false;
    float immunityTime = 0;  ///< seconds of game time
    bool useUIForMount = false;
    bool useHealthFilling = false;
    engine::Ref<engine::Image> healthFiller;
    float timeToDestroyWhenDie = 0;  ///< seconds of game time
    float initialHealth = 0;
    float timerOfImmunity = 0;

    static void Describe(engine::Fields<MountLifeManager>& f);

    /// Redraws the health and, the first time the mount is found dead, runs its death.
    void RefreshLife();
    bool isDead() const { return dead_; }
    /// Whether a hit or a drain may still lower this mount's health.
    bool CanBeHurt() const { return !dead_ && !destroyed(); }
    /// The fill fraction of the health bar: 0 when the mount started without health.
    float HealthFraction() const;

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onUpdate() override;

  private:
    bool DeadByHealth() const;
    void Die();
    bool dead_ = false;
};
