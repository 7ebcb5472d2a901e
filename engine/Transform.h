#pragma once
#include "engine/Math.h"

namespace engine {

class GameObject;

/// Position, rotation and scale of an object, local to its parent.
/// World values are derived through the parent chain; a negative x scale mirrors.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);

    Vec3 position() const;
    Quat rotation() const;
    /// World scale as the product of the scales up the chain (no shear).
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    /// Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const { return rotation().euler(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::FromEuler(degrees)); }
    Vec3 localEulerAngles() const { return localRotation_.euler(); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::FromEuler(degrees)); }

    /// The right axis from the rotation alone: a mirrored scale does not flip it.
    Vec3 right() const { return rotation().rotate({1, 0, 0}); }
    Vec3 up() const { return rotation().rotate({0, 1, 0}); }
    /// Rotates in own space by Euler angles in degrees.
    void rotate(Vec3 degrees) { setLocalRotation(localRotation_ * Quat::FromEuler(degrees)); }
    void translate(Vec3 delta) { setPosition(position() + delta); }

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    /// Writes the local values without telling physics (used by physics itself).
    void setPoseFromPhysics(Vec3 worldPosition, Quat worldRotation);
    /// Local values back as they were, without telling physics (drawing undoes its moves).
    void setLocalPoseQuietly(Vec3 position, Quat rotation) {
        localPosition_ = position;
        localRotation_ = rotation;
    }

  private:
    void moved();
    GameObject& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
