/*
 * Small float value types for points, rotations, colours and areas, with free functions that
 * blend, step and wrap values. Operators return new values, and only the compound assignments
 * change their left side. The Lerp overloads limit their factor through Clamp01, and Quat::euler
 * wraps its three angles with NormalizeDegrees.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    Vec2 normalized() const {
        float l = length();
        // Too short a vector has no usable direction and gives zero instead of a division by
        // almost nothing; {3, 4} gives {0.6, 0.8}.
        return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
    }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vec2 can be passed where a Vec3 is expected, at z = 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

/// Unit quaternion. Euler angles are degrees, applied z, then x, then y (the 2D game turns about z).
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    static Quat Identity() { return {}; }
    static Quat FromEuler(Vec3 degrees);
    /// The same rotation as FromEuler({0, 0, degrees}) with one sine and cosine.
    static Quat FromAngleZ(float degrees);
    /// Euler angles in degrees, each normalised to [0, 360).
    Vec3 euler() const;
    // The right operand turns first: FromEuler's qy * qx * qz applies z, then x, then y.
    Quat operator*(const Quat& o) const;
    Vec3 rotate(Vec3 v) const;
    // Negating the vector part inverts only a unit quaternion, since nothing here divides by the
    // length.
    Quat inverse() const { return {-x, -y, -z, w}; }
    // Compares components, so q and its negation differ although they turn a vector alike.
    bool operator==(const Quat&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

// NaN is tested first because std::clamp would let it through; as 0 it makes Lerp return its start
// value.
inline float Clamp01(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    t = Clamp01(t);
    return a + (b - a) * t;
}
inline Color Lerp(Color a, Color b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
/// Steps `current` toward `target` by at most `maxDelta`.
inline float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target exactly prevents overshoot: 9.5 toward 10 with a step of 1 gives 10,
    // not 10.5.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float len = d.length();
    // The second test keeps the division below from a zero length when maxDelta is negative.
    if (len <= maxDelta || len < 1e-9f) return target;
    return current + d * (maxDelta / len);
}
/// Angle in degrees normalised to [0, 360).
inline float NormalizeDegrees(float deg) {
    float r = std::fmod(deg, 360.f);
    // fmod keeps the sign of its input: -450 leaves -90, which becomes 270.
    if (r < 0) r += 360.f;
    // A tiny negative remainder plus 360 can round to exactly 360, which lies outside the range.
    if (r >= 360.f) r = 0;
    return r;
}

}  // namespace engine
