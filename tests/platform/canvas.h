/*
 * Drawing goes through `renderer`, and the pixel, lit and box queries all read through at(), which
 * flushes queued draws first so they see everything drawn so far.
 */
#pragma once
// The drawing tests' canvas: a software renderer drawing into a surface whose pixels a test reads back.
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/renderer.h"

struct Canvas {
    // Must stay declared before `renderer`, whose initialiser uses it.
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Canvas(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, platform::kSurfaceFormat)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Color at(int x, int y) const {
        SDL_RenderFlush(renderer);
        Uint32 px;
        // Rows lie `pitch` bytes apart, which can exceed w * 4; x and y must be inside the
        // surface, as nothing checks them.
        std::memcpy(&px, static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
        SDL_Color c;
        SDL_GetRGBA(px, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    bool lit(int x, int y) const {
        SDL_Color c = at(x, y);
        return c.r || c.g || c.b;
    }
    struct Box {
        int l, t, r, b;  // inclusive; l = -1 when nothing is lit
    };
    Box litBox() const {
        int l = -1, t = 0, r = 0, b = 0;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                if (lit(x, y)) {
                    // Rows are scanned downwards, so the first lit pixel fixes t: (5, 2) then (3,
                    // 4) gives {3, 2, 5, 4}.
                    if (l < 0) l = r = x, t = b = y;
                    l = std::min(l, x), r = std::max(r, x), b = y;
                }
        return {l, t, r, b};
    }
};
