#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

/// A picture file under content/sprites/ whose pixels the window front end loads.
struct TextureInfo {
    std::string name;           ///< "hero" for content/sprites/hero.png
    std::string file;           ///< full path of the PNG
    int width = 0, height = 0;  ///< pixels, read from the PNG header
};

/// A drawable sprite: the whole of a PNG, or one frame of a sprite sheet ("sheet#frame").
struct SpriteInfo {
    std::string name;
    int texture = -1;
    Rect pixels;                ///< frame in the picture: x, y from the top-left corner, in pixels
    Vec2 pivot{0.5f, 0.5f};     ///< point placed at the object's position, as a fraction from bottom-left
    float pixelsPerUnit = 100;  ///< pixels per world unit
    Vec2 worldSize() const { return {pixels.width / pixelsPerUnit, pixels.height / pixelsPerUnit}; }
};

/// Every sprite and picture used so far, by name. Lookups read files the first time
/// a name is seen; drawing then uses the returned numbers only.
class SpriteAssets {
  public:
    /// The sprite of that name, or -1 with `error` saying what is wrong (missing file,
    /// unknown frame, unsafe name). Results, failures included, are remembered.
    static int Find(std::string_view name, std::string* error = nullptr);
    static const SpriteInfo& Get(int sprite);
    /// A whole picture by name (materials name textures this way), or -1.
    static int FindTexture(std::string_view name, std::string* error = nullptr);
    static const TextureInfo& Texture(int texture);
    static int textureCount();
    /// Forgets every sprite (after the content folder changes). Numbers handed out before are void.
    static void ClearCaches();
    /// Changes at every ClearCaches, so a front end knows to drop its loaded pictures.
    static uint32_t generation();
};

/// Width and height of a PNG file from its header; false when it is not a readable PNG.
bool ReadPngSize(const std::string& file, int& width, int& height);

}  // namespace engine
