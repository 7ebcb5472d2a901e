/*
 * Opens the scene "Start" once WaitTime seconds have passed or as soon as a touch or key arrives,
 * whichever comes first; both paths share leaving_, so the second one does not load it again.
 */
#include "menus/SplashScreen.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

void SplashScreen::onStart() { StartRoutine(OpenStartMenu()); }

void SplashScreen::onUpdate() {
    if (leaving_) return;
    bool tapped = engine::Input::anyKeyDown();
    for (const engine::Touch& t : engine::Input::touches()) tapped |= t.phase == engine::TouchPhase::Began;
    if (!tapped) return;
    leaving_ = true;
    engine::Engine::Current().LoadScene("Start");
}

engine::Routine SplashScreen::OpenStartMenu() {
    co_await engine::WaitSeconds{WaitTime};
    if (leaving_) co_return;
    leaving_ = true;
    engine::Engine::Current().LoadScene("Start");
}

KESTRO_REGISTER(SplashScreen)
