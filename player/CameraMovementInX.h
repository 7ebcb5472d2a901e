#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Camera;
}

/// Moves an orthographic camera sideways after each frame: it stays still while the player
/// is between the two follow markers and follows only while the player is beyond one and
/// moving outwards; the limit markers stop it before its edge passes the end of the level.
class CameraMovementInX : public engine::Component {
    KESTRO_COMPONENT(CameraMovementInX)
  public:
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> limitCamPositionRight;
    engine::Ref<engine::GameObject> limitCamPositionLeft;
    engine::Ref<engine::GameObject> positionToGoRight;
    engine::Ref<engine::GameObject> positionToGoLeft;
    float positionToGoLeftX = 0;
    float positionToGoRightX = 0;
    engine::Ref<engine::Camera> thisCamera;
    engine::Vec3 playerVelocity{};  ///< estimated from the last frame, world units per second
    engine::Vec3 prevPos{};

    static void Describe(engine::Fields<CameraMovementInX>& f);

    void onCreate() override;
    void onStart() override;
    void onAfterFrame() override;

  private:
    void TakeMarkerCoordinates();
    float HalfWidth() const;
    void FollowRight(engine::Vec3 playerPosition);
    void FollowLeft(engine::Vec3 playerPosition);
};
