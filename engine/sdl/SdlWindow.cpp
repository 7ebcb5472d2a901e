/*
 * Ties one SDL window to the game. Open starts SDL, makes the window, renderer and drawer, and
 * registers this object as the render backend; Run then alternates between draining SDL's event
 * queue and running one engine frame until something asks to stop. Events pass through
 * HandleEvent, which turns them into Input calls or Platform notices. Open must have returned true
 * before Run or Present is used, because Present draws with the renderer and drawer made there.
 * Pointer positions reach the game in the 1280 x 720 logical space, counted from the bottom.
 */
#include "engine/sdl/SdlWindow.h"

#include <cstring>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlKeyMap.h"

namespace engine {
namespace {
/// SDL gives logical pixels from the top; the game counts from the bottom.
Vec2 GamePoint(float x, float y) { return {x, static_cast<float>(SdlWindow::kLogicalHeight) - y}; }
}  // namespace

SdlWindow::SdlWindow() = default;

// Teardown runs against the order of Open. The backend is cleared first, and only if it is still
// this window, so a backend installed later stays in place. The drawer was built on the renderer
// and the renderer on the window, so each goes before what it depends on.
SdlWindow::~SdlWindow() {
    if (RenderSystem::backend() == this) RenderSystem::SetBackend(nullptr);
    for (SDL_GameController* c : controllers_)
        if (c) SDL_GameControllerClose(c);
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::Open(const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("the window cannot open: ") + SDL_GetError());
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing; a game nobody can see
    // must say so instead of running. Asked for by name (tests), they are fine.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as not asked for.
    if (driver && !(asked && *asked) &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        Log::Error("the window cannot open: no display was found (is DISPLAY or WAYLAND_DISPLAY set?)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
        return false;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kLogicalWidth,
                               kLogicalHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The fallback has no vsync flag, so waitForRefresh does the pacing then. If the window itself
    // failed, renderer_ is still null and the check below reports both cases; whatever was made is
    // released by the destructor.
    if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error(std::string("the window cannot open: ") + SDL_GetError());
        return false;
    }
    // SDL reads this hint when a texture is created, so it has to be set before any texture that
    // should be scaled smoothly.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Besides letterboxing, this makes SDL report mouse positions in logical pixels, which the
    // event handlers rely on.
    SDL_RenderSetLogicalSize(renderer_, kLogicalWidth, kLogicalHeight);
    SDL_DisplayMode mode;
    // SDL reports a rate of 0 when it does not know it; the default of 60 then stays and
    // waitForRefresh never divides by zero.
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) refreshRate_ = mode.refresh_rate;
    drawer_ = std::make_unique<SdlDrawer>(renderer_);
    Screen::SetSize(kLogicalWidth, kLogicalHeight);
    Input::setMouseActsAsTouch(true);
    RenderSystem::SetBackend(this);
    return true;
}

void SdlWindow::Present(const DrawList& list) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawer_->Draw(list);
    SDL_RenderPresent(renderer_);
}

void SdlWindow::Run(Engine& engine) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    while (running && !Platform::quitRequested()) {
        const Uint64 start = SDL_GetPerformanceCounter();
        pumpEvents(running);
        if (!running) break;
        // Measured from the start of one frame to the start of the next, so time spent waiting for
        // the display is part of the delta.
        const float delta = static_cast<float>((start - last) / frequency);
        last = start;
        engine.Frame(delta);
        DebugOverlay::ReportFrameTime(delta);
        waitForRefresh(start);
    }
    // Reached both when the window is closed and when the game asks to quit.
    Platform::NotifyClose();
}

void SdlWindow::waitForRefresh(Uint64 frameStart) {
    // Vsync paces the loop; where the driver ignores it, sleep out the rest of a refresh.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double spent = (SDL_GetPerformanceCounter() - frameStart) / frequency;
    const double period = 1.0 / refreshRate_;
    // A frame that used half the period or more is taken as already paced. At 60 Hz the period is
    // 16.7 ms: a frame that took 3 ms sleeps 13 ms (the fraction is cut off), one that took 9 ms
    // does not sleep.
    if (spent < period * 0.5) SDL_Delay(static_cast<Uint32>((period - spent) * 1000));
}

void SdlWindow::pumpEvents(bool& running) {
    SDL_Event e;
    // A close request does not stop the draining; events queued behind it are still delivered.
    while (SDL_PollEvent(&e))
        if (!HandleEvent(e)) running = false;
}

