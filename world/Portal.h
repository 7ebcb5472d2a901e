#pragma once
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

/// A portal: an object of a listed tag entering its area is moved at once to the reappear point.
/// The portal whose area holds that point lets the arrival be until it has left that area, so a
/// pair of portals does not send it back and forth.
class Portal : public engine::Component {
    KESTRO_COMPONENT(Portal)
  public:
    engine::Ref<engine::GameObject> positionToReapear;
    std::vector<std::string> tagsThatUsePortal;
    bool keepPositionX = false;
    bool keepPositionY = false;

    static void Describe(engine::Fields<Portal>& f);
    void onTriggerEnter(const engine::Collision& other) override;
    void onTriggerExit(const engine::Collision& other) override;

  private:
    void Send(engine::GameObject& traveller);
    void TellPortalsAt(engine::Vec2 point, engine::GameObject& traveller);
    bool IsArrival(const engine::GameObject& traveller) const;
    /// Objects another portal has just put into this one's area; a handful at most.
    std::vector<engine::Ref<engine::GameObject>> arrivals_;
};
