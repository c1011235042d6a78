#pragma once
// The draws of one frame, listed in order while the stage is walked and issued to SDL once the list
// is whole. A draw without blending (the clear, an opaque fill, an opaque picture) overwrites every
// pixel of its rectangle, so a draw below it that lies wholly inside that rectangle cannot show: it is
// left out, and the picture is the same. (A close-up's panel hides most of the room behind it.)
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// One SDL call as the renderer issued it, for replaying a frame with bare SDL (the benchmarks).
struct DrawCall {
    enum class Kind { Clear, Fill, Clip, Copy, Geometry } kind;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Color color{0, 0, 0, 255};  // Fill: the colour; Copy/Geometry: the colour and alpha modulation
    SDL_Rect rect{0, 0, 0, 0};      // Fill, Copy: destination; Clip: the clip (w = -1 for none)
    SDL_Rect src{0, 0, 0, 0};       // Copy: source (w = -1 for the whole texture)
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;  // Geometry
    std::vector<int> indices;
};

// Replays recorded calls with plain SDL.
void replay(SDL_Renderer* renderer, const std::vector<DrawCall>& calls);

class DrawList {
  public:
    explicit DrawList(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Starts a frame of `view` (the output's pixels); its first draw clears it to black.
    void start(const SDL_Rect& view);
    // The frame's draws, in order, each cut to `clip` (null: the output).
    void fill(const SDL_Rect& px, SDL_Color color, const SDL_Rect* clip);
    // A texture drawn white-tinted at `alpha`; `scale`, when given, is set on the texture for it.
    void copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst, SDL_BlendMode blend, uint8_t alpha,
              std::optional<SDL_ScaleMode> scale, const SDL_Rect* clip);
    // The frame's vertices: a geometry call draws those from `first` to the end, four to a quad.
    std::vector<SDL_Vertex>& vertices() { return vertices_; }
    void geometry(SDL_Texture* texture, size_t first, const SDL_Rect* clip);

    // Issues the frame to SDL, each call also appended to `record` when given; the renderer is left
    // without a clip. Returns the SDL calls made (clip changes included).
    uint64_t issue(std::vector<DrawCall>* record);
    // Draws of the last issued frame left out as covered.
    uint64_t covered() const { return covered_; }
    // Whether covered draws are left out (on by default).
    void setSkipCovered(bool on) { skipCovered_ = on; }

  private:
    struct Draw {
        DrawCall call;  // as issued; a geometry call's vertices are its quads in vertices_
        std::optional<SDL_ScaleMode> scale;
        size_t first = 0, quads = 0;
        std::optional<SDL_Rect> clip;
        SDL_Rect area{0, 0, 0, 0};  // the output pixels it can change
        bool covered = false;
    };
    // Lists a draw that changes at most `reach` (output pixels), cut to the clip and the output.
    void add(Draw d, const SDL_Rect& reach, const SDL_Rect* clip);
    // Marks each draw that lies wholly inside the rectangle of an unblended draw above it.
    void markCovered();

    SDL_Renderer* renderer_;
    SDL_Rect view_{0, 0, 0, 0};
    std::vector<Draw> draws_;  // kept between frames, like the rest: a warm frame allocates nothing
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;  // one pattern a quad, only ever extended
    std::vector<SDL_Rect> covers_;
    bool skipCovered_ = true;
    uint64_t covered_ = 0;
};

}  // namespace platform
