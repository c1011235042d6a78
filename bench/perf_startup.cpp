// Start-up to the first drawn frame, in a fresh process each time: the game (the first frame's art read
// and checked, runtime, shell, services, the first frame run and drawn by the software renderer at
// 800 x 480; the rest of the art is read after it, as the program does) beside
// a bare SDL program that opens the same renderer and draws the same first picture (the splash: its
// fills and its caption, rendered with the same font).
#include <SDL.h>
#include <SDL_ttf.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/game.h"
#include "measure.h"
#include "platform/renderer.h"

extern char** environ;

namespace {

constexpr int kRuns = 15;
double started = 0;

int game() {
    auto saveDir = std::filesystem::temp_directory_path() / ("escape-perf-start-" + std::to_string(::getpid()));
    GameOptions o;
    o.artDir = std::filesystem::path(ESCAPE_ASSET_DIR) / "art";
    o.saveDir = saveDir;
    Game g(o);
    g.launch();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, platform::kSurfaceFormat);
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surface);
    {
        platform::StageRenderer stage(ren, ESCAPE_FONT_FILE);
        stage.draw(g.runtime(), 800, 480);
        SDL_RenderFlush(ren);
        std::printf("%f\n", bench::nowMs() - started);
        std::fflush(stdout);
    }
    SDL_DestroyRenderer(ren);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(saveDir);
    return 0;
}

// The same SDL and TTF calls as the game's first frame: the renderer opens its font at 16 to check it,
// then the splash caption (28 px) is rendered centred in a wrap as wide as its box (800 px), which
// makes an 800 px wide texture, smoothed for stretched windows and centred on the stage; the clear
// and the opaque fills are drawn without blending. (The reference used to render the caption left
// aligned at its own width, 331 px: the same picture, but less text work than the game does.)
int bare() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, platform::kSurfaceFormat);
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(surface);
    TTF_Init();
    TTF_Font* f16 = TTF_OpenFont(ESCAPE_FONT_FILE, 16);
    TTF_Font* f = TTF_OpenFont(ESCAPE_FONT_FILE, 28);
    TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* text = TTF_RenderUTF8_Blended_Wrapped(f, "A small studio presents", SDL_Color{0x90, 0xca, 0xf9, 255}, 800);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(ren, text);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    SDL_RenderSetViewport(ren, nullptr);
    SDL_RenderSetClipRect(ren, nullptr);
    SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
    SDL_RenderClear(ren);
    SDL_SetRenderDrawColor(ren, 0x10, 0x18, 0x20, 255);
    SDL_RenderFillRect(ren, nullptr);
    SDL_SetRenderDrawColor(ren, 0x0d, 0x1b, 0x2a, 255);
    SDL_RenderFillRect(ren, nullptr);
    SDL_Rect dst{static_cast<int>(std::lround(400 - text->w / 2.0)), static_cast<int>(std::lround(240 - text->h / 2.0)),
                 text->w, text->h};
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(ren, tex, nullptr, &dst);
    SDL_RenderFlush(ren);
    std::printf("%f\n", bench::nowMs() - started);
    std::fflush(stdout);
    SDL_DestroyTexture(tex);
    SDL_FreeSurface(text);
    TTF_CloseFont(f);
    TTF_CloseFont(f16);
    TTF_Quit();
    SDL_DestroyRenderer(ren);
    SDL_FreeSurface(surface);
    return 0;
}

// Runs this program in `mode` and reads the time it printed.
double run(const char* mode) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    char self[] = "/proc/self/exe";
    std::string m = mode;
    char* argv[] = {self, m.data(), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, "/proc/self/exe", &fa, nullptr, argv, environ) != 0) return -1;
    posix_spawn_file_actions_destroy(&fa);
    close(out[1]);
    char buf[64] = {0};
    ssize_t n = read(out[0], buf, sizeof buf - 1);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return n > 0 ? std::atof(buf) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    started = bench::nowMs();
    if (argc > 1 && std::strcmp(argv[1], "game") == 0) return game();
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0) return bare();
    std::vector<double> g, b;
    for (int i = 0; i < kRuns; ++i) {
        g.push_back(run("game"));
        b.push_back(run("bare"));
    }
    bench::line("startup.first_frame", bench::median(g), "ms", bench::median(b), "ms bare SDL");
    return 0;
}
