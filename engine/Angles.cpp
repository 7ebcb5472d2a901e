#include "engine/Angles.h"

#include <algorithm>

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
        wa = std::sin((1 - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    const Quat q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return len > 1e-9f ? Quat{q.x / len, q.y / len, q.z / len, q.w / len} : b;
}

}  // namespace engine
