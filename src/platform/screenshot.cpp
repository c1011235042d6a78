#include "platform/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/renderer.h"

namespace platform {
namespace {

// Writes the PNG to a new file beside `pngPath` and renames it over: whatever lies at the path, a
// link included, is replaced and never written through.
bool writePng(SDL_Surface* surface, const std::string& pngPath, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(pngPath, ec))) {
        error = "cannot write '" + pngPath + "': it is a folder";
        return false;
    }
    const std::string tmp = pngPath + ".tmp";
    std::filesystem::remove(tmp, ec);  // a stale one, or a link planted in its place
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write '" + pngPath + "': " + std::strerror(errno);
        return false;
    }
    auto fail = [&](const std::string& why) {
        std::filesystem::remove(tmp, ec);
        error = "cannot write '" + pngPath + "': " + why;
        return false;
    };
    FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        ::close(fd);
        return fail(std::strerror(errno));
    }
    SDL_RWops* out = SDL_RWFromFP(file, SDL_TRUE);  // closes the file when it is freed
    if (!out) {
        std::fclose(file);
        return fail(SDL_GetError());
    }
    bool written = IMG_SavePNG_RW(surface, out, 0) == 0;
    std::string why = written ? "" : SDL_GetError();
    if (SDL_RWclose(out) != 0 && written) {  // the last bytes reach the file here
        written = false;
        why = SDL_GetError();
    }
    if (!written) return fail(why);
    if (std::rename(tmp.c_str(), pngPath.c_str()) != 0) return fail(std::strerror(errno));
    return true;
}

}  // namespace

bool renderStageToPng(rt::Runtime& rt, const std::string& fontFile, const std::string& pngPath,
                      std::string& error, int scale) {
    const int w = static_cast<int>(rt::Runtime::kStageWidth) * scale;
    const int h = static_cast<int>(rt::Runtime::kStageHeight) * scale;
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
    return writePng(surface.get(), pngPath, error);
}

}  // namespace platform
