#pragma once
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

/// Draws one sprite at its object: a PNG under content/sprites/ or "sheet#frame".
/// Its size is the sprite's pixels over its pixels per unit, unless `size` is set.
class SpriteRenderer : public Renderer {
    KESTRO_COMPONENT(SpriteRenderer)
  public:
    std::string sprite;  ///< sprite name ("" draws nothing)
    Color color{};       ///< tint, multiplied with the picture
    bool flipX = false;
    bool flipY = false;
    Vec2 size{};  ///< world units; zero means the sprite's own size

    static void Describe(Fields<SpriteRenderer>& f);

    /// Changes the sprite by name (looked up now; a missing one logs an error and draws nothing).
    void setSprite(std::string name);
    /// Changes the sprite by a number from SpriteAssets::Find (animation frames).
    void setSpriteId(int id);
    /// The sprite number drawn, or -1.
    int spriteId();
    /// The drawn size in world units before the object's scale.
    Vec2 drawnSize();
    DrawableKind drawableKind() const override { return DrawableKind::Sprite; }

  private:
    void resolve();
    std::string resolvedName_;
    int spriteId_ = -1;
    bool resolved_ = false;
};

}  // namespace engine
