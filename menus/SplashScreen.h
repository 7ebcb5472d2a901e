#pragma once
#include "engine/ComponentRegistry.h"

/// Shows the splash scene for a while, then opens the start menu.
class SplashScreen : public engine::Component {
    KESTRO_COMPONENT(SplashScreen)
  public:
    float WaitTime = 2;  ///< seconds of game time

    static void Describe(engine::Fields<SplashScreen>& f) { f(KESTRO_FIELD(SplashScreen, WaitTime)); }
    void onStart() override;
    /// A tap, a click or a key skips the wait.
    void onUpdate() override;

  private:
    bool leaving_ = false;
    engine::Routine OpenStartMenu();
};
