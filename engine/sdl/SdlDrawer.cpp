/*
 * Turns a draw list into SDL renderer calls, command by command and in list order. Geometry goes
 * to fast rectangle copies when it consists of a few upright quads, otherwise to SDL's triangles;
 * text is rendered once in white, cached as a texture and tinted when drawn. Pictures, fonts and
 * texts are loaded on first use and kept, with a frame counter deciding which texts have grown
 * old. The textures belong to the renderer passed in, so the drawer must be destroyed before that
 * renderer.
 */
#include "engine/sdl/SdlDrawer.h"

#include <SDL_image.h>

#include <cmath>
#include <cstddef>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/SpriteAssets.h"

namespace engine {

// drawGeometry casts the vertex array to SDL_Vertex without copying, so a change to the size,
// colour or uv layout has to stop the build here.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "draw vertices are handed to SDL as they are");
static_assert(offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {
constexpr uint64_t kTextKeepFrames = 120;  // a text unseen this long is dropped
constexpr size_t kTextCacheLimit = 512;
std::string& FontDirectory() {
    static std::string directory;
    return directory;
}
}  // namespace

// Affects only fonts opened afterwards: a size and weight already cached by a drawer keeps its
// font.
void SdlDrawer::SetFontDirectory(std::string directory) { FontDirectory() = std::move(directory); }

SdlDrawer::SdlDrawer(SDL_Renderer* renderer) : renderer_(renderer) {
    // SDL_ttf is shared by the whole process and several drawers may exist, as when an offscreen
    // picture is taken, so it is started only if it is not running yet.
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("text cannot be drawn: ") + TTF_GetError());
}

SdlDrawer::~SdlDrawer() {
    for (SDL_Texture* t : textures_)
        if (t) SDL_DestroyTexture(t);
    // No null check is needed here: textTexture stores an entry only after its texture was made.
    for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.texture);
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

SDL_Texture* SdlDrawer::texture(int id) {
    if (id < 0) return nullptr;
    // A new generation drops every cached picture and every remembered failure, so each number is
    // loaded again from the file SpriteAssets now gives for it.
    if (generation_ != SpriteAssets::generation()) {
        for (SDL_Texture* t : textures_)
            if (t) SDL_DestroyTexture(t);
        textures_.clear();
        failed_.clear();
        generation_ = SpriteAssets::generation();
    }
    if (id >= static_cast<int>(textures_.size())) {
        textures_.resize(id + 1, nullptr);
        failed_.resize(id + 1, false);
    }
    if (!textures_[id] && !failed_[id]) {
        const TextureInfo& info = SpriteAssets::Texture(id);
        textures_[id] = IMG_LoadTexture(renderer_, info.file.c_str());
        if (textures_[id]) {
            SDL_SetTextureBlendMode(textures_[id], SDL_BLENDMODE_BLEND);
        } else {
            // Remembering the failure keeps a missing picture from being read and logged again on
            // each frame.
            failed_[id] = true;
            Log::Error("sprites/" + info.name + ".png could not be loaded: " + IMG_GetError());
        }
    }
    return textures_[id];
}

TTF_Font* SdlDrawer::font(int size, bool bold) {
    auto key = std::make_pair(size, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string folder = FontDirectory().empty() ? Content::Root() + "/fonts" : FontDirectory();
    const std::string file = folder + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    TTF_Font* f = TTF_OpenFont(file.c_str(), size);
    // Logged only if no font was asked for before, so a missing folder does not give one error per
    // size. The null is cached too, and that size and weight is not tried again.
    if (!f && fonts_.empty()) Log::Error("font " + file + " could not be opened: " + TTF_GetError());
    fonts_[key] = f;
    return f;
}

// Returns the cached texture of a text, rendering it on a miss. Colour is not part of the key,
// because the white texture is tinted in drawText. Failures are not cached, so they are tried
// again at the next call. The pointer leads into texts_ and is good only until forgetOldText
// erases the entry, so use it at once.
const SdlDrawer::TextEntry* SdlDrawer::textTexture(const std::string& text, int size, bool bold, int wrap,
                                                   int column) {
    probe_.text.assign(text);  // reuses its buffer: no allocation for a text seen before
    probe_.size = size;
    probe_.bold = bold;
    probe_.wrap = wrap;
    probe_.column = column;
    if (auto it = texts_.find(probe_); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* f = font(size, bold);
    if (!f) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    constexpr int kWrappedAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                     TTF_WRAPPED_ALIGN_RIGHT};
    // The font object is shared by all alignments of its size and weight, so the alignment is set
    // before each rendering. `column` indexes the table unchecked and must be 0, 1 or 2.
    TTF_SetFontWrappedAlign(f, kWrappedAlign[column]);
    SDL_Surface* surface =
        wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(wrap))
                 : TTF_RenderUTF8_Blended(f, text.c_str(), white);
    if (!surface) return nullptr;
    TextEntry entry;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    entry.lastUsed = frame_;
    SDL_FreeSurface(surface);
    if (!entry.texture) return nullptr;
    return &texts_.emplace(probe_, entry).first->second;
}

void SdlDrawer::forgetOldText() {
    // The scan runs on every 120th frame, or on each frame once 512 texts are cached. A text last
    // used on frame 120 is exactly 120 frames old at frame 240, which is not yet too old, and goes
    // at frame 360.
    if (texts_.size() < kTextCacheLimit && frame_ % kTextKeepFrames != 0) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // Above 2048 entries texts are dropped whatever their age, in key order, until the count
        // is back at 2048; this can include texts drawn in this very frame.
        if (frame_ - it->second.lastUsed > kTextKeepFrames || texts_.size() > 4 * kTextCacheLimit) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {
/// An upright quad as the builder writes it (top-left, top-right, bottom-right, bottom-left).
struct UprightQuad {
    SDL_FRect dst;
    SDL_Rect src;
    SDL_RendererFlip flip;
    Rgba8 color;
};

bool Same(float a, float b) { return std::fabs(a - b) < 1e-3f; }
// SDL's copy call takes its source rectangle in whole pixels, so a quad that starts or ends inside
// a texel must be drawn as triangles to keep its exact cut.
bool WholeTexel(float v) { return std::fabs(v - std::round(v)) < 1e-3f; }

// Reads six indices as one rectangle, or returns false if the two triangles are not corners b,
// b+1, b+2 and b+2, b+3, b, the sides are not upright, the corner colours differ or the texture
// cut is not in whole texels. `q` is filled only on success.
bool ReadUprightQuad(const DrawList& list, const int* idx, int texW, int texH, UprightQuad& q) {
    const int b = idx[0];
    if (idx[1] != b + 1 || idx[2] != b + 2 || idx[3] != b + 2 || idx[4] != b + 3 || idx[5] != b) return false;
    const DrawVertex* v = &list.vertices[b];
    const bool upright = Same(v[0].position.y, v[1].position.y) && Same(v[2].position.y, v[3].position.y) &&
                         Same(v[0].position.x, v[3].position.x) && Same(v[1].position.x, v[2].position.x) &&
                         Same(v[0].uv.y, v[1].uv.y) && Same(v[0].uv.x, v[3].uv.x) &&
                         Same(v[1].uv.x, v[2].uv.x) && Same(v[2].uv.y, v[3].uv.y);
    if (!upright || !(v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[3].color))
        return false;
    const bool mirrorX = v[0].position.x > v[1].position.x, mirrorY = v[0].position.y > v[3].position.y;
    float u0 = v[0].uv.x * texW, u1 = v[1].uv.x * texW, t0 = v[0].uv.y * texH, t1 = v[3].uv.y * texH;
    // After these swaps u0 belongs to the left edge on screen and t0 to the top one, whichever way
    // the corners run. A quad mirrored in both position and uv therefore comes out unflipped.
    if (mirrorX) std::swap(u0, u1);
    if (mirrorY) std::swap(t0, t1);
    if (!WholeTexel(u0) || !WholeTexel(u1) || !WholeTexel(t0) || !WholeTexel(t1)) return false;
    int flip = SDL_FLIP_NONE;
    // A left edge that still has the larger u means a mirrored picture. With a 64 texel wide
    // texture and u running from 1 to 0, u0 = 64 and u1 = 0 become source x 0, width 64 and a
    // horizontal flip.
    if (u0 > u1) std::swap(u0, u1), flip |= SDL_FLIP_HORIZONTAL;
    if (t0 > t1) std::swap(t0, t1), flip |= SDL_FLIP_VERTICAL;
    const float x0 = std::min(v[0].position.x, v[1].position.x),
                y0 = std::min(v[0].position.y, v[3].position.y);
    q.dst = {x0, y0, std::fabs(v[1].position.x - v[0].position.x),
             std::fabs(v[3].position.y - v[0].position.y)};
    q.src = {static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(t0)),
             static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(t1 - t0))};
    q.flip = static_cast<SDL_RendererFlip>(flip);
    q.color = v[0].color;
    return true;
}
}  // namespace

