/*
 * Pulls caught objects to this component's position and destroys them on arrival. onTriggerStay
 * catches objects while the shared flag of PlayerPowers is on; onUpdate moves the caught ones
 * without asking for that flag. objsToAttract keeps the order and caughtSlots_ answers whether an
 * object is already listed, so Catch and Forget have to change both together.
 */
#include "powers/ObjectMangnetPower.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "player/Player.h"
#include "powers/PlayerPowers.h"

KESTRO_REGISTER(ObjectMangnetPower)

void ObjectMangnetPower::onStart() {
    const PlayerPowers* powers = Player::playerPowers.get();
    // Without a player the speed stays 0, and anything caught would not move.
    if (!powers) return;
    if (tagsToAtract.empty()) tagsToAtract = powers->tagsToAttract;
    velocity = powers->velocityToAttract;
}

bool ObjectMangnetPower::Attracts(const engine::GameObject& object) const {
    return std::find(tagsToAtract.begin(), tagsToAtract.end(), object.tag()) != tagsToAtract.end();
}

bool ObjectMangnetPower::Caught(const engine::GameObject& object) const {
    const uint32_t slot = object.slotIndex();
    // Comparing generations keeps a reused slot apart from its former object: generation 4 left
    // the mark 5, while a successor of generation 5 looks for 6.
    return slot < caughtSlots_.size() && caughtSlots_[slot] == engine::SlotTable::GenerationOf(slot) + 1;
}

void ObjectMangnetPower::Catch(engine::GameObject& object) {
    const engine::Ref<engine::GameObject> caught = object.ref();
    const uint32_t slot = caught.slotIndex();
    // Growth at least doubles the table: slot 8 with 8 entries gives max(9, 16) = 16, and the new
    // entries are 0, meaning not caught.
    if (slot >= caughtSlots_.size())
        caughtSlots_.resize(std::max<size_t>(slot + 1, caughtSlots_.size() * 2), 0);
    caughtSlots_[slot] = caught.generation() + 1;
    objsToAttract.push_back(caught);
}

void ObjectMangnetPower::Forget(size_t index) {
    const engine::Ref<engine::GameObject>& entry = objsToAttract[index];
    // The slot of a destroyed entry may serve a newer caught object already: leave its mark.
    if (entry.slotIndex() < caughtSlots_.size() && caughtSlots_[entry.slotIndex()] == entry.generation() + 1)
        caughtSlots_[entry.slotIndex()] = 0;
    objsToAttract.erase(objsToAttract.begin() + static_cast<std::ptrdiff_t>(index));
}

void ObjectMangnetPower::onTriggerStay(const engine::Collision& other) {
    if (!PlayerPowers::objectMangetActivated || !other.gameObject) return;
    engine::GameObject& object = *other.gameObject;
    if (!Attracts(object) || Caught(object)) return;
    Catch(object);
}

void ObjectMangnetPower::onUpdate() {
    const engine::Vec3 centre = transform().position();
    const float step = engine::Time::deltaTime() * velocity;
    engine::Engine& engine = gameObject().engine();
    // An entry taken off the list leaves its place to the next one, which waits for the next frame.
    for (size_t i = 0; i < objsToAttract.size(); ++i) {
        engine::GameObject* object = objsToAttract[i].get();
        // The entry of an object destroyed elsewhere reads null but still carries its slot and
        // generation, which Forget needs to clear the mark.
        if (!object) {
            Forget(i);
            continue;
        }
        engine::Transform& t = object->transform();
        t.setPosition(engine::MoveTowards(t.position(), centre, step));
        if ((centre - t.position()).length() < kArrivalDistance) {
            engine.Destroy(object);
            Forget(i);
        }
    }
}
