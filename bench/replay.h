#pragma once
// Frames of the game recorded for a bare replay (the reference of the drawing benchmarks), replayed
// with copies of their textures: the game frees a texture it has not drawn for a while, and the replay
// must keep drawing everything the game drew.
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "platform/renderer.h"

namespace bench {

class Replay {
  public:
    explicit Replay(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~Replay() {
        for (auto& [original, copy] : copies_) SDL_DestroyTexture(copy);
    }
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Where the renderer records the next frame.
    std::vector<platform::DrawCall>* next() { return &frames_.emplace_back(); }
    size_t size() const { return frames_.size(); }
    const std::vector<platform::DrawCall>& frame(size_t i) const { return frames_[i]; }

    // Points every recorded call at a copy of its texture. Call it while the textures are alive: less
    // than StageRenderer::kTextIdleFrames after the first frame was recorded. Empty, or what failed.
    std::string ownTextures() {
        for (auto& frame : frames_)
            for (platform::DrawCall& d : frame) {
                if (!d.texture) continue;
                auto [it, fresh] = copies_.try_emplace(d.texture, nullptr);
                if (fresh && !(it->second = copy(d.texture))) return std::string("cannot copy a texture: ") + SDL_GetError();
                d.texture = it->second;
            }
        return "";
    }

    // Replays frame i (the frames repeat).
    void play(size_t i) const { platform::replay(renderer_, frames_[i % frames_.size()]); }

  private:
    // The texture drawn into a new one of the same size, format and settings, on the same renderer.
    SDL_Texture* copy(SDL_Texture* t) {
        Uint32 format = 0;
        int w = 0, h = 0;
        if (SDL_QueryTexture(t, &format, nullptr, &w, &h) != 0) return nullptr;
        SDL_Texture* c = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!c) return nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_GetTextureBlendMode(t, &blend);
        SDL_GetTextureScaleMode(t, &scale);
        SDL_GetTextureColorMod(t, &r, &g, &b);
        SDL_GetTextureAlphaMod(t, &a);
        // Pixel for pixel: no blending, no tint, no filtering.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        SDL_Texture* target = SDL_GetRenderTarget(renderer_);
        const bool copied = SDL_SetRenderTarget(renderer_, c) == 0 && SDL_RenderCopy(renderer_, t, nullptr, nullptr) == 0;
        SDL_SetRenderTarget(renderer_, target);
        // The game's texture as it was (a batch's atlas keeps its blend mode between frames).
        SDL_SetTextureBlendMode(t, blend);
        SDL_SetTextureScaleMode(t, scale);
        SDL_SetTextureColorMod(t, r, g, b);
        SDL_SetTextureAlphaMod(t, a);
        SDL_SetTextureBlendMode(c, blend);
        SDL_SetTextureScaleMode(c, scale);
        if (!copied) {
            SDL_DestroyTexture(c);
            return nullptr;
        }
        return c;
    }

    SDL_Renderer* renderer_;
    std::vector<std::vector<platform::DrawCall>> frames_;
    std::map<SDL_Texture*, SDL_Texture*> copies_;
};

}  // namespace bench
