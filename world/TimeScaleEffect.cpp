/*
 * Changes the game speed when the player enters and restores it when the player leaves or the
 * component is disabled, with applied_ marking a change not yet undone.
 */
#include "world/TimeScaleEffect.h"

#include "engine/TimeControl.h"
#include "world/Movers.h"

KESTRO_REGISTER(TimeScaleEffect)

void TimeScaleEffect::Describe(engine::Fields<TimeScaleEffect>& f) {
    f(KESTRO_FIELD(TimeScaleEffect, newTimeVelocity));
}

void TimeScaleEffect::onTriggerEnter(const engine::Collision& other) {
    if (!Movers::IsThePlayer(other)) return;
    engine::TimeControl::SetSpeed(newTimeVelocity);
    applied_ = true;
}

void TimeScaleEffect::onTriggerExit(const engine::Collision& other) {
    if (Movers::IsThePlayer(other)) Restore();
}

void TimeScaleEffect::onDisable() {
    // Without this check, disabling an area nobody is in could undo a speed set elsewhere.
    if (applied_) Restore();
}

void TimeScaleEffect::Restore() {
    applied_ = false;
    engine::TimeControl::RestoreSpeed();
}
