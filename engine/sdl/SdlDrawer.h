#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// Replays draw lists on an SDL renderer: pictures from SDL2_image, text with SDL2_ttf
/// and the packaged DejaVu fonts. Owns the textures it made for that renderer.
class SdlDrawer {
  public:
    explicit SdlDrawer(SDL_Renderer* renderer);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    void Draw(const DrawList& list);
    /// Where the DejaVu fonts are read from (default: the content folder's fonts/).
    static void SetFontDirectory(std::string directory);
    /// Text drawn outside a list (the debug overlay), top-left at `at`.
    void DrawText(const std::string& text, float size, Color color, SDL_FPoint at);

  private:
    struct TextKey {
        std::string text;
        int size;
        bool bold;
        int wrap;
        int column;  ///< 0 left, 1 centre, 2 right: where the lines of a wrapped text line up
        bool operator<(const TextKey& o) const {
            return std::tie(size, bold, wrap, column, text) <
                   std::tie(o.size, o.bold, o.wrap, o.column, o.text);
        }
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    SDL_Texture* texture(int id);
    TTF_Font* font(int size, bool bold);
    const TextEntry* textTexture(const std::string& text, int size, bool bold, int wrap, int column);
    void drawGeometry(const DrawList& list, const DrawCommand& c);
    bool drawAsRectangles(const DrawList& list, const DrawCommand& c);
    void drawText(const DrawCommand& c);
    void forgetOldText();

    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> textures_;  // by SpriteAssets texture number; null until loaded
    std::vector<bool> failed_;
    uint32_t generation_ = 0;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<TextKey, TextEntry> texts_;
    TextKey probe_;
    uint64_t frame_ = 0;
};

}  // namespace engine
