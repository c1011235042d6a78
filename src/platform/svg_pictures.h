#pragma once
// The looks' pictures: SVG files rasterised at the size they are drawn on the screen, each kept as a
// texture until it is drawn at another size. A file that is missing or cannot be drawn is said once
// in the log and then left alone (its look is drawn without it).
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace platform {

// Rasterises the SVG file `file` at w x h pixels into an ARGB8888 surface (the caller frees it); null
// with `error` when the file cannot be read or drawn, or uses what the loader cannot draw.
SDL_Surface* rasteriseSvg(const std::filesystem::path& file, int w, int h, std::string& error);

class SvgPictures {
  public:
    // Larger rasterisations are refused: no screen needs them.
    static constexpr int kMaxSide = 8192;
    // A picture's file larger than this is not read (a room is some tens of kilobytes).
    static constexpr size_t kMaxFileBytes = 4u << 20;

    explicit SvgPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SvgPictures();
    SvgPictures(const SvgPictures&) = delete;
    SvgPictures& operator=(const SvgPictures&) = delete;

    // Where the keys' files are (KEY -> folder/KEY.svg); a change of folder forgets every picture.
    void setFolder(const std::filesystem::path& folder);
    // The picture `key` at w x h pixels, rasterised now when it is not held at that size; null when it
    // cannot be drawn.
    SDL_Texture* get(const std::string& key, int w, int h, uint64_t frame);
    // Releases the pictures not drawn since `before`.
    void dropUnusedSince(uint64_t before);

    size_t held() const { return entries_.size(); }
    uint64_t rasterised() const { return rasterised_; }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    void clear();

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_set<std::string> broken_;  // said in the log once, not tried again
    uint64_t rasterised_ = 0;
};

}  // namespace platform
