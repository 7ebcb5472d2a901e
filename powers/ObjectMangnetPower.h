#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

/// On a trigger area that moves with the player: while the object magnet power is on, catches
/// the objects with the attracted tags that stay in the area and pulls them to its centre, where
/// they are removed. Objects already caught keep coming after the power ends.
class ObjectMangnetPower : public engine::Component {
    KESTRO_COMPONENT(ObjectMangnetPower)
  public:
    /// Distance from the centre at which a pulled object has arrived, in world units.
    static constexpr float kArrivalDistance = 0.05f;

    /// The objects being pulled, oldest first.
    const std::vector<engine::Ref<engine::GameObject>>& attracted() const { return objsToAttract; }
    /// The tags every magnet of this run attracts (taken from the first player that had some).
    static const std::vector<std::string>& attractedTags() { return tagsToAtract; }
    /// Forgets the shared tags, as at program start.
    static void ResetForTests() { tagsToAtract.clear(); }

    void onStart() override;
    void onUpdate() override;
    void onTriggerStay(const engine::Collision& other) override;

  private:
    bool Attracts(const engine::GameObject& object) const;
    bool Caught(const engine::GameObject& object) const;
    void Catch(engine::GameObject& object);
    void Forget(size_t index);

    // A copy, not a view into the player's list, which goes with its scene.
    static inline std::vector<std::string> tagsToAtract;
    float velocity = 0;
    std::vector<engine::Ref<engine::GameObject>> objsToAttract;
    // By object slot: the generation (+1) of the object of that slot in objsToAttract, 0 for
    // none; catching costs the same however many are caught.
    std::vector<uint32_t> caughtSlots_;
};
