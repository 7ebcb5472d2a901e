#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Image;
class Renderer;
}  // namespace engine

/// Scrolls a picture with the camera or the player (a parallax background) or steadily with
/// time. The two variants differ only in what receives the offset.
class ScrollBase : public engine::Component {
  public:
    enum class PositionToFollow : int { CameraPosition = 0, PlayerPosition = 1 };

    bool constantScroll = false;
    PositionToFollow positionToFollow = PositionToFollow::CameraPosition;
    bool scrollInX = false;
    bool scrollInY = false;
    float velocityToScrollInX = 0;  ///< tenths of a picture per second, or per world unit followed
    float velocityToScrollInY = 0;
    engine::Ref<engine::GameObject> objectToFollow;
    float startTime = 0;

    void onStart() override;
    void onAfterFrame() override;

  protected:
    virtual bool FindImage() = 0;
    virtual engine::Vec2 Offset() const = 0;
    virtual void SetOffset(engine::Vec2 offset) = 0;
    template <typename T>
    static void DescribeShared(engine::Fields<T>& f) {
        f(KESTRO_FIELD(T, constantScroll))(KESTRO_FIELD(T, positionToFollow));
        f(KESTRO_FIELD(T, scrollInX))(KESTRO_FIELD(T, scrollInY));
        f(KESTRO_FIELD(T, velocityToScrollInX))(KESTRO_FIELD(T, velocityToScrollInY));
    }
};

/// Moves the texture of its object's drawer (its own copy of the material).
class ScrollTexture : public ScrollBase {
    KESTRO_COMPONENT(ScrollTexture)
  public:
    engine::Ref<engine::Renderer> image;
    static void Describe(engine::Fields<ScrollTexture>& f) { DescribeShared(f); }

  protected:
    bool FindImage() override;
    engine::Vec2 Offset() const override;
    void SetOffset(engine::Vec2 offset) override;
};

/// Moves the texture rectangle of its object's user-interface image, keeping its size.
class ScrollRawImage : public ScrollBase {
    KESTRO_COMPONENT(ScrollRawImage)
  public:
    engine::Ref<engine::Image> image;
    static void Describe(engine::Fields<ScrollRawImage>& f) { DescribeShared(f); }

  protected:
    bool FindImage() override;
    engine::Vec2 Offset() const override;
    void SetOffset(engine::Vec2 offset) override;
};
