/*
 * Keeps pause and speed as two separate values and has Apply write their combination into the
 * engine's TimeState after every change.
 */
#include "engine/TimeControl.h"

#include <cmath>

#include "engine/Engine.h"

namespace engine {

void TimeControl::SetSpeed(float scale) {
    speed_ = std::isfinite(scale) && scale > 0 ? scale : 0.f;
    Apply();
}

void TimeControl::RestoreSpeed() {
    speed_ = 1;
    Apply();
}

void TimeControl::Pause() {
    paused_ = true;
    Apply();
}

void TimeControl::Resume() {
    paused_ = false;
    Apply();
}

void TimeControl::Reset() {
    paused_ = false;
    speed_ = 1;
    Apply();
}

void TimeControl::Apply() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    TimeState& time = engine->time();
    const float normalStep = engine->project().fixedTimestep;
    time.timeScale = paused_ ? 0.f : speed_;
    // With a normal step of 0.02, speed 0.5 gives 0.01. At speed 0 the normal step stays, because
    // a physics step must be above 0.
    time.fixedDeltaTime = speed_ > 0 ? normalStep * speed_ : normalStep;
}

}  // namespace engine
