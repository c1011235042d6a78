#pragma once
// Draws the runtime's display tree with an SDL renderer: looks (fill, outline, picture, caption), text fields,
// glow halos, bitmaps and sprite batches, alpha and scale down the tree. The 800 x 480 stage is
// stretched to fill the output exactly, anchored top left.
//
// It issues no more than the picture needs: opaque fills and images are copied without blending,
// nothing wholly outside the view or its masks is drawn, nor anything an opaque draw above wholly
// covers (see DrawList), a caption is rendered to a texture once per text, size, colour and layout
// (looked up without building a key), and a sprite batch is one geometry call over one texture of
// its images.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/draw_list.h"
#include "platform/svg_pictures.h"
#include "runtime/image.h"
#include "runtime/runtime.h"

namespace platform {

// The pixel format of every surface drawn to without a window (screenshots, tests, benchmarks):
// the one SDL's software renderer has its fast paths for.
inline constexpr Uint32 kSurfaceFormat = SDL_PIXELFORMAT_ARGB8888;

// A look's outline is drawn this thick inside its rectangle (stage units); its caption is wrapped
// this far inside the left and right edges, so no text runs into its frame.
inline constexpr float kOutline = 2;
inline constexpr float kCaptionInset = 3;

class StageRenderer {
  public:
    // Text entries, images and batches not drawn for this many frames are released.
    static constexpr uint64_t kTextIdleFrames = 300;
    // The pictures' textures hold at most this many outputs' worth of pixels (see SvgPictures).
    static constexpr size_t kPictureScreens = 8;
    // Pictures are planned ahead every this many frames drawn.
    static constexpr uint64_t kPlanEvery = 8;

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
    // Draw calls issued by the last draw() (each fill, copy, geometry call and clip change), and the
    // draws it left out as covered by an opaque one above.
    uint64_t lastDrawCalls() const { return drawCalls_; }
    uint64_t lastCoveredDraws() const { return list_.covered(); }
    // While set, every SDL call of draw() is also appended here.
    void record(std::vector<DrawCall>* out) { record_ = out; }
    // Pictures held as textures, and how many were rasterised since construction.
    const SvgPictures& pictures() const { return pictures_; }
    // The window's: pictures rasterised on a worker and planned ahead (see SvgPictures).
    void picturesAhead(bool on) { pictures_.setAsync(on); }
    // Between frames: textures made of the pictures rasterised, for at most `ms`. True when one that
    // the last frame wanted arrived (draw again).
    bool uploadPictures(double ms) { return pictures_.upload(ms, frame_); }
    bool picturesWaiting() const { return pictures_.waiting(); }
    // Whether covered draws are left out (on by default; the picture is the same either way).
    void setSkipCovered(bool on) { list_.setSkipCovered(on); }

  private:
    // Text, pixel size, colour (0xRRGGBB), wrap width, alignment. The cache is searched with a view of
    // the text, so a frame that draws only cached captions allocates nothing.
    struct TextKey {
        std::string text;
        int size, rgb, wrap, align;
    };
    struct TextKeyView {
        std::string_view text;
        int size, rgb, wrap, align;
    };
    struct TextHash {
        using is_transparent = void;
        size_t operator()(const TextKeyView& k) const;
        size_t operator()(const TextKey& k) const { return (*this)(TextKeyView{k.text, k.size, k.rgb, k.wrap, k.align}); }
    };
    struct TextEq {
        using is_transparent = void;
        static TextKeyView view(const TextKey& k) { return {k.text, k.size, k.rgb, k.wrap, k.align}; }
        static TextKeyView view(const TextKeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            TextKeyView x = view(a), y = view(b);
            return x.size == y.size && x.rgb == y.rgb && x.wrap == y.wrap && x.align == y.align && x.text == y.text;
        }
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;  // null for text that renders to nothing (blank)
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    struct ImageEntry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        bool opaque = false;
        uint64_t lastUsed = 0;
    };
    struct AtlasEntry {
        SDL_Texture* texture = nullptr;
        std::vector<std::pair<uint64_t, uint64_t>> images;  // (id, version) it was built from
        std::vector<SDL_FRect> uv;                           // each image's place, in 0..1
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
    // A soft halo around `around` (stage coordinates): what the object draws.
    void drawGlow(const rt::GlowFilter& glow, const rt::Rect& around, float alpha);
    void drawBitmap(const rt::Bitmap& bm, const Ctx& c);
    void drawBatch(const rt::SpriteBatch& batch, const Ctx& c);
    // Appends the batch's visible sprites to the frame's vertices, as quads.
    void batchQuads(const rt::SpriteBatch& batch, const Ctx& c, const AtlasEntry& atlas);
    // Fills a rectangle given in stage coordinates, snapped to output pixels.
    void fillStageRect(const rt::Rect& r, rt::Color col, float alpha);
    void strokeStageRect(const rt::Rect& r, float thickness, rt::Color col, float alpha);
    // A stage rectangle in output pixels, its edges (not its size) snapped, so neighbours meet.
    SDL_Rect snapped(const rt::Rect& r) const;
    // Draws the look's picture over its rectangle; false when it has none or it cannot be drawn.
    bool drawPicture(const rt::Look& look, const rt::Rect& r, const Ctx& c);
    // A text texture from the cache (rendered on a miss); null when there is no font or nothing to show.
    const TextEntry* text(const std::string& s, int pixelSize, rt::Color col, int wrapPx, int align);
    TTF_Font* font(int pixelSize);
    const ImageEntry* imageTexture(const rt::Image& img);
    AtlasEntry* atlasFor(const rt::SpriteBatch& batch);
    void evictIdle();
    // Whether a rectangle of output pixels shows through the current clip (or the output).
    bool visible(const SDL_Rect& px) const;
    bool visible(const SDL_FRect& px) const;

    SDL_Renderer* renderer_;
    DrawList list_;
    SvgPictures pictures_;
    bool labels_ = false;  // the labels layer, as the runtime had it at this draw
    std::string fontFile_;
    bool ttfStarted_ = false;
    bool fontBroken_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<TextKey, TextEntry, TextHash, TextEq> texts_;
    std::unordered_map<uint64_t, ImageEntry> images_;
    std::unordered_map<uint64_t, AtlasEntry> atlases_;
    uint64_t frame_ = 0;
    uint64_t textsRendered_ = 0;
    uint64_t drawCalls_ = 0;
    std::vector<DrawCall>* record_ = nullptr;
    uint64_t planned_ = 0;  // the frame pictures were last planned at
    int plannedW_ = 0, plannedH_ = 0;  // and the output's size then
    float outSx_ = 1, outSy_ = 1;  // output pixels per stage unit
    SDL_Rect view_{0, 0, 0, 0};   // the output
    const SDL_Rect* clip_ = nullptr;  // the clip in force (null: the output)
};

}  // namespace platform
