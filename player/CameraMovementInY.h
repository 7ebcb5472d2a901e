#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Camera;
}

/// Moves an orthographic camera vertically after each frame, with a dead zone between two
/// follow markers and two limit markers. Unlike the horizontal follower it does not undo
/// a move that carries the edge past a limit; the next move is refused instead.
class CameraMovementInY : public engine::Component {
    KESTRO_COMPONENT(CameraMovementInY)
  public:
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> limitCamPositionUp;
    engine::Ref<engine::GameObject> limitCamPositionDown;
    engine::Ref<engine::GameObject> positionToGoUp;
    engine::Ref<engine::GameObject> positionToGoDown;
    float positionToGoDownY = 0;
    float positionToGoUpY = 0;
    engine::Ref<engine::Camera> thisCamera;
    engine::Vec3 playerVelocity{};  ///< estimated from the last frame, world units per second
    engine::Vec3 prevPos{};

    static void Describe(engine::Fields<CameraMovementInY>& f);

    void onCreate() override;
    void onStart() override;
    void onAfterFrame() override;

  private:
    float HalfHeight() const;
};
