/*
 * Follows the player horizontally once the frame's updates are done. onCreate and onStart collect
 * the camera, the player and the world x of the follow markers; onAfterFrame then estimates the
 * player's velocity from two successive positions and passes the position to FollowRight and
 * FollowLeft. Each of them moves the camera only if the player is beyond its marker, the view edge
 * has not passed its limit and the velocity points that way. prevPos carries the position over to
 * the next frame.
 */
#include "player/CameraMovementInX.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "player/Player.h"

KESTRO_REGISTER(CameraMovementInX)

void CameraMovementInX::Describe(engine::Fields<CameraMovementInX>& f) {
    f(KESTRO_FIELD(CameraMovementInX, limitCamPositionRight));
    f(KESTRO_FIELD(CameraMovementInX, limitCamPositionLeft));
    f(KESTRO_FIELD(CameraMovementInX, positionToGoRight));
    f(KESTRO_FIELD(CameraMovementInX, positionToGoLeft));
}

void CameraMovementInX::onCreate() {
    TakeMarkerCoordinates();
    thisCamera = engine::Ref<engine::Camera>(gameObject().GetComponent<engine::Camera>());
}

void CameraMovementInX::onStart() {
    if (Player* p = gameObject().engine().FindObjectOfType<Player>()) player = p->gameObject().ref();
    // The markers may have moved since onCreate; the follow offsets used from here on are these.
    TakeMarkerCoordinates();
}

void CameraMovementInX::TakeMarkerCoordinates() {
    if (engine::GameObject* left = positionToGoLeft.get()) positionToGoLeftX = left->transform().position().x;
    if (engine::GameObject* right = positionToGoRight.get())
        positionToGoRightX = right->transform().position().x;
}

float CameraMovementInX::HalfWidth() const {
    // orthographicSize is half the view height, so the aspect ratio turns it into half the width:
    // size 5 on a 1920 by 1080 screen gives 5 * 1920 / 1080, about 8.89.
    return thisCamera->orthographicSize * static_cast<float>(engine::Screen::width()) /
           static_cast<float>(engine::Screen::height());
}

void CameraMovementInX::onAfterFrame() {
    engine::GameObject* target = player.get();
    if (!target) return;
    const engine::Vec3 position = target->transform().position();
    const float dt = engine::Time::deltaTime();
    // Only the sign is used; a still frame of zero length gives no estimate (0/0) and no move.
    playerVelocity = {(position.x - prevPos.x) / dt, (position.y - prevPos.y) / dt,
                      (position.z - prevPos.z) / dt};
    prevPos = position;
    const float before = transform().localPosition().x;
    FollowRight(position);
    // The position is read again because FollowRight may have moved the camera, and with it
    // anything attached to it.
    FollowLeft(target->transform().position());
    if (transform().localPosition().x != before && thisCamera) thisCamera->FollowForDrawing(*target, true);
}

void CameraMovementInX::FollowRight(engine::Vec3 playerPosition) {
    engine::Transform& camera = transform();
    if (!(playerPosition.x >= positionToGoRight->transform().position().x &&
          limitCamPositionRight->transform().position().x >= camera.position().x + HalfWidth() &&
          playerVelocity.x > 0))
        return;
    const engine::Vec3 remembered = camera.localPosition();
    // Local x becomes the player's distance from where the marker stood at the start: a player at
    // 12 with a marker taken at 8 puts the camera at 4.
    camera.setLocalPosition({playerPosition.x - positionToGoRightX, remembered.y, remembered.z});
    // The move is undone as a whole, so the camera stops up to one step short of the limit.
    if (limitCamPositionRight->transform().position().x <= camera.position().x + HalfWidth())
        camera.setLocalPosition(remembered);
}

void CameraMovementInX::FollowLeft(engine::Vec3 playerPosition) {
    engine::Transform& camera = transform();
    if (!(playerPosition.x <= positionToGoLeft->transform().position().x &&
          limitCamPositionLeft->transform().position().x <= camera.position().x - HalfWidth() &&
          playerVelocity.x < 0))
        return;
    const engine::Vec3 remembered = camera.localPosition();
    camera.setLocalPosition({playerPosition.x - positionToGoLeftX, remembered.y, remembered.z});
    if (limitCamPositionLeft->transform().position().x >= camera.position().x - HalfWidth())
        camera.setLocalPosition(remembered);
}
