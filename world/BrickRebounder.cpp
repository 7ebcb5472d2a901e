/*
 * Bumps an object out along one axis and brings it back, driven by the physics step. A contact
 * records the start position, raises startMovement and switches the area off; each step then moves
 * the object out until the distance is covered, and back until it is home, where the flags clear
 * and the area comes on again.
 */
#include "world/BrickRebounder.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "world/Movers.h"

KESTRO_REGISTER(BrickRebounder)

namespace {
constexpr float kHome = 0.05f;  // world units from the start at which the brick is back
}

void BrickRebounder::Describe(engine::Fields<BrickRebounder>& f) {
    f(KESTRO_FIELD(BrickRebounder, objectToMove))(KESTRO_FIELD(BrickRebounder, quantityToMove));
    f(KESTRO_FIELD(BrickRebounder, axisToMove))(KESTRO_FIELD(BrickRebounder, velocityToMove));
}

engine::Collider2D* BrickRebounder::Area() const {
    engine::Collider2D* first = nullptr;
    // Disabled colliders are not skipped, because MoveBack must find the same area that
    // onTriggerEnter switched off.
    for (const auto& component : gameObject().components()) {
        engine::Collider2D* c = component->destroyed() ? nullptr : component->as<engine::Collider2D>();
        if (!c) continue;
        if (c->isTrigger()) return c;
        if (!first) first = c;
    }
    return first;
}

void BrickRebounder::onTriggerEnter(const engine::Collision& other) {
    // A second contact during a bump would otherwise record a halfway position as the start.
    if (!Movers::IsPlayerOrMount(other) || startMovement) return;
    startMovement = true;
    originalPos = objectToMove->transform().position();
    if (engine::Collider2D* area = Area()) area->setEnabled(false);
}

void BrickRebounder::onPhysicsStep() {
    if (!startMovement) return;
    const engine::Vec3 position = objectToMove->transform().position();
    const bool alongX = axisToMove == AxisToMove::X;
    const float coordinate = alongX ? position.x : position.y;
    const float end = (alongX ? originalPos.x : originalPos.y) + quantityToMove;
    // Once the brick is on its way back its coordinate is below end again, so isGoingToDown is
    // what keeps it from turning outward.
    if (coordinate < end && !isGoingToDown)
        MoveOut(position);
    else
        MoveBack(position);
}

// A fixed step per physics step, as the bump was tuned.
void BrickRebounder::MoveOut(engine::Vec3 position) {
    // The last step is not cut short: with velocityToMove 5 the step is 0.5, and a quantityToMove
    // of 1.2 is passed at 1.5.
    const float step = velocityToMove * 0.1f;
    if (axisToMove == AxisToMove::X)
        position.x += step;
    else
        position.y += step;
    objectToMove->transform().setPosition(position);
}

void BrickRebounder::MoveBack(engine::Vec3 position) {
    isGoingToDown = true;
    position = engine::MoveTowards(position, originalPos, engine::Time::deltaTime() * velocityToMove);
    if (std::fabs(position.x - originalPos.x) < kHome && std::fabs(position.y - originalPos.y) < kHome) {
        // Set to the exact start, so that leftovers do not add up over many bumps.
        position = originalPos;
        startMovement = false;
        isGoingToDown = false;
        if (engine::Collider2D* area = Area()) area->setEnabled(true);
    }
    objectToMove->transform().setPosition(position);
}
