#pragma once
#include <SDL.h>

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

}  // namespace screenshot
