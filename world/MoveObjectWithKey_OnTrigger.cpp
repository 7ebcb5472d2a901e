/*
 * Carries an object between its starting place and a marker object when a control is pressed
 * inside a trigger area. The trigger callbacks only set canPressKey; onUpdate reads the control,
 * lets Pressed choose the direction, then steps the object until it arrives. Leaving the area
 * stops new presses but not a movement under way.
 */
#include "world/MoveObjectWithKey_OnTrigger.h"

#include "engine/Time.h"
#include "player/InputControls.h"
#include "world/Movers.h"

KESTRO_REGISTER(MoveObjectWithKey_OnTrigger)

namespace {
constexpr float kThere = 0.05f;  // world units (in x and y) from the destination at which it stops
}

void MoveObjectWithKey_OnTrigger::Describe(engine::Fields<MoveObjectWithKey_OnTrigger>& f) {
    f(KESTRO_FIELD(MoveObjectWithKey_OnTrigger, inputControl))(
        KESTRO_FIELD(MoveObjectWithKey_OnTrigger, velocityToMove));
    f(KESTRO_FIELD(MoveObjectWithKey_OnTrigger, newPosition))(
        KESTRO_FIELD(MoveObjectWithKey_OnTrigger, objectToMove));
    f(KESTRO_FIELD(MoveObjectWithKey_OnTrigger, canReturnToPos1))(
        KESTRO_FIELD(MoveObjectWithKey_OnTrigger, startMovement));
    f(KESTRO_FIELD(MoveObjectWithKey_OnTrigger, goingToPos1))(
        KESTRO_FIELD(MoveObjectWithKey_OnTrigger, goingToPos2));
    f(KESTRO_FIELD(MoveObjectWithKey_OnTrigger, canPressKey));
}

void MoveObjectWithKey_OnTrigger::onStart() {
    if (objectToMove) position1 = objectToMove->transform().position();
}

void MoveObjectWithKey_OnTrigger::onTriggerEnter(const engine::Collision& other) {
    if (Movers::IsThePlayer(other)) canPressKey = true;
}

void MoveObjectWithKey_OnTrigger::onTriggerExit(const engine::Collision& other) {
    if (Movers::IsThePlayer(other)) canPressKey = false;
}

void MoveObjectWithKey_OnTrigger::onUpdate() {
    if (canPressKey && InputControls::GetControlDown(inputControl)) Pressed();
    if (startMovement) Move();
}

// The first press always heads for the far position; with a return, each press turns it round.
void MoveObjectWithKey_OnTrigger::Pressed() {
    startMovement = true;
    // By default goingToPos2 starts out true, which is why the first press with a return flips to
    // newPosition. The flags change without waiting for arrival, so a press midway reverses the
    // object at once.
    if (!canReturnToPos1) {
        goingToPos1 = true;
        goingToPos2 = false;
    } else if (goingToPos1) {
        goingToPos1 = false;
        goingToPos2 = true;
    } else if (goingToPos2) {
        goingToPos2 = false;
        goingToPos1 = true;
    }
}

void MoveObjectWithKey_OnTrigger::Move() {
    if (!objectToMove || (goingToPos1 && !newPosition)) return;
    if (!goingToPos1 && !goingToPos2) return;
    // The marker's position is read again on each step, so a moving marker is followed, while
    // position1 stays as recorded at start.
    const engine::Vec3 destination = goingToPos1 ? newPosition->transform().position() : position1;
    engine::Transform& moved = objectToMove->transform();
    moved.setPosition(
        engine::MoveTowards(moved.position(), destination, engine::Time::deltaTime() * velocityToMove));
    // Only x and y decide arrival, so a remaining difference in z does not keep the object moving.
    if ((moved.position().xy() - destination.xy()).length() < kThere) startMovement = false;
}
