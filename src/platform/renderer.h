#pragma once
// Draws the runtime's display tree with an SDL renderer: looks (fill, outline, caption), text fields,
// glow halos, alpha and scale down the tree. The 800 x 480 stage is stretched to fill the output exactly,
// anchored top left.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "runtime/runtime.h"

namespace platform {

class StageRenderer {
  public:
    // Text entries not drawn for this many frames are released.
    static constexpr uint64_t kTextIdleFrames = 300;

    StageRenderer(SDL_Renderer* renderer, const std::string& fontFile);
    ~StageRenderer();
    StageRenderer(const StageRenderer&) = delete;
    StageRenderer& operator=(const StageRenderer&) = delete;

    // Clears the output and draws the whole stage at outWidth x outHeight pixels.
    void draw(rt::Runtime& rt, int outWidth, int outHeight);

    // Text cache figures: entries held, and how many texts were rendered since construction.
    size_t cachedTexts() const { return texts_.size(); }
    uint64_t textsRendered() const { return textsRendered_; }
    bool hasFont() const { return !fontBroken_; }

  private:
    struct TextEntry {
        SDL_Texture* texture = nullptr;  // null for text that renders to nothing (blank)
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    // Where the current object draws: stage transform, accumulated alpha.
    struct Ctx {
        rt::Transform t;
        float alpha;
        std::optional<SDL_Rect> clip;  // output pixels, from the masks above
    };

    void drawObject(rt::DisplayObject& obj, const Ctx& parent);
    void drawLook(const rt::Look& look, const Ctx& c);
    void drawTextField(const rt::TextField& tf, const Ctx& c);
    void drawGlow(const rt::GlowFilter& glow, const rt::Rect& stageBounds, float alpha);
    // Fills a rectangle given in stage coordinates, snapped to output pixels.
    void fillStageRect(const rt::Rect& r, rt::Color col, float alpha);
    void strokeStageRect(const rt::Rect& r, float thickness, rt::Color col, float alpha);
    // A text texture from the cache (rendered on a miss); null when there is no font or nothing to show.
    const TextEntry* text(const std::string& s, int pixelSize, rt::Color col, int wrapPx, int align);
    TTF_Font* font(int pixelSize);
    void evictIdle();

    SDL_Renderer* renderer_;
    std::string fontFile_;
    bool ttfStarted_ = false;
    bool fontBroken_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, TextEntry> texts_;
    uint64_t frame_ = 0;
    uint64_t textsRendered_ = 0;
    float outSx_ = 1, outSy_ = 1;  // output pixels per stage unit
};

}  // namespace platform
