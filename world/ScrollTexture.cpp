/*
 * Shifts a picture's texture offset after each frame, by elapsed time or by the position of a
 * followed object. onStart chooses that object, notes the start time and has the variant find its
 * picture. onAfterFrame then reads the offset, replaces the scrolling axes and writes it back
 * through the variant's own Offset and SetOffset.
 */
#include "world/ScrollTexture.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "player/Player.h"

KESTRO_REGISTER(ScrollTexture)
KESTRO_REGISTER(ScrollRawImage)

void ScrollBase::onStart() {
    if (positionToFollow == PositionToFollow::CameraPosition) {
        if (engine::Camera* camera = engine::Camera::main()) objectToFollow = camera->gameObject().ref();
    } else {
        objectToFollow = Player::playerTransform;
    }
    if (constantScroll) startTime = static_cast<float>(engine::Time::time());
    FindImage();
}

void ScrollBase::onAfterFrame() {
    // Starting from the present offset keeps an axis that does not scroll where it is.
    engine::Vec2 offset = Offset();
    if (constantScroll) {
        const float elapsed = static_cast<float>(engine::Time::time()) - startTime;
        // Speed 5 after 3 s gives 1.5, wrapped to 0.5. A negative speed wraps to a negative
        // remainder.
        if (scrollInX) offset.x = std::fmod(elapsed * (velocityToScrollInX / 10.f), 1.f);
        if (scrollInY) offset.y = std::fmod(elapsed * (velocityToScrollInY / 10.f), 1.f);
    } else if (engine::GameObject* followed = objectToFollow.get()) {
        const engine::Vec3 at = followed->transform().position();
        // Computed from the position itself, not added up, so returning to a place restores its
        // offset: x 20 at speed 1 gives 2.
        if (scrollInX) offset.x = at.x * velocityToScrollInX / 10.f;
        if (scrollInY) offset.y = at.y * velocityToScrollInY / 10.f;
    }
    SetOffset(offset);
}

bool ScrollTexture::FindImage() {
    image = engine::Ref<engine::Renderer>(gameObject().GetComponent<engine::Renderer>());
    return static_cast<bool>(image);
}
engine::Vec2 ScrollTexture::Offset() const {
    return image ? image->activeMaterial().mainTextureOffset : engine::Vec2{};
}
void ScrollTexture::SetOffset(engine::Vec2 offset) {
    if (engine::Renderer* drawer = image.get()) drawer->material().mainTextureOffset = offset;
}

bool ScrollRawImage::FindImage() {
    image = engine::Ref<engine::Image>(gameObject().GetComponent<engine::Image>());
    return static_cast<bool>(image);
}
engine::Vec2 ScrollRawImage::Offset() const {
    return image ? engine::Vec2{image->uvRect.x, image->uvRect.y} : engine::Vec2{};
}
void ScrollRawImage::SetOffset(engine::Vec2 offset) {
    if (engine::Image* picture = image.get()) {
        picture->uvRect.x = offset.x;
        picture->uvRect.y = offset.y;
    }
}
