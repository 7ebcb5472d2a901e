/*
 * Places the camera's local y at the player's world y less the height a follow marker had in
 * onCreate. onAfterFrame holds the whole step: it derives the velocity from the last two
 * positions, tries the upward move, then the downward one, and asks the camera to follow the
 * player for drawing if its y has changed.
 */
#include "player/CameraMovementInY.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "player/Player.h"

KESTRO_REGISTER(CameraMovementInY)

void CameraMovementInY::Describe(engine::Fields<CameraMovementInY>& f) {
    f(KESTRO_FIELD(CameraMovementInY, limitCamPositionUp));
    f(KESTRO_FIELD(CameraMovementInY, limitCamPositionDown));
    f(KESTRO_FIELD(CameraMovementInY, positionToGoUp));
    f(KESTRO_FIELD(CameraMovementInY, positionToGoDown));
}

void CameraMovementInY::onCreate() {
    if (engine::GameObject* down = positionToGoDown.get()) positionToGoDownY = down->transform().position().y;
    if (engine::GameObject* up = positionToGoUp.get()) positionToGoUpY = up->transform().position().y;
    thisCamera = engine::Ref<engine::Camera>(gameObject().GetComponent<engine::Camera>());
}

void CameraMovementInY::onStart() {
    if (Player* p = gameObject().engine().FindObjectOfType<Player>()) player = p->gameObject().ref();
}

float CameraMovementInY::HalfHeight() const { return thisCamera->orthographicSize; }

void CameraMovementInY::onAfterFrame() {
    engine::GameObject* target = player.get();
    if (!target) return;
    engine::Transform& camera = transform();
    engine::Vec3 position = target->transform().position();
    const float dt = engine::Time::deltaTime();
    // Only the sign of y matters below; a frame of zero length with a still player gives 0/0, for
    // which both comparisons are false.
    playerVelocity = {(position.x - prevPos.x) / dt, (position.y - prevPos.y) / dt,
                      (position.z - prevPos.z) / dt};
    prevPos = position;
    const float before = camera.localPosition().y;
    // With size 5 and the upper limit at 20, a camera at 14.9 has its edge at 19.9 and may still
    // move; at 15.5 the edge is at 20.5 and upward moves are refused.
    if (position.y >= positionToGoUp->transform().position().y &&
        limitCamPositionUp->transform().position().y >= camera.position().y + HalfHeight() &&
        playerVelocity.y > 0) {
        const engine::Vec3 local = camera.localPosition();
        camera.setLocalPosition({local.x, position.y - positionToGoUpY, local.z});
    }
    position = target->transform().position();
    if (position.y <= positionToGoDown->transform().position().y &&
        limitCamPositionDown->transform().position().y <= camera.position().y - HalfHeight() &&
        playerVelocity.y < 0) {
        const engine::Vec3 local = camera.localPosition();
        camera.setLocalPosition({local.x, position.y - positionToGoDownY, local.z});
    }
    if (camera.localPosition().y != before && thisCamera) thisCamera->FollowForDrawing(*target, false);
}
