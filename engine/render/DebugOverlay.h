#pragma once

namespace engine {

/// The developer's overlay (F3 in the window): frame time and the outlines of colliders,
/// drawn over everything else while it is shown.
class DebugOverlay {
  public:
    static bool visible();
    static void SetVisible(bool visible);
    static void Toggle() { SetVisible(!visible()); }
    /// Real seconds the last frame took (smoothed for reading).
    static void ReportFrameTime(float seconds);
    /// Hidden, with no frame time measured, as at program start.
    static void Reset();
};

}  // namespace engine
