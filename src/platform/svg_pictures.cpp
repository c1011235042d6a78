#include "platform/svg_pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/renderer.h"
#include "runtime/log.h"
#include "runtime/picture_check.h"

namespace platform {

namespace {

SDL_Surface* loadSized(const std::string& text, int w, int h, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* drawn = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!drawn) error = std::string("is not a picture the loader can draw (") + IMG_GetError() + ")";
    return drawn;
}

}  // namespace

SDL_Surface* rasteriseSvg(const std::filesystem::path& file, int w, int h, std::string& error) {
    if (w < 1 || h < 1 || w > SvgPictures::kMaxSide || h > SvgPictures::kMaxSide) {
        error = "cannot be drawn at " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
        return nullptr;
    }
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot be read";
        return nullptr;
    }
    if (size > SvgPictures::kMaxFileBytes) {
        error = "is larger than " + std::to_string(SvgPictures::kMaxFileBytes >> 20) + " MiB";
        return nullptr;
    }
    std::string text(static_cast<size_t>(size), '\0');
    std::ifstream in(file, std::ios::binary);
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        error = "cannot be read";
        return nullptr;
    }
    // What the loader would draw wrong without a word is refused, as the art check refuses it.
    rt::SvgShape shape;
    if (std::string fault = rt::svgFault(text, shape); !fault.empty()) {
        error = "is refused: " + fault;
        return nullptr;
    }
    SDL_Surface* drawn = loadSized(text, w, h, error);
    // The loader keeps the picture's shape, at the smaller of the two scales. A stage stretched
    // unevenly (a window of another shape) would then enlarge it one way and blur it: draw it at the
    // larger scale instead, which is then only narrowed.
    if (drawn && (drawn->w < w - 1 || drawn->h < h - 1)) {
        const double k = std::max(static_cast<double>(w) / drawn->w, static_cast<double>(h) / drawn->h);
        const int kw = static_cast<int>(std::ceil(drawn->w * k)), kh = static_cast<int>(std::ceil(drawn->h * k));
        SDL_FreeSurface(drawn);
        drawn = kw <= SvgPictures::kMaxSide && kh <= SvgPictures::kMaxSide ? loadSized(text, kw, kh, error)
                                                                          : loadSized(text, w, h, error);
    }
    if (!drawn) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, kSurfaceFormat, 0);
    SDL_FreeSurface(drawn);
    if (!argb) error = SDL_GetError();
    return argb;
}

SvgPictures::~SvgPictures() { clear(); }

void SvgPictures::clear() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
    entries_.clear();
    broken_.clear();
}

void SvgPictures::setFolder(const std::filesystem::path& folder) {
    if (folder == folder_) return;
    clear();
    folder_ = folder;
}

SDL_Texture* SvgPictures::get(const std::string& key, int w, int h, uint64_t frame) {
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second.w == w && it->second.h == h) {
        it->second.lastUsed = frame;
        return it->second.texture;
    }
    if (broken_.count(key)) return nullptr;
    const std::filesystem::path file = folder_ / (key + ".svg");
    std::string error;
    SDL_Surface* surface = rasteriseSvg(file, w, h, error);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface && !texture) error = SDL_GetError();
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
        broken_.insert(key);
        rt::log(rt::LogLevel::Error, "picture '" + key + "' (" + file.string() + ") " + error +
                                         "; its look is drawn without it");
        return nullptr;
    }
    ++rasterised_;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (it == entries_.end()) it = entries_.emplace(key, Entry{}).first;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it->second = Entry{texture, w, h, frame};
    return texture;
}

void SvgPictures::dropUnusedSince(uint64_t before) {
    std::erase_if(entries_, [&](auto& entry) {
        if (entry.second.lastUsed >= before) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace platform
