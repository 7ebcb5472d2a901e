#pragma once
#include <cmath>

#include "engine/Math.h"

namespace engine {

/// Spherical interpolation from `a` to `b` by the fraction `t` (clamped to 0..1), the short way.
Quat Slerp(Quat a, Quat b, float t);

/// The signed difference `to` - `from` in degrees, the short way round: in (-180, 180].
inline float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}

/// Steps the angle `from` towards `to` by the fraction `t` (clamped to 0..1) of the short way.
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

}  // namespace engine
