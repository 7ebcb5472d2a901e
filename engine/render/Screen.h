#pragma once

namespace engine {

/// The size of the game's drawing area in pixels. The window front end keeps it at the
/// logical size; headless runs and tests set it themselves.
class Screen {
  public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace engine
