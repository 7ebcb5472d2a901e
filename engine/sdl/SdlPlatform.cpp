/*
 * Hands addresses to SDL to open, logging a failure, and copies SDL's save folder path into a
 * std::string before freeing SDL's own buffer.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/Log.h"

namespace engine {

bool SdlPlatform::OpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error(std::string("SDL_OpenURL: ") + SDL_GetError());
    return false;
}

std::string SdlPrefPath() {
    char* path = SDL_GetPrefPath("Kestro", "Kestro");
    if (!path) return "";
    std::string out(path);
    SDL_free(path);
    return out;
}

}  // namespace engine
