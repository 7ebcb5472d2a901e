/*
 * Registers the scripted video provider as a component type of the engine.
 */
#include "tests/menus/ScriptedRewardedVideo.h"

KESTRO_REGISTER(ScriptedRewardedVideo)
