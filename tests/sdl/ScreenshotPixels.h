#pragma once
#include <SDL.h>

#include <algorithm>
#include <set>
#include <tuple>

/// Reading the pixels of an offscreen picture (RGBA32, rows from the top).
namespace screenshot {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

inline Rgb PixelAt(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

/// The same with y counted up from the bottom row, as screen rectangles are.
inline Rgb PixelAtUp(SDL_Surface* s, int x, int y) { return PixelAt(s, x, s->h - 1 - y); }

/// The different colours in a rectangle of the picture (rows from the top), clipped to it.
inline size_t ColoursIn(SDL_Surface* s, int x0, int y0, int x1, int y1) {
    std::set<std::tuple<int, int, int>> colours;
    for (int y = std::max(0, y0); y < std::min(s->h, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(s->w, x1); ++x) {
            const Rgb p = PixelAt(s, x, y);
            colours.insert({p.r, p.g, p.b});
        }
    return colours.size();
}

}  // namespace screenshot
