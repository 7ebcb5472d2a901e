/*
 * Blends, measures and limits turns between rotations held as quaternions, and builds one from a
 * direction. The blends and the angle treat q and -q as the same rotation, which is why they look
 * at the sign of the dot product. RotateTowards rests on AngleBetween for the size of the turn and
 * on Slerp for the step.
 */
#include "engine/Angles.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat Slerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (dot < 0) {  // the short way round
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa = 1 - t, wb = t;
    // Nearly equal rotations: a straight blend avoids dividing by a sine close to 0.
    if (dot < 0.9995f) {
        const float angle = std::acos(std::min(dot, 1.f));
        const float s = std::sin(angle);
        // The weights follow the arc, so equal steps of t turn by equal angles. With angle 60
        // degrees and t 0.5 both are sin 30 / sin 60, about 0.577.
        wa = std::sin((1 - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    const Quat q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return len > 1e-9f ? Quat{q.x / len, q.y / len, q.z / len, q.w / len} : b;
}

namespace {
constexpr float kRadToDeg = 180.f / 3.14159265358979f;

float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec3 Normalised(Vec3 v) {
    const float l = v.length();
    return l > 1e-9f ? v * (1.f / l) : Vec3{};
}
Quat Normalised(Quat q) {
    const float len = std::sqrt(Dot(q, q));
    return len > 1e-9f ? Quat{q.x / len, q.y / len, q.z / len, q.w / len} : Quat{};
}
}  // namespace

Quat Nlerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalised(
        Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

float AngleBetween(Quat a, Quat b) {
    // The dot is the cosine of half the turn: 90 degrees apart gives 0.707, whose acos of 45 is
    // doubled. The cap keeps rounding from pushing acos out of its range.
    const float dot = std::min(std::fabs(Dot(a, b)), 1.f);
    return 2.f * std::acos(dot) * kRadToDeg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // A negative limit counts as 0. Past this test the angle is large enough to divide by: a 90
    // degree turn limited to 30 becomes a Slerp by 1/3.
    if (angle <= std::max(maxDegrees, 0.f) || angle < 1e-4f) return to;
    return Slerp(from, to, std::max(maxDegrees, 0.f) / angle);
}

// From the basis (x, y, z) of the rotation matrix whose columns are the turned axes.
Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalised(forward);
    if (z.length() == 0) return {};
    Vec3 x = Normalised(Cross(up, z));
    if (x.length() == 0) x = Normalised(Cross({0, 0, 1}, z));  // looking straight up or down
    // Reached when up gives no side axis and forward lies along z itself, so both cross products
    // are zero.
    if (x.length() == 0) x = {1, 0, 0};
    const Vec3 y = Cross(z, x);
    const float trace = x.x + y.y + z.z;
    Quat q;
    // The trace is 4w² - 1, so here s is 4w and above 2. Otherwise the largest diagonal entry
    // picks the component to divide by, which keeps s away from 0. Facing (0, 0, -1) gives a trace
    // of -1 and takes the y branch with s = 4, so q is (0, 1, 0, 0).
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, 0.25f * s};
    } else if (x.x > y.y && x.x > z.z) {
        const float s = std::sqrt(1.f + x.x - y.y - z.z) * 2.f;
        q = {0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
    } else if (y.y > z.z) {
        const float s = std::sqrt(1.f + y.y - x.x - z.z) * 2.f;
        q = {(y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s, (z.x - x.z) / s};
    } else {
        const float s = std::sqrt(1.f + z.z - x.x - y.y) * 2.f;
        q = {(z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s, (x.y - y.x) / s};
    }
    return Normalised(q);
}

}  // namespace engine