bool SdlDrawer::drawAsRectangles(const DrawList& list, const DrawCommand& c) {
    // Upright pictures go through the renderer's blitter, much faster than its triangles.
    constexpr int kMaxQuads = 16;
    const int quads = c.indexCount / 6;
    if (c.indexCount % 6 != 0 || quads > kMaxQuads) return false;
    const int texW = c.texture >= 0 ? SpriteAssets::Texture(c.texture).width : 1;
    const int texH = c.texture >= 0 ? SpriteAssets::Texture(c.texture).height : 1;
    UprightQuad q[kMaxQuads];
    // All quads are read before the first is drawn: giving up halfway would make drawGeometry draw
    // the earlier ones a second time.
    for (int i = 0; i < quads; ++i)
        if (!ReadUprightQuad(list, list.indices.data() + c.firstIndex + i * 6, texW, texH, q[i]))
            return false;
    SDL_Texture* tex = texture(c.texture);
    for (int i = 0; i < quads; ++i) {
        if (!tex) {
            SDL_SetRenderDrawColor(renderer_, q[i].color.r, q[i].color.g, q[i].color.b, q[i].color.a);
            SDL_RenderFillRectF(renderer_, &q[i].dst);
            continue;
        }
        SDL_SetTextureColorMod(tex, q[i].color.r, q[i].color.g, q[i].color.b);
        SDL_SetTextureAlphaMod(tex, q[i].color.a);
        SDL_RenderCopyExF(renderer_, tex, &q[i].src, &q[i].dst, 0, nullptr, q[i].flip);
    }
    return true;
}

