/*
 * Spawns copies of a template from an input control. onUpdate makes one on the press, makes more
 * at an interval during the hold if that is switched on, and passes the release to Released. The
 * area variants open and close onUpdate through isInCollider, and Leave calls Released itself
 * because a release outside the area is not heard.
 */
#include "world/InstantiateWithKey.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "player/InputControls.h"

KESTRO_REGISTER(InstantiateWithKey)
KESTRO_REGISTER(InstantiateWithKey_OnCollision)
KESTRO_REGISTER(InstantiateWithKey_OnTrigger)

void InstantiateWithKeyBase::InstantiateObject() {
    engine::Vec3 position = transform().position();
    engine::Quat rotation = transform().rotation();
    if (engine::GameObject* at = positionToInstantiate.get()) {
        position = at->transform().position();
        rotation = at->transform().rotation();
    }
    engine::GameObject* copy = gameObject().engine().Instantiate(gameObjectToInstantiate, position, rotation);
    if (copy) lastInstantiatedObject = copy->ref();
}

void InstantiateWithKeyBase::onUpdate() {
    if (!Listening()) return;
    if (InputControls::GetControlDown(inputControl)) {
        InstantiateObject();
        if (instantiateWhilePress) startTimer = true;
    }
    if (InputControls::GetControlUp(inputControl)) Released();
    if (instantiateWhilePress && startTimer) {
        timer += engine::Time::deltaTime();
        // With an interval of 0.5 s, steps of 0.2 s and the timer at 0, the copy comes on the
        // third update, at 0.6; the extra 0.1 is dropped.
        if (timer >= timeToReinstantiate) {
            InstantiateObject();
            timer = 0;
        }
    }
}

void InstantiateWithKeyBase::Released() {
    if (instantiateWhilePress) startTimer = false;
    // Only the newest copy goes; earlier ones from the same hold stay.
    if (destroyObjectWhenKeyIsRaised)
        if (engine::GameObject* last = lastInstantiatedObject.get()) gameObject().engine().Destroy(last);
}

void InstantiateWithKeyInArea::Enter(const engine::Collision& other) {
    if (other.tag() == tagThatActivates) isInCollider = true;
}

// Walking away counts as letting go: the copies stop coming even if the control stays held.
void InstantiateWithKeyInArea::Leave(const engine::Collision& other) {
    if (other.tag() != tagThatActivates || !isInCollider) return;
    isInCollider = false;
    // Without this check, just walking out would destroy the newest copy though nothing was held.
    if (startTimer || InputControls::GetControl(inputControl)) Released();
}
