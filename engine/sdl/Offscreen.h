#pragma once
#include <SDL.h>

#include <string>

namespace engine {

class Engine;

/// Draws the running scene as it stands into a `width` x `height` picture with SDL's
/// software renderer (no display needed) and writes it as PNG. False, with an error, on failure.
bool RenderSceneToPng(Engine& engine, const std::string& file, int width, int height);
/// The same into an RGBA32 surface the caller owns (null on failure).
SDL_Surface* RenderSceneToSurface(Engine& engine, int width, int height);

}  // namespace engine
