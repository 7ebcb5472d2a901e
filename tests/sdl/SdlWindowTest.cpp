/*
 * Feeds hand-made SDL events to an open window and checks what reaches the engine's input, the
 * debug overlay and the renderer. Key and mouse events go in through HandleEvent, and a frame is
 * stepped before the input state is read. The last test stands apart from the fixture because it
 * needs an environment without a display, where opening the window must fail.
 */
#include "engine/sdl/SdlWindow.h"

#include <cstdlib>

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

/// A real window on SDL's dummy video driver, fed with made-up events.
class SdlWindowTest : public DrawingContentTest {
  protected:
    void SetUp() override {
        DrawingContentTest::SetUp();
        // Asked for by name, the invisible driver is fine; found by accident the window refuses it.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        // The driver has to be chosen before this call, as SDL reads the variable when its video
        // part starts.
        ASSERT_TRUE(window.Open("test"));
    }
    void TearDown() override {
        // The overlay's visibility is static, so the F3 test would otherwise leave it on for later
        // tests.
        DebugOverlay::SetVisible(false);
        DrawingContentTest::TearDown();
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        return e;
    }
    static SDL_Event MouseButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        // Id 0 marks a real mouse. SDL uses a special id for mouse events it makes up from
        // touches.
        e.button.which = 0;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    SdlWindow window;
};

TEST_F(SdlWindowTest, KeysReachTheGameByTheirNames) {
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_SPACE));
    Step(1);
    EXPECT_TRUE(Input::GetKeyDown(Input::KeyCode("space")));
    window.HandleEvent(Key(SDL_KEYUP, SDLK_SPACE));
    // The release shows as GetKeyUp in the frame after the event, and by then GetKey is already
    // false.
    Step(1);
    EXPECT_TRUE(Input::GetKeyUp(Input::KeyCode("space")));
    EXPECT_FALSE(Input::GetKey(Input::KeyCode("space")));
}

TEST_F(SdlWindowTest, MouseIsAlsoAFingerWithTheGamesUpwardY) {
    window.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 20));
    Step(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    // SDL counts y down from the top and the game up from the bottom, so 20 becomes 720 - 20 =
    // 700.
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 700}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}

TEST_F(SdlWindowTest, F3ShowsTheDebugOverlayAndCloseEndsTheLoop) {
    EXPECT_FALSE(DebugOverlay::visible());
    window.HandleEvent(Key(SDL_KEYDOWN, SDLK_F3));
    // The overlay switches within HandleEvent itself, with no frame stepped.
    EXPECT_TRUE(DebugOverlay::visible());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // A false return is how the window tells its caller to stop the loop.
    EXPECT_FALSE(window.HandleEvent(quit));
}

TEST_F(SdlWindowTest, TheWindowDrawsEveryFrameAtTheLogicalSize) {
    // Opening the window in SetUp has already made it the render backend.
    EXPECT_EQ(RenderSystem::backend(), &window);
    ASSERT_TRUE(engine().LoadSceneNow("Drawing"));
    Step(2);
    auto* system = engine().FindSystem<RenderSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->lastList().width, 1280);
    EXPECT_FALSE(system->lastList().commands.empty());
}

}  // namespace

TEST(SdlWindowWithoutDisplayTest, AWindowNobodyCanSeeIsRefused) {
    // The values are copied into strings because a pointer from getenv may go stale once the
    // environment changes. The driver must be unset here, since one asked for by name would be
    // accepted.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const std::string kept = asked ? asked : "";
    unsetenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    const std::string keptDisplay = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    {
        // The inner block destroys the window and the log capture before the variables are put
        // back.
        engine::LogCapture log;
        SdlWindow window;
        EXPECT_FALSE(window.Open("test"));
        EXPECT_TRUE(log.contains(LogLevel::Error, "no display was found"));
    }
    if (!keptDisplay.empty()) setenv("DISPLAY", keptDisplay.c_str(), 1);
    if (!kept.empty()) setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
}
