// The start-up benchmark's reference: a bare SDL program, spawned as the game is and linking the same
// shared libraries, that draws one text (the splash's caption) and nothing else.
//   startup_bare headless FILE.png  draws it with the software renderer at the stage's size and
//                                   writes the picture as a PNG, as a screenshot of the game is
//   startup_bare window             draws it in a window made as the game's is (the stage's shape at
//                                   the largest size the display holds, the same renderer), presents
//                                   it, says so on standard error as the game's log does, and waits
//                                   to be ended
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kStageW = 800, kStageH = 480;

// The caption centred on black, at the size a stage of `h` pixels shows it.
bool drawText(SDL_Renderer* ren, int w, int h) {
    TTF_Font* font = TTF_OpenFont(ESCAPE_FONT_FILE, 28 * h / kStageH);
    SDL_Surface* text = font ? TTF_RenderUTF8_Blended(font, "A small studio presents", SDL_Color{0x90, 0xca, 0xf9, 255}) : nullptr;
    SDL_Texture* tex = text ? SDL_CreateTextureFromSurface(ren, text) : nullptr;
    bool ok = tex != nullptr;
    if (ok) {
        SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
        SDL_RenderClear(ren);
        SDL_Rect dst{(w - text->w) / 2, (h - text->h) / 2, text->w, text->h};
        ok = SDL_RenderCopy(ren, tex, nullptr, &dst) == 0;
    }
    if (tex) SDL_DestroyTexture(tex);
    if (text) SDL_FreeSurface(text);
    if (font) TTF_CloseFont(font);
    return ok;
}

bool headless(const char* png) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kStageW, kStageH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* ren = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    bool ok = ren && drawText(ren, kStageW, kStageH);
    if (ren) SDL_RenderFlush(ren);
    ok = ok && IMG_SavePNG(surface, png) == 0;
    if (ren) SDL_DestroyRenderer(ren);
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

bool window() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_Rect area{0, 0, kStageW, kStageH};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) SDL_GetDisplayBounds(0, &area);
    const int k = std::max(1, std::min(area.w / 5, area.h / 3));  // the stage's 5:3
    SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 5 * k, 3 * k,
                                       SDL_WINDOW_RESIZABLE);
    SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!ren || !drawText(ren, 5 * k, 3 * k)) return false;
    SDL_RenderPresent(ren);
    std::fprintf(stderr, "debug: window: first frame shown\n");
    std::fflush(stderr);
    for (SDL_Event e; SDL_WaitEvent(&e) && e.type != SDL_QUIT;) {
    }
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool isHeadless = argc == 3 && std::strcmp(argv[1], "headless") == 0;
    if (!isHeadless && !(argc == 2 && std::strcmp(argv[1], "window") == 0)) {
        std::fprintf(stderr, "usage: startup_bare headless FILE.png | startup_bare window\n");
        return 2;
    }
    bool ok = TTF_Init() == 0 && (isHeadless ? headless(argv[2]) : window());
    if (!ok) std::fprintf(stderr, "startup_bare: %s\n", SDL_GetError());
    TTF_Quit();
    SDL_Quit();
    return ok ? 0 : 1;
}
