#include "world/MovingPlatform.h"

#include <algorithm>

#include "world/Movers.h"

KESTRO_REGISTER(MovingPlatform)

void MovingPlatform::Describe(engine::Fields<MovingPlatform>& f) {
    f(KESTRO_FIELD(MovingPlatform, keepOriginalRotations));
}

engine::Quat* MovingPlatform::StoredRotation(const engine::GameObject& passenger) {
    for (auto& [object, rotation] : originalRotationsOfObjects)
        if (object.get() == &passenger) return &rotation;
    return nullptr;
}

// Room for a few riders at once (the player, a mount, a crate), so boarding allocates nothing.
void MovingPlatform::onPrepare() {
    constexpr size_t kRiders = 4;
    gameObject().ReserveChildren(gameObject().children().size() + kRiders);
    originalRotationsOfObjects.reserve(kRiders);
}

// The object carrying the body is parented: a collider on a child would leave its body behind.
void MovingPlatform::onContactBegin(const engine::Collision& other) {
    engine::GameObject* passenger = Movers::CarrierOf(other);
    if (!passenger) return;
    passenger->SetParent(&gameObject(), true);
    if (StoredRotation(*passenger)) return;
    std::erase_if(originalRotationsOfObjects, [](const auto& entry) { return !entry.first; });
    originalRotationsOfObjects.emplace_back(passenger->ref(), passenger->transform().rotation());
}

void MovingPlatform::onContactStay(const engine::Collision& other) {
    if (!keepOriginalRotations) return;
    engine::GameObject* passenger = Movers::CarrierOf(other);
    if (!passenger) return;
    if (const engine::Quat* rotation = StoredRotation(*passenger))
        passenger->transform().setRotation(*rotation);
}

// Only a passenger this platform still holds is let go: one that walked onto another platform,
// or mounted, belongs to that one now.
void MovingPlatform::onContactEnd(const engine::Collision& other) {
    engine::GameObject* passenger = Movers::CarrierOf(other);
    if (!passenger) return;
    if (passenger->parent() == &gameObject()) passenger->SetParent(nullptr, true);
    if (const engine::Quat* rotation = StoredRotation(*passenger)) {
        passenger->transform().setRotation(*rotation);
        std::erase_if(originalRotationsOfObjects,
                      [passenger](const auto& entry) { return entry.first.get() == passenger; });
    }
}
