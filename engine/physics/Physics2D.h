#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Collider2D;

/// The nearest collider along a ray.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};       ///< surface normal at the hit, facing the ray's origin
    float distance = 0;  ///< metres from the origin
    float fraction = 0;  ///< distance as a part of the distance asked for (0..1)
    explicit operator bool() const { return collider != nullptr; }
};

/// Queries and settings of the running physics world. A query sees every collider on the
/// layers of `layerMask` (bit n = layer n), triggers included; touching the rim counts.
class Physics2D {
  public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    /// The first collider found overlapping the circle, or null.
    static Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                     uint32_t layerMask = kAllLayers);
    /// Fills `out` (cleared first, its memory reused) and returns the count.
    static int OverlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out,
                                uint32_t layerMask = kAllLayers);
    /// From `origin` along `direction` for at most `distance` metres. A ray that starts inside a
    /// collider hits it at distance 0.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                uint32_t layerMask = kAllLayers);
    static RaycastHit2D Linecast(Vec2 start, Vec2 end, uint32_t layerMask = kAllLayers);

    /// The two colliders pass through each other and report no contact or trigger event.
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);

    static Vec2 gravity();
    static void setGravity(Vec2 g);
};

}  // namespace engine
