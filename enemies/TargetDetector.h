#pragma once
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

/// A sight zone (a trigger area around an enemy) that keeps the tagged objects inside it and
/// picks one of them, after each frame, as the located target. A ridden mount that comes into
/// sight brings its rider with it when the zone looks for the player.
class TargetDetector : public engine::Component {
    KESTRO_COMPONENT(TargetDetector)
  public:
    std::vector<std::string> tagsOfTargets;

    /// The target picked after the last frame; read by enemy movement and aiming.
    engine::Ref<engine::GameObject> locatedTarget;

    // Run-time state.
    std::vector<engine::Ref<engine::GameObject>> objectsInTrigger;  ///< in order of entry
    bool wantToDetectPlayer = false;

    static void Describe(engine::Fields<TargetDetector>& f);

    void onCreate() override;
    void onAfterFrame() override;
    void onTriggerEnter(const engine::Collision& other) override;
    void onTriggerStay(const engine::Collision& other) override;
    void onTriggerExit(const engine::Collision& other) override;

  private:
    bool IsTargetTag(const std::string& tag) const;
    /// The rider of `other` when it is the mount the player rides now, else null.
    engine::GameObject* RiderOf(const engine::Collision& other) const;
    void Add(engine::GameObject& object);
    void Remove(const engine::GameObject& object);
    bool RemoveVanished();
    void PickNearest();
};
