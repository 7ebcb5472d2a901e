#include "world/Portal.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "world/Movers.h"

KESTRO_REGISTER(Portal)

namespace {
// World units around the reappear point in which a portal counts as the one arrived in: about
// half a character, whose collider reaches that far from the point it is put at.
constexpr float kReach = 0.5f;
}  // namespace

void Portal::Describe(engine::Fields<Portal>& f) {
    f(KESTRO_FIELD(Portal, positionToReapear))(KESTRO_FIELD(Portal, tagsThatUsePortal));
    f(KESTRO_FIELD(Portal, keepPositionX))(KESTRO_FIELD(Portal, keepPositionY));
}

bool Portal::IsArrival(const engine::GameObject& traveller) const {
    return std::any_of(arrivals_.begin(), arrivals_.end(),
                       [&](const auto& a) { return a.get() == &traveller; });
}

void Portal::onTriggerEnter(const engine::Collision& other) {
    if (std::find(tagsThatUsePortal.begin(), tagsThatUsePortal.end(), other.tag()) == tagsThatUsePortal.end())
        return;
    engine::GameObject* traveller = Movers::CarrierOf(other);
    if (!traveller || IsArrival(*traveller)) return;
    Send(*traveller);
}

void Portal::onTriggerExit(const engine::Collision& other) {
    engine::GameObject* traveller = Movers::CarrierOf(other);
    std::erase_if(arrivals_, [traveller](const auto& a) { return !a || a.get() == traveller; });
}

void Portal::Send(engine::GameObject& traveller) {
    engine::GameObject* destination = positionToReapear.get();
    if (!destination) return;
    const engine::Vec3 own = traveller.transform().position();
    const engine::Vec3 to = destination->transform().position();
    const engine::Vec3 arrival{keepPositionX ? own.x : to.x, keepPositionY ? own.y : to.y, own.z};
    traveller.transform().setPosition(arrival);
    TellPortalsAt(arrival.xy(), traveller);
}

// Only at a crossing, never in a frame of its own: the search may allocate.
void Portal::TellPortalsAt(engine::Vec2 point, engine::GameObject& traveller) {
    for (engine::Collider2D* area : engine::Physics2D::OverlapCircleAll(point, kReach)) {
        if (!area->isTrigger()) continue;
        Portal* partner = area->gameObject().GetComponent<Portal>();
        if (partner && partner != this && !partner->IsArrival(traveller))
            partner->arrivals_.push_back(traveller.ref());
    }
}
