#include "platform/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "platform/renderer.h"

namespace platform {

bool renderStageToPng(rt::Runtime& rt, const std::string& fontFile, const std::string& pngPath,
                      std::string& error) {
    const int w = static_cast<int>(rt::Runtime::kStageWidth), h = static_cast<int>(rt::Runtime::kStageHeight);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, platform::kSurfaceFormat), SDL_FreeSurface);
    if (!surface) {
        error = std::string("cannot make a drawing surface: ") + SDL_GetError();
        return false;
    }
    // The software renderer draws straight into the surface; it needs no video subsystem.
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    if (!renderer) {
        error = std::string("cannot make a software renderer: ") + SDL_GetError();
        return false;
    }
    {
        StageRenderer stage(renderer.get(), fontFile);
        stage.draw(rt, w, h);
        SDL_RenderFlush(renderer.get());
    }
    if (IMG_SavePNG(surface.get(), pngPath.c_str()) != 0) {
        error = "cannot write '" + pngPath + "': " + SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace platform