void SdlDrawer::drawGeometry(const DrawList& list, const DrawCommand& c) {
    // Must come before the calls below, where a null texture means a plain coloured shape.
    if (c.texture >= 0 && !texture(c.texture)) return;  // a picture that failed to load draws nothing
    if (drawAsRectangles(list, c)) return;
    SDL_RenderGeometry(
        renderer_, texture(c.texture), reinterpret_cast<const SDL_Vertex*>(list.vertices.data()),
        static_cast<int>(list.vertices.size()), list.indices.data() + c.firstIndex, c.indexCount);
}

void SdlDrawer::drawText(const DrawCommand& c) {
    const int size = std::max(1, static_cast<int>(std::lround(c.fontSize)));
    const float fx = HorizontalFraction(c.anchor), fy = VerticalFractionFromTop(c.anchor);
    // The horizontal fraction also picks the line alignment: 0.5 times 2 gives column 1, centred.
    // A rectangle width below 1 becomes wrap 0, meaning a single line.
    const TextEntry* e = textTexture(*c.text, size, c.bold, static_cast<int>(c.rect.width),
                                     static_cast<int>(std::lround(fx * 2)));
    if (!e) return;
    const Rgba8 color = ToRgba8(c.color);
    SDL_SetTextureColorMod(e->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(e->texture, color.a);
    // The space left over is shared out by the anchor's fractions. A text 80 wide, centred in a
    // rectangle at x 100 with width 200, starts at 100 + 120 * 0.5 = 160. A text larger than its
    // rectangle gives a negative rest and sticks out.
    SDL_FRect dst{c.rect.x + (c.rect.width - e->width) * fx, c.rect.y + (c.rect.height - e->height) * fy,
                  static_cast<float>(e->width), static_cast<float>(e->height)};
    SDL_RenderCopyF(renderer_, e->texture, nullptr, &dst);
}

void SdlDrawer::Draw(const DrawList& list) {
    // Counted before any drawing, so texts used in this pass carry the current number when
    // forgetOldText compares ages at the end.
    ++frame_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& c : list.commands) {
        switch (c.kind) {
            case DrawKind::Clear: {
                const Rgba8 color = ToRgba8(c.color);
                // Fills the game's area only: letterbox bars stay black.
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
                SDL_RenderFillRect(renderer_, nullptr);
                // Blending is switched back on because untextured rectangles in later commands
                // depend on it for their alpha.
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                break;
            }
            case DrawKind::Geometry:
                drawGeometry(list, c);
                break;
            case DrawKind::Text:
                if (c.text && !c.text->empty()) drawText(c);
                break;
        }
    }
    forgetOldText();
}

void SdlDrawer::DrawText(const std::string& text, float size, Color color, SDL_FPoint at) {
    DrawCommand c;
    c.kind = DrawKind::Text;
    c.text = &text;
    c.fontSize = size;
    c.color = color;
    // The empty rectangle turns wrapping off and makes `at` the point the anchor refers to; the
    // anchor itself is left at DrawCommand's default.
    c.rect = {at.x, at.y, 0, 0};
    drawText(c);
}

}  // namespace engine
