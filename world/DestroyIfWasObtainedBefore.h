#pragma once
#include <string>

#include "engine/ComponentRegistry.h"

/// A collectible taken once for good: remembered under its object code (scene, place, name)
/// when the player takes it, and gone from the level from then on. What it gives is left to the
/// other components on the object.
class DestroyIfWasObtainedBefore : public engine::Component {
    KESTRO_COMPONENT(DestroyIfWasObtainedBefore)
  public:
    enum class ActionToActivate : int { TriggerEnter = 0, ContactBegin = 1 };

    ActionToActivate howIsObtained = ActionToActivate::TriggerEnter;

    static void Describe(engine::Fields<DestroyIfWasObtainedBefore>& f);
    void onCreate() override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onContactBegin(const engine::Collision& other) override;

    /// "<scene>-<x>-<y>-<name>" with x and y as the game writes single-precision numbers.
    static std::string ObjectCode(const std::string& scene, float x, float y, const std::string& name);
    const std::string& objectCode() const { return objectCode_; }

  private:
    void Obtained(const engine::Collision& other);
    /// Worked out once where the level placed it: a magnet or a lift moving it later changes nothing.
    std::string objectCode_;
};
