#pragma once

namespace engine {

/// The one writer of the game's time scale and physics step. A slow- or fast-motion area sets
/// the speed, the pause holds time at 0 over it, and a scene load puts everything back:
///   paused -> time scale 0; otherwise time scale = speed; physics step = normal step × speed.
class TimeControl {
    static inline bool paused_ = false;
    static inline float speed_ = 1;

  public:
    /// Slow or fast motion: `scale` below 0 counts as 0; the physics step follows only a speed above 0.
    static void SetSpeed(float scale);
    /// Normal speed (1) and the project's physics step; a pause stays.
    static void RestoreSpeed();
    static void Pause();
    /// Back to the speed that was set (a slow area the player is still in keeps its speed).
    static void Resume();
    static bool IsPaused() { return paused_; }
    static float Speed() { return speed_; }
    /// Normal speed, the project's step, not paused: at every scene load and process reset.
    static void Reset();

    /// Read-only view of the pause for the components that publish it under their own name.
    static inline const bool& pausedFlag = paused_;

  private:
    static void Apply();
};

}  // namespace engine
