#pragma once
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {

/// The errors of the last scene load, shown in the window so a designer sees them without a
/// terminal: once as a banner over the game for a few seconds, and in the debug overlay (F3)
/// for as long as the scene runs. The window's log output feeds it; headless runs do not.
class LoadErrorBoard {
  public:
    static void Note(const LogLine& line);
    /// Errors of the scene now running (said while it loaded).
    static const std::vector<std::string>& errors();
    /// Real seconds the banner shows after a load with errors.
    static constexpr double kBannerSeconds = 8;
    static void ResetForTests();
};

}  // namespace engine
