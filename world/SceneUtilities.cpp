/*
 * Four independent scene helpers that share no state. One pairs up colliders to be ignored when it
 * is enabled, and one recolours sprites, either at once or through a flag that its frame update
 * works off. One compares the device platform with a list at creation and then destroys, hides or
 * shows its target. The last moves its object to the end of its siblings on each enabling.
 */
#include "world/SceneUtilities.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "world/Movers.h"

KESTRO_REGISTER(IgnoreCollisions)
KESTRO_REGISTER(ColorChangerOfSprites)
KESTRO_REGISTER(ShowObjectDependingOnPlatform)
KESTRO_REGISTER(BringToFront)

// ---------------------------------------------------------------- IgnoreCollisions

void IgnoreCollisions::Describe(engine::Fields<IgnoreCollisions>& f) {
    f(KESTRO_FIELD(IgnoreCollisions, ignoreTriggersToo))(KESTRO_FIELD(IgnoreCollisions, ignoreTag));
    f(KESTRO_FIELD(IgnoreCollisions, tagsToIgnore))(KESTRO_FIELD(IgnoreCollisions, ignoreLayer));
    f(KESTRO_FIELD(IgnoreCollisions, layersToIgnore));
}

// Each list counts only while its own switch is on, and a match in either is enough. With both
// switches off nothing is listed, whatever the lists hold.
bool IgnoreCollisions::Listed(const engine::GameObject& other) const {
    const bool byLayer = ignoreLayer && std::find(layersToIgnore.begin(), layersToIgnore.end(),
                                                  other.layer()) != layersToIgnore.end();
    const bool byTag =
        ignoreTag && std::find(tagsToIgnore.begin(), tagsToIgnore.end(), other.tag()) != tagsToIgnore.end();
    return byLayer || byTag;
}

// Pairs each collider of the other object with each one here: two there and three here make six
// pairs to look at.
void IgnoreCollisions::IgnoreAll(const engine::GameObject& other) const {
    for (engine::Collider2D* theirs : other.GetComponents<engine::Collider2D>())
        for (engine::Collider2D* mine : gameObject().GetComponents<engine::Collider2D>()) {
            // One trigger in the pair is enough to leave it alone, so trigger areas keep noticing
            // each other's objects unless ignoreTriggersToo is set.
            if (!ignoreTriggersToo && (theirs->isTrigger() || mine->isTrigger())) continue;
            engine::Physics2D::IgnoreCollision(mine, theirs);
        }
}

// Once, when enabled: objects made later are not affected.
void IgnoreCollisions::onEnable() {
    for (engine::GameObject* other : gameObject().engine().objects()) {
        // Objects inactive at this moment are passed over, and this object must not be paired with
        // itself.
        if (other == &gameObject() || !other->inPlay() || !other->activeInHierarchy()) continue;
        if (!other->GetComponent<engine::Collider2D>() || !Listed(*other)) continue;
        IgnoreAll(*other);
    }
}

// ---------------------------------------------------------------- ColorChangerOfSprites

void ColorChangerOfSprites::Describe(engine::Fields<ColorChangerOfSprites>& f) {
    f(KESTRO_FIELD(ColorChangerOfSprites, activatorOfAction))(KESTRO_FIELD(ColorChangerOfSprites, newColor));
    f(KESTRO_FIELD(ColorChangerOfSprites, spritesToChange))(KESTRO_FIELD(ColorChangerOfSprites, lerpColor));
    f(KESTRO_FIELD(ColorChangerOfSprites, velocityToChangeColor))(
        KESTRO_FIELD(ColorChangerOfSprites, startToLerp));
}

// In gradual mode this only raises the flag and onUpdate does the tinting; otherwise the sprites
// take the colour here, and references to sprites that are gone are skipped.
void ColorChangerOfSprites::ColorChange() {
    if (lerpColor) {
        startToLerp = true;
        return;
    }
    for (const auto& sprite : spritesToChange)
        if (engine::SpriteRenderer* s = sprite.get()) s->color = newColor;
}

void ColorChangerOfSprites::onStart() {
    if (activatorOfAction == ActivatorOfAction::WhenTheObjectStart) ColorChange();
}

void ColorChangerOfSprites::onTriggerEnter(const engine::Collision& other) {
    if (activatorOfAction == ActivatorOfAction::TriggerEnter && other.tag() == "Player") ColorChange();
}

void ColorChangerOfSprites::onContactBegin(const engine::Collision& other) {
    if (activatorOfAction == ActivatorOfAction::ContactBegin && other.tag() == "Player") ColorChange();
}

void ColorChangerOfSprites::onUpdate() {
    if (!startToLerp) return;
    // The step is a share of what remains, so the change slows as it nears the target. At velocity
    // 2 and a frame of 0.02 s, k is 0.04: a red of 0 heading for 1 becomes 0.04, then 0.0784. The
    // clamp keeps a long frame from overshooting the new colour.
    const float k = engine::Clamp01(engine::Time::deltaTime() * velocityToChangeColor);
    bool lastReached = true;  // an empty list has nothing left to change
    for (const auto& sprite : spritesToChange) {
        engine::SpriteRenderer* s = sprite.get();
        if (!s) continue;
        engine::Color& c = s->color;
        c = {c.r + (newColor.r - c.r) * k, c.g + (newColor.g - c.g) * k, c.b + (newColor.b - c.b) * k,
             c.a + (newColor.a - c.a) * k};
        const float dr = c.r - newColor.r, dg = c.g - newColor.g, db = c.b - newColor.b,
                    da = c.a - newColor.a;
        // Compares the squared distance over the four channels, which saves a root: 1e-10 stands
        // for a distance of 0.00001. An exact comparison might never hold, since each step covers
        // only part of the way.
        lastReached = dr * dr + dg * dg + db * db + da * da < 1e-10f;
    }
    if (lastReached) startToLerp = false;
}

// ---------------------------------------------------------------- ShowObjectDependingOnPlatform

void ShowObjectDependingOnPlatform::Describe(engine::Fields<ShowObjectDependingOnPlatform>& f) {
    f(KESTRO_FIELD(ShowObjectDependingOnPlatform, gameObjectTarget))(
        KESTRO_FIELD(ShowObjectDependingOnPlatform, platformToShow));
    f(KESTRO_FIELD(ShowObjectDependingOnPlatform, condition))(
        KESTRO_FIELD(ShowObjectDependingOnPlatform, whatToDo));
}

void ShowObjectDependingOnPlatform::onCreate() {
    const engine::RuntimePlatform device = engine::Platform::Identifier();
    const bool listed =
        std::find(platformToShow.begin(), platformToShow.end(), device) != platformToShow.end();
    // Acts when the two truths agree: listed with IfIsInTheList, or not listed with
    // IfIsNotInTheList. An empty list therefore means no platform for the first condition and
    // every platform for the second.
    if (listed != (condition == Condition::IfIsInTheList)) return;
    engine::GameObject* target = gameObjectTarget.get();
    if (!target) return;
    switch (whatToDo) {
        case WhatToDo::Destroy:
            gameObject().engine().Destroy(target);
            break;
        case WhatToDo::Disable:
            target->SetActive(false);
            break;
        case WhatToDo::Enable:
            target->SetActive(true);
            break;
    }
}

// ---------------------------------------------------------------- BringToFront

void BringToFront::onEnable() {
    // The object is itself among the children, so the last index is the count less one: 3 of 4
    // siblings. Without a parent the order is left as it is.
    if (engine::GameObject* parent = gameObject().parent())
        gameObject().SetSiblingIndex(static_cast<int>(parent->children().size()) - 1);
}
