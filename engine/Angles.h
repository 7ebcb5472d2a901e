#pragma once
#include <cmath>

#include "engine/Math.h"

namespace engine {

/// Spherical interpolation from `a` to `b` by the fraction `t` (clamped to 0..1), the short way.
Quat Slerp(Quat a, Quat b, float t);
/// Straight blend from `a` to `b` by the fraction `t` (clamped to 0..1), normalised, the short way.
Quat Nlerp(Quat a, Quat b, float t);
/// The angle in degrees between two rotations (0..180).
float AngleBetween(Quat a, Quat b);
/// Turns `from` towards `to` by at most `maxDegrees`; reaches `to` when it is closer.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// The rotation whose forward axis (z) points along `forward` and whose up axis leans to `up`.
/// A zero `forward` gives the identity; callers that must keep their rotation test for it.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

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
