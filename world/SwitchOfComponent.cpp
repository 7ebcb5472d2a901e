/*
 * Runs one configured action on one configured target after a delay. Three engine callbacks can
 * start it, but activatorOfAction lets just one of them through. A collision must also pass the
 * tag filter; then a routine waits, and ActivateAction hands the work to Switch or DestroyTarget.
 * typeOfComponent decides which reference field is read, so a field that doesn't match it has no
 * effect.
 */
#include "world/SwitchOfComponent.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/SpriteRenderer.h"

KESTRO_REGISTER(SwitchOfComponent)

void SwitchOfComponent::Describe(engine::Fields<SwitchOfComponent>& f) {
    // collidedOject is left out of the described fields because Triggered fills it at run time.
    f(KESTRO_FIELD(SwitchOfComponent, actionToDo))(KESTRO_FIELD(SwitchOfComponent, tagsThatActivate));
    f(KESTRO_FIELD(SwitchOfComponent, anyTag))(KESTRO_FIELD(SwitchOfComponent, activatorOfAction));
    f(KESTRO_FIELD(SwitchOfComponent, typeOfComponent))(
        KESTRO_FIELD(SwitchOfComponent, secondsToActivateAction));
    f(KESTRO_FIELD(SwitchOfComponent, behaviourComponent))(KESTRO_FIELD(SwitchOfComponent, component));
    f(KESTRO_FIELD(SwitchOfComponent, gameObjectComp))(KESTRO_FIELD(SwitchOfComponent, spriteRendererComp));
}

void SwitchOfComponent::onEnable() {
    // No collision is involved here, so the routine gets an empty reference, and with
    // ObjectThatCollides as the target Switch then changes nothing.
    if (activatorOfAction == ActivatorOfAction::WhenTheObjectStart) StartRoutine(WaitForActionActivation({}));
}

void SwitchOfComponent::onTriggerEnter(const engine::Collision& other) {
    if (activatorOfAction == ActivatorOfAction::TriggerEnter) Triggered(other);
}

void SwitchOfComponent::onContactBegin(const engine::Collision& other) {
    if (activatorOfAction == ActivatorOfAction::ContactBegin) Triggered(other);
}

void SwitchOfComponent::Triggered(const engine::Collision& other) {
    // anyTag skips the search. Without it an empty tag list matches nothing, so no collision
    // starts the action.
    const bool listed = anyTag || std::find(tagsThatActivate.begin(), tagsThatActivate.end(), other.tag()) !=
                                      tagsThatActivate.end();
    if (!listed || !other.gameObject) return;
    collidedOject = other.gameObject->ref();
    // The routine takes its own copy of the reference, since the next trigger overwrites the
    // field. With a 2 s delay, A entering at 0 s and B at 1 s, A is acted on at 2 s and B at 3 s.
    StartRoutine(WaitForActionActivation(collidedOject));
}

// Each trigger waits on its own, and acts on the object that started it.
engine::Routine SwitchOfComponent::WaitForActionActivation(engine::Ref<engine::GameObject> collided) {
    co_await engine::WaitSeconds{secondsToActivateAction};
    // The reference is resolved after the wait; a raw pointer taken before it could outlive its
    // object.
    ActivateAction(collided.get());
}

void SwitchOfComponent::ActivateAction(engine::GameObject* collided) {
    // Destroy leaves here first, so Switch has only two outcomes: Enable turns the target on, and
    // any other value turns it off.
    if (actionToDo == ActionsForComponentEnum::Destroy) return DestroyTarget(collided);
    Switch(actionToDo == ActionsForComponentEnum::Enable, collided);
}

// A target that is gone (destroyed since, or never set) is skipped.
void SwitchOfComponent::Switch(bool enable, engine::GameObject* collided) {
    switch (typeOfComponent) {
        // Both kinds share behaviourComponent, as setEnabled is called through the component base
        // type.
        case TypeOfComponentEnum::Script:
        case TypeOfComponentEnum::Collider:
            if (engine::Component* c = behaviourComponent.get()) c->setEnabled(enable);
            break;
        case TypeOfComponentEnum::SpriteDrawer:
            if (engine::SpriteRenderer* s = spriteRendererComp.get()) s->setEnabled(enable);
            break;
        case TypeOfComponentEnum::OtherObject:
            if (engine::GameObject* o = gameObjectComp.get()) o->SetActive(enable);
            break;
        case TypeOfComponentEnum::ThisObject:
            gameObject().SetActive(enable);
            break;
        case TypeOfComponentEnum::ObjectThatCollides:
            if (collided) collided->SetActive(enable);
            break;
        // This kind can only be destroyed, so both directions log a warning and leave the target
        // as it is.
        case TypeOfComponentEnum::otherComponentType:
            engine::Log::Warning(
                enable ? "You cannot disable or enable the component attached in the SwitchOfComponent. "
                         "You can destroy it but not disable it or enable it."
                       : "You can't disable or enable the component attached in the SwitchOfComponent. "
                         "You can destroy it but not disable it or enable it.");
            break;
    }
}

// Picks the target by the same typeOfComponent as Switch, with one more working case:
// otherComponentType, which reads `component` instead of behaviourComponent.
void SwitchOfComponent::DestroyTarget(engine::GameObject* collided) {
    engine::Engine& engine = gameObject().engine();
    switch (typeOfComponent) {
        case TypeOfComponentEnum::Script:
        case TypeOfComponentEnum::Collider:
            if (engine::Component* c = behaviourComponent.get()) engine.DestroyComponent(c);
            break;
        case TypeOfComponentEnum::SpriteDrawer:
            if (engine::SpriteRenderer* s = spriteRendererComp.get()) engine.DestroyComponent(s);
            break;
        case TypeOfComponentEnum::OtherObject:
            engine.Destroy(gameObjectComp.get());
            break;
        case TypeOfComponentEnum::ThisObject:
            engine.Destroy(&gameObject());
            break;
        case TypeOfComponentEnum::otherComponentType:
            if (engine::Component* c = component.get()) engine.DestroyComponent(c);
            break;
        case TypeOfComponentEnum::ObjectThatCollides:
            engine.Destroy(collided);
            break;
    }
}
