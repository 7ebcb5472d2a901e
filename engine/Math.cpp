#include "engine/Math.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979f;
}  // namespace

Quat Quat::FromEuler(Vec3 deg) {
    float cx = std::cos(deg.x * kDegToRad * 0.5f), sx = std::sin(deg.x * kDegToRad * 0.5f);
    float cy = std::cos(deg.y * kDegToRad * 0.5f), sy = std::sin(deg.y * kDegToRad * 0.5f);
    float cz = std::cos(deg.z * kDegToRad * 0.5f), sz = std::sin(deg.z * kDegToRad * 0.5f);
    // Rotation order: z first, then x, then y (q = qy * qx * qz).
    Quat qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
    return qy * qx * qz;
}

Quat Quat::FromAngleZ(float degrees) {
    const float half = degrees * kDegToRad * 0.5f;
    const float c = std::cos(half), s = std::sin(half);
    if (!std::isfinite(c) || !std::isfinite(s)) return FromEuler({0, 0, degrees});
    // FromEuler's products with the unit x and y turns give exactly these, a negative zero
    // sine included (it comes out positive).
    return {0, 0, s + 0.f, c};
}

Vec3 Quat::euler() const {
    // Inverse of FromEuler for the y * x * z order.
    float sinx = 2.f * (w * x - y * z);
    sinx = std::clamp(sinx, -1.f, 1.f);
    float ex = std::asin(sinx);
    float ey, ez;
    if (std::fabs(sinx) < 0.9999f) {
        ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y));
        ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z));
    } else {
        ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z));
        ez = 0;
    }
    return {NormalizeDegrees(ex * kRadToDeg), NormalizeDegrees(ey * kRadToDeg),
            NormalizeDegrees(ez * kRadToDeg)};
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    auto dot = [](Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    return u * (2.f * dot(u, v)) + v * (w * w - dot(u, u)) + cross(u, v) * (2.f * w);
}

}  // namespace engine