bool SdlWindow::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_TERMINATING:
            Platform::NotifySuspend();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Platform::NotifySuspend();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(e.key);
            break;
        case SDL_MOUSEMOTION:
            // SDL also sends mouse events made up from touches; those are skipped because the
            // finger events already carry them. GamePoint flips the height: y 100 from the top
            // becomes 620.
            if (e.motion.which != SDL_TOUCH_MOUSEID) Input::MouseMove(GamePoint(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(e.button);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(e.tfinger);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            handleControllerDevice(e.cdevice);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            handleControllerButton(e.cbutton);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const auto axis = static_cast<SDL_GameControllerAxis>(e.caxis.axis);
            // The sending controller is not passed on, so all controllers feed the same axis
            // numbers.
            if (int n = ControllerAxisNumber(axis); n >= 0)
                Input::SetAxis(n, ControllerAxisValue(axis, e.caxis.value));
            break;
        }
        default:
            break;
    }
    return true;
}

void SdlWindow::handleKey(const SDL_KeyboardEvent& e) {
    // Repeats are dropped so that a held key counts as one press.
    if (e.repeat) return;
    const bool down = e.type == SDL_KEYDOWN;
    if (down && e.keysym.sym == SDLK_F3) DebugOverlay::Toggle();
    for (int code : KeyCodesOfSdlKey(e.keysym.sym)) down ? Input::KeyDown(code) : Input::KeyUp(code);
}

void SdlWindow::handleMouseButton(const SDL_MouseButtonEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID) return;  // a finger, already fed as one
    const int button = MouseButtonOfSdl(e.button);
    if (button < 0) return;
    const Vec2 at = GamePoint(static_cast<float>(e.x), static_cast<float>(e.y));
    e.type == SDL_MOUSEBUTTONDOWN ? Input::MouseButtonDown(button, at) : Input::MouseButtonUp(button, at);
}

void SdlWindow::handleFinger(const SDL_TouchFingerEvent& e) {
    // With a logical size set, SDL reports fingers as fractions of the logical screen.
    const Vec2 at = GamePoint(e.x * kLogicalWidth, e.y * kLogicalHeight);
    // SDL's finger id has 64 bits. Keeping the low 30 makes it fit an int and never negative, and
    // gives the same id for the down, move and up of one touch: 0x140000005 becomes 5.
    const int id = static_cast<int>(e.fingerId & 0x3fffffff);
    if (e.type == SDL_FINGERDOWN) Input::FingerDown(id, at);
    if (e.type == SDL_FINGERMOTION) Input::FingerMove(id, at);
    if (e.type == SDL_FINGERUP) Input::FingerUp(id, at);
}

// Looks a controller up by the instance id SDL gave it when it was opened. Empty slots are skipped
// by their null pointer; -1 means the controller holds no slot.
int SdlWindow::slotOf(SDL_JoystickID id) const {
    for (int i = 0; i < 4; ++i)
        if (controllers_[i] && controllerIds_[i] == id) return i;
    return -1;
}

void SdlWindow::handleControllerDevice(const SDL_ControllerDeviceEvent& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        for (int i = 0; i < 4; ++i) {
            if (controllers_[i]) continue;
            // For an added device `which` is a device index, while later events carry an instance
            // id, so the id is asked for after opening. A failed open leaves the slot null and
            // free for the next device.
            controllers_[i] = SDL_GameControllerOpen(e.which);
            if (controllers_[i])
                controllerIds_[i] = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controllers_[i]));
            return;
        }
        // All four slots are taken: a further controller is not opened.
        return;
    }
    if (int slot = slotOf(e.which); slot >= 0) {
        SDL_GameControllerClose(controllers_[slot]);
        controllers_[slot] = nullptr;
        controllerIds_[slot] = -1;
    }
}

void SdlWindow::handleControllerButton(const SDL_ControllerButtonEvent& e) {
    int codes[2];
    const int button = ControllerButtonNumber(static_cast<SDL_GameControllerButton>(e.button));
    const int n = ControllerButtonKeyCodes(slotOf(e.which), button, codes);
    for (int i = 0; i < n; ++i)
        e.type == SDL_CONTROLLERBUTTONDOWN ? Input::KeyDown(codes[i]) : Input::KeyUp(codes[i]);
}

}  // namespace engine
