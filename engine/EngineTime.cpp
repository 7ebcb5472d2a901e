// Game time as the running engine keeps it.
#include "engine/Engine.h"

namespace engine {

// Reads and sets the clock in the running engine's TimeState. During a physics step deltaTime
// answers with the fixed step, so the same movement code serves step and update hooks.
float Time::deltaTime() {
    const TimeState& t = Engine::Current().time();
    return t.inPhysicsStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Engine::Current().time().fixedDeltaTime; }
float Time::timeScale() { return Engine::Current().time().timeScale; }
double Time::time() { return Engine::Current().time().time; }
uint64_t Time::frameCount() { return Engine::Current().time().frameCount; }
void Time::setTimeScale(float scale) {
    // Written as a negated comparison so that NaN, which compares false with everything, is caught
    // too.
    if (!(scale >= 0)) Violation("time scale " + std::to_string(scale) + " is below 0");
    Engine::Current().time().timeScale = scale;
}
void Time::setFixedDeltaTime(float step) {
    if (!(step > 0)) Violation("physics step " + std::to_string(step) + " is not above 0");
    Engine::Current().time().fixedDeltaTime = step;
}

// Answers 0 when no engine exists, unlike Time::time(), which goes through Engine::Current().
double GameTimeNow() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->time().time : 0;
}
double RealTimeNow() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->time().unscaledTime : 0;
}

}  // namespace engine
