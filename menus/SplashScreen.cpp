#include "menus/SplashScreen.h"

#include "engine/Engine.h"

void SplashScreen::onStart() { StartRoutine(OpenStartMenu()); }

engine::Routine SplashScreen::OpenStartMenu() {
    co_await engine::WaitSeconds{WaitTime};
    engine::Engine::Current().LoadScene("Start");
}

KESTRO_REGISTER(SplashScreen)
