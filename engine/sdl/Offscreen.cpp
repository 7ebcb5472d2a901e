/*
 * Renders the current scene into a memory surface through a temporary software renderer, and can
 * save that surface as a PNG. The surface version does the drawing; the PNG version calls it,
 * writes the result and frees it. The size held by Screen is shared state, changed while the
 * picture is built and drawn, then put back.
 */
#include "engine/sdl/Offscreen.h"

#include <SDL_image.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlDrawer.h"

namespace engine {

SDL_Surface* RenderSceneToSurface(Engine& engine, int width, int height) {
    (void)engine;  // the drawers of the running engine are the ones listed
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("offscreen picture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("offscreen renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    const int oldWidth = Screen::width(), oldHeight = Screen::height();
    Screen::SetSize(width, height);  // the user interface lays out for this picture
    {
        // The scope ends the drawer before SDL_DestroyRenderer below, because its destructor frees
        // textures that belong to this renderer.
        SdlDrawer drawer(renderer);
        DrawListBuilder builder;
        DrawList list;
        builder.Build(width, height, list);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        drawer.Draw(list);
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    // The early returns come before the size is changed, so this one restore is enough.
    Screen::SetSize(oldWidth, oldHeight);
    return surface;
}

bool RenderSceneToPng(Engine& engine, const std::string& file, int width, int height) {
    SDL_Surface* surface = RenderSceneToSurface(engine, width, height);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) Log::Error("screenshot " + file + " could not be written: " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
