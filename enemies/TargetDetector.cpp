#include "enemies/TargetDetector.h"

#include <algorithm>

#include "player/Player.h"
#include "player/PlayerStates.h"
#include "world/DismountOfPlayer.h"

using State = KestroEnumerations::PlayerStatesEnum;

KESTRO_REGISTER(TargetDetector)

namespace {
// Room for the targets a zone usually holds at once, so entering never allocates in play.
constexpr size_t kReservedTargets = 8;

float DistanceSquared(const engine::GameObject& a, engine::Vec2 b) {
    const engine::Vec2 d = a.transform().position().xy() - b;
    return d.x * d.x + d.y * d.y;
}
}  // namespace

void TargetDetector::Describe(engine::Fields<TargetDetector>& f) {
    f(KESTRO_FIELD(TargetDetector, tagsOfTargets));
}

void TargetDetector::onCreate() {
    wantToDetectPlayer = IsTargetTag("Player");
    objectsInTrigger.reserve(kReservedTargets);
}

bool TargetDetector::IsTargetTag(const std::string& tag) const {
    return std::find(tagsOfTargets.begin(), tagsOfTargets.end(), tag) != tagsOfTargets.end();
}

engine::GameObject* TargetDetector::RiderOf(const engine::Collision& other) const {
    if (!wantToDetectPlayer || other.tag() != "Mount") return nullptr;
    if (!PlayerStates::HasEntry(State::PlayerIsRidingAMount) ||
        !PlayerStates::GetPlayerStateValue(State::PlayerIsRidingAMount))
        return nullptr;
    engine::GameObject* mount = other.gameObject;
    if (!mount || mount != DismountOfPlayer::currentMount.get()) return nullptr;
    // The rider sits under the seat, so it is looked for among all the mount's descendants.
    Player* rider = mount->GetComponentInChildren<Player>();
    return rider ? &rider->gameObject() : nullptr;
}

void TargetDetector::Add(engine::GameObject& object) {
    for (const auto& entry : objectsInTrigger)
        if (entry.get() == &object) return;
    objectsInTrigger.push_back(object.ref());
}

void TargetDetector::Remove(const engine::GameObject& object) {
    for (auto it = objectsInTrigger.begin(); it != objectsInTrigger.end(); ++it) {
        if (it->get() != &object) continue;
        objectsInTrigger.erase(it);
        return;
    }
}

void TargetDetector::onTriggerEnter(const engine::Collision& other) {
    if (other.gameObject && IsTargetTag(other.tag())) Add(*other.gameObject);
    if (engine::GameObject* rider = RiderOf(other)) Add(*rider);
}

// A player who mounts inside the zone switches off the colliders that were seen and the
// mount never enters again; its stay brings the rider back.
void TargetDetector::onTriggerStay(const engine::Collision& other) {
    if (engine::GameObject* rider = RiderOf(other)) Add(*rider);
}

void TargetDetector::onTriggerExit(const engine::Collision& other) {
    if (other.gameObject && IsTargetTag(other.tag())) Remove(*other.gameObject);
    if (engine::GameObject* rider = RiderOf(other)) Remove(*rider);
}

void TargetDetector::onAfterFrame() {
    if (RemoveVanished()) return;
    PickNearest();
}

// One walk from front to back; an entry that slides into a removed one's place waits for the
// next frame, and while one is left the pick waits too.
bool TargetDetector::RemoveVanished() {
    for (size_t i = 0; i < objectsInTrigger.size(); ++i)
        if (!objectsInTrigger[i]) objectsInTrigger.erase(objectsInTrigger.begin() + static_cast<long>(i));
    for (const auto& entry : objectsInTrigger)
        if (!entry) return true;
    return false;
}

// Each entry is compared with the one before it in the list, not with the best so far.
void TargetDetector::PickNearest() {
    if (objectsInTrigger.empty()) {
        locatedTarget.reset();
        return;
    }
    locatedTarget = objectsInTrigger.front();
    const engine::Vec2 here = transform().position().xy();
    float previous = DistanceSquared(*objectsInTrigger.front().get(), here);
    for (size_t i = 1; i < objectsInTrigger.size(); ++i) {
        const float distance = DistanceSquared(*objectsInTrigger[i].get(), here);
        if (distance < previous) locatedTarget = objectsInTrigger[i];
        previous = distance;
    }
}
