#include "engine/render/SpriteRenderer.h"

#include "engine/Log.h"
#include "engine/render/SpriteAssets.h"

namespace engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& f) {
    f(KESTRO_FIELD(SpriteRenderer, sprite));
    f(KESTRO_FIELD(SpriteRenderer, color));
    f(KESTRO_FIELD(SpriteRenderer, flipX));
    f(KESTRO_FIELD(SpriteRenderer, flipY));
    f(KESTRO_FIELD(SpriteRenderer, size));
    DescribeCommon(f);
}

void SpriteRenderer::setSprite(std::string name) {
    sprite = std::move(name);
    resolve();
}

void SpriteRenderer::setSpriteId(int id) {
    spriteId_ = id;
    resolved_ = true;
    // Assigned in place, so an animation that switches frames reuses the strings' memory.
    if (id >= 0)
        sprite = SpriteAssets::Get(id).name;
    else
        sprite.clear();
    resolvedName_ = sprite;
}

int SpriteRenderer::spriteId() {
    // A designer or game write to `sprite` is noticed here; the compare is cheap while it matches.
    if (!resolved_ || sprite != resolvedName_) resolve();
    return spriteId_;
}

Vec2 SpriteRenderer::drawnSize() {
    if (size.x > 0 && size.y > 0) return size;
    int id = spriteId();
    return id >= 0 ? SpriteAssets::Get(id).worldSize() : Vec2{};
}

void SpriteRenderer::resolve() {
    resolved_ = true;
    resolvedName_ = sprite;
    spriteId_ = -1;
    if (sprite.empty()) return;
    std::string error;
    spriteId_ = SpriteAssets::Find(sprite, &error);
    if (spriteId_ < 0) Log::Error("object \"" + name() + "\": SpriteRenderer: field \"sprite\": " + error);
}

KESTRO_REGISTER(SpriteRenderer)

}  // namespace engine
