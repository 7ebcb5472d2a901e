#pragma once
#include "engine/platform/Platform.h"

namespace engine {

/// Opens addresses with the desktop's own handler (SDL_OpenURL), never through a shell.
class SdlPlatform : public PlatformBackend {
  public:
    bool OpenURL(const std::string& url) override;
};

/// The per-user folder for saved data (SDL_GetPrefPath), created if needed; "" when unavailable.
std::string SdlPrefPath();

}  // namespace engine
