/*
 * Schedules the removal of its own object, secondsToLive after it starts.
 */
#include "weapons/EffectLifetime.h"

#include "engine/Engine.h"

KESTRO_REGISTER(EffectLifetime)

void EffectLifetime::onStart() { engine::Engine::Current().Destroy(&gameObject(), secondsToLive); }
