#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class SdlDrawer;

/// The game's window: resizable, showing the 1280 x 720 logical screen letterboxed, fed by
/// keyboard, mouse, fingers and game controllers, and drawn once per display refresh.
class SdlWindow : public RenderBackend {
  public:
    static constexpr int kLogicalWidth = 1280;
    static constexpr int kLogicalHeight = 720;

    SdlWindow();
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Opens the window; false (with an error) when there is no display.
    bool Open(const std::string& title);
    /// Runs frames until the window is closed or the game quits, then commits saved progress.
    void Run(Engine& engine);

    /// Feeds one SDL event to the game's input; false when it asks the window to close.
    bool HandleEvent(const SDL_Event& e);

    void Present(const DrawList& list) override;
    int width() const override { return kLogicalWidth; }
    int height() const override { return kLogicalHeight; }
    SDL_Window* window() const { return window_; }

  private:
    void pumpEvents(bool& running);
    void handleKey(const SDL_KeyboardEvent& e);
    void handleMouseButton(const SDL_MouseButtonEvent& e);
    void handleFinger(const SDL_TouchFingerEvent& e);
    void handleControllerDevice(const SDL_ControllerDeviceEvent& e);
    void handleControllerButton(const SDL_ControllerButtonEvent& e);
    int slotOf(SDL_JoystickID id) const;
    void waitForRefresh(Uint64 frameStart);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    SDL_GameController* controllers_[4] = {};
    SDL_JoystickID controllerIds_[4] = {-1, -1, -1, -1};
    int refreshRate_ = 60;
};

}  // namespace engine
