#pragma once
#include <cstdint>

namespace engine {

/// Time of the running game. Seconds throughout.
struct TimeState {
    float deltaTime = 0;             ///< scaled frame step (0 while the time scale is 0)
    float unscaledDeltaTime = 0;     ///< real frame step
    float timeScale = 1;             ///< 0 pauses the game
    float fixedDeltaTime = 0.02f;    ///< physics step length
    float maximumDeltaTime = 0.25f;  ///< a longer frame is clamped, so the physics loop cannot spiral
    double time = 0;                 ///< total game time
    double unscaledTime = 0;         ///< total real time
    uint64_t frameCount = 0;
    bool inPhysicsStep = false;
};

/// Read access from game code; Engine owns the values.
class Time {
  public:
    /// The step of the current phase: the physics step inside physics hooks, else the frame step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static double time();
    static uint64_t frameCount();
    /// A time scale below 0 is a contract violation. Game code changes time through
    /// engine::TimeControl (pause, slow motion), which the next scene load resets.
    static void setTimeScale(float scale);
    /// A physics step of 0 or less is a contract violation.
    static void setFixedDeltaTime(float step);
};

}  // namespace engine
