#pragma once
#include <vector>

#include "engine/Math.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

/// Physics steps at a fixed rate and the screen draws at its own: a body drawn where the last
/// step left it stands still on some frames and jumps on others. For the time of one drawing,
/// this puts every moving body, and each camera following one, at the pose blended between the
/// last two steps, then puts them back exactly, so game logic only ever sees simulated poses.
class DrawPoses {
  public:
    void Apply(Engine& engine);
    void Restore();

  private:
    struct Saved {
        Transform* transform;
        Vec3 localPosition;
        Quat localRotation;
    };
    struct Shift {
        GameObject* object;
        Vec2 offset;  // drawn minus simulated, metres
    };
    void Move(Transform& t, Vec2 offset, float turnRadians);
    Vec2 ShiftOf(const GameObject* object) const;

    std::vector<Saved> saved_;
    std::vector<Shift> shifts_;
};

}  // namespace engine
