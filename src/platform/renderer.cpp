#include "platform/renderer.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "runtime/log.h"

namespace platform {
namespace {

constexpr float kOutline = 2;     // outline thickness, stage units
constexpr int kMaxFontPx = 512;   // beyond this a caption is not worth a texture
constexpr size_t kMaxFonts = 48;  // open font sizes kept at once

uint8_t scaled(uint8_t a, float alpha) {
    return static_cast<uint8_t>(std::clamp(std::lround(a * alpha), 0L, 255L));
}

// Reports a font file that cannot be opened once per process, not once per renderer or frame.
void reportBrokenFont(const std::string& file, const char* why) {
    static std::set<std::string> reported;
    if (reported.insert(file).second)
        rt::log(rt::LogLevel::Error,
                "font '" + file + "' cannot be opened (" + why + "); drawing without text");
}

}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer, const std::string& fontFile)
    : renderer_(renderer), fontFile_(fontFile) {
    if (TTF_Init() == 0) {
        ttfStarted_ = true;
    } else {
        fontBroken_ = true;
        reportBrokenFont(fontFile_, TTF_GetError());
    }
    // Probe the file once so a missing font shows at start-up, not at the first caption.
    if (!fontBroken_ && !font(16)) fontBroken_ = true;
}

StageRenderer::~StageRenderer() {
    for (auto& [key, e] : texts_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* StageRenderer::font(int pixelSize) {
    if (fontBroken_) return nullptr;
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    // Scale tweens can ask for many sizes; start over rather than keep them all open.
    if (fonts_.size() >= kMaxFonts) {
        for (auto& [size, f] : fonts_) TTF_CloseFont(f);
        fonts_.clear();
    }
    TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (!f) {
        fontBroken_ = true;
        reportBrokenFont(fontFile_, TTF_GetError());
        return nullptr;
    }
    fonts_[pixelSize] = f;
    return f;
}

const StageRenderer::TextEntry* StageRenderer::text(const std::string& s, int pixelSize, rt::Color col,
                                                    int wrapPx, int align) {
    if (s.empty() || fontBroken_ || pixelSize < 1 || pixelSize > kMaxFontPx) return nullptr;
    std::string key;
    key.reserve(s.size() + 24);
    key += std::to_string(pixelSize);
    key += ',';
    key += std::to_string((col.r << 16) | (col.g << 8) | col.b);
    key += ',';
    key += std::to_string(wrapPx);
    key += ',';
    key += std::to_string(align);
    key += '|';
    key += s;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextEntry e;
        if (TTF_Font* f = font(pixelSize)) {
            TTF_SetFontWrappedAlign(f, align);
            SDL_Color c{col.r, col.g, col.b, 255};
            // Wrapped rendering also honours line breaks; a wrap width of 0 breaks at newlines only.
            SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), c, static_cast<Uint32>(wrapPx));
            if (surf) {
                e.texture = SDL_CreateTextureFromSurface(renderer_, surf);
                e.w = surf->w;
                e.h = surf->h;
                SDL_FreeSurface(surf);
                if (e.texture) {
                    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
                    // A non-uniformly stretched window squeezes text; smooth it rather than drop columns.
                    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
                }
            }
            ++textsRendered_;
        }
        it = texts_.emplace(std::move(key), e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void StageRenderer::evictIdle() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextIdleFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void StageRenderer::draw(rt::Runtime& rt, int outWidth, int outHeight) {
    ++frame_;
    outSx_ = outWidth / rt::Runtime::kStageWidth;
    outSy_ = outHeight / rt::Runtime::kStageHeight;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    drawObject(rt.stage(), Ctx{rt::Transform{}, 1, std::nullopt});
    if (frame_ % 64 == 0) evictIdle();
}

void StageRenderer::drawObject(rt::DisplayObject& obj, const Ctx& parent) {
    if (!obj.visible) return;
    Ctx c{parent.t.then(obj.x, obj.y, obj.scaleX, obj.scaleY), parent.alpha * obj.alpha, parent.clip};
    if (c.alpha <= 0) return;  // nothing below can show either
    c.alpha = std::min(c.alpha, 1.0f);
    if (obj.mask) {
        rt::Rect m = c.t.apply(*obj.mask);
        int l = static_cast<int>(std::lround(m.x * outSx_)), t = static_cast<int>(std::lround(m.y * outSy_));
        int r = static_cast<int>(std::lround((m.x + m.w) * outSx_)), b = static_cast<int>(std::lround((m.y + m.h) * outSy_));
        SDL_Rect px{l, t, std::max(0, r - l), std::max(0, b - t)};
        if (c.clip) {
            SDL_Rect cut;
            if (!SDL_IntersectRect(&px, &*c.clip, &cut)) cut = SDL_Rect{0, 0, 0, 0};
            px = cut;
        }
        if (px.w <= 0 || px.h <= 0) return;
        c.clip = px;
        SDL_RenderSetClipRect(renderer_, &px);
    }
    // The halo sits below the object so the object itself stays crisp.
    if (!obj.filters.empty()) {
        rt::Rect b = obj.stageBounds();
        for (const auto& g : obj.filters) drawGlow(g, b, c.alpha);
    }
    if (obj.look) drawLook(*obj.look, c);
    if (rt::TextField* tf = obj.asText()) drawTextField(*tf, c);
    for (const auto& kid : obj.children()) drawObject(*kid, c);
    if (obj.mask) SDL_RenderSetClipRect(renderer_, parent.clip ? &*parent.clip : nullptr);
}

void StageRenderer::fillStageRect(const rt::Rect& r, rt::Color col, float alpha) {
    if (r.empty()) return;
    uint8_t a = scaled(col.a, alpha);
    if (a == 0) return;
    // Snap edges (not sizes) so neighbouring rectangles meet without gaps or overlaps.
    int l = static_cast<int>(std::lround(r.x * outSx_)), t = static_cast<int>(std::lround(r.y * outSy_));
    int rr = static_cast<int>(std::lround((r.x + r.w) * outSx_)),
        b = static_cast<int>(std::lround((r.y + r.h) * outSy_));
    if (rr <= l || b <= t) return;
    SDL_Rect px{l, t, rr - l, b - t};
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, a);
    SDL_RenderFillRect(renderer_, &px);
}

void StageRenderer::strokeStageRect(const rt::Rect& r, float th, rt::Color col, float alpha) {
    if (r.empty()) return;
    th = std::min({th, r.w / 2, r.h / 2});
    if (th <= 0) return;
    // Four strips inside the edge that do not overlap, so a translucent outline is even.
    fillStageRect({r.x, r.y, r.w, th}, col, alpha);
    fillStageRect({r.x, r.y + r.h - th, r.w, th}, col, alpha);
    fillStageRect({r.x, r.y + th, th, r.h - 2 * th}, col, alpha);
    fillStageRect({r.x + r.w - th, r.y + th, th, r.h - 2 * th}, col, alpha);
}

void StageRenderer::drawLook(const rt::Look& look, const Ctx& c) {
    rt::Rect r = c.t.apply(look.rect);
    if (r.empty()) return;
    if (look.fill) fillStageRect(r, *look.fill, c.alpha);
    // The outline keeps its width on screen whatever the object's scale.
    if (look.outline) strokeStageRect(r, kOutline, *look.outline, c.alpha);
    if (look.caption.empty() || fontBroken_) return;
    // Lay the caption out at the object's on-screen size; line breaks follow the rect's width.
    float pxX = std::abs(c.t.sx) * outSx_, pxY = std::abs(c.t.sy) * outSy_;
    int size = static_cast<int>(std::lround(look.captionSize * pxY));
    int wrap = std::max(1, static_cast<int>(look.rect.w * pxY));
    const TextEntry* e = text(look.caption, size, look.captionColor, wrap, TTF_WRAPPED_ALIGN_CENTER);
    if (!e) return;
    // A stretched output (non-uniform scale) stretches the text the same way.
    float w = e->w * (pxY > 0 ? pxX / pxY : 1), h = static_cast<float>(e->h);
    float cx = (r.x + r.w / 2) * outSx_, cy = (r.y + r.h / 2) * outSy_;
    SDL_Rect dst{static_cast<int>(std::lround(cx - w / 2)), static_cast<int>(std::lround(cy - h / 2)),
                 static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
    SDL_SetTextureAlphaMod(e->texture, scaled(look.captionColor.a, c.alpha));
    SDL_RenderCopy(renderer_, e->texture, nullptr, &dst);
}

void StageRenderer::drawTextField(const rt::TextField& tf, const Ctx& c) {
    if (tf.text.empty() || fontBroken_ || tf.width <= 0 || tf.height <= 0) return;
    rt::Rect r = c.t.apply(rt::Rect{0, 0, tf.width, tf.height});
    float pxX = std::abs(c.t.sx) * outSx_, pxY = std::abs(c.t.sy) * outSy_;
    if (pxX <= 0 || pxY <= 0) return;
    int size = static_cast<int>(std::lround(tf.size * pxY));
    int wrap = std::max(1, static_cast<int>(tf.width * pxY));
    int align = tf.align == "center"  ? TTF_WRAPPED_ALIGN_CENTER
                : tf.align == "right" ? TTF_WRAPPED_ALIGN_RIGHT
                                      : TTF_WRAPPED_ALIGN_LEFT;
    const TextEntry* e = text(tf.text, size, tf.color, wrap, align);
    if (!e) return;
    // Texture pixels to output pixels; the text stays inside the field (cut at its edges).
    float kx = pxX / pxY;
    float boxW = r.w * outSx_, boxH = r.h * outSy_;
    float srcW = std::min<float>(e->w, boxW / kx), srcH = std::min<float>(e->h, boxH);
    float w = srcW * kx, h = srcH;
    float x0 = r.x * outSx_, y0 = r.y * outSy_;
    float x = align == TTF_WRAPPED_ALIGN_CENTER  ? x0 + (boxW - w) / 2
              : align == TTF_WRAPPED_ALIGN_RIGHT ? x0 + boxW - w
                                                 : x0;
    // Right and centred text is cut from the matching side of the texture.
    float sx = align == TTF_WRAPPED_ALIGN_CENTER  ? (e->w - srcW) / 2
               : align == TTF_WRAPPED_ALIGN_RIGHT ? e->w - srcW
                                                  : 0;
    SDL_Rect src{static_cast<int>(sx), 0, static_cast<int>(srcW), static_cast<int>(srcH)};
    SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y0)),
                 static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    SDL_SetTextureAlphaMod(e->texture, scaled(tf.color.a, c.alpha));
    SDL_RenderCopy(renderer_, e->texture, &src, &dst);
}

void StageRenderer::drawGlow(const rt::GlowFilter& g, const rt::Rect& b, float alpha) {
    if (b.empty() || g.blur <= 0 || g.strength <= 0) return;
    // A few rings, each a little further out and fainter, read as a soft halo.
    const int rings = std::clamp(static_cast<int>(g.blur / 2), 2, 6);
    const float step = g.blur / rings;
    const float base = std::min(1.0f, 0.5f * g.strength / 2);
    for (int i = 0; i < rings; ++i) {
        float grow = step * (i + 1);
        float fade = base * (1.0f - static_cast<float>(i) / rings);
        rt::Rect ring{b.x - grow, b.y - grow, b.w + 2 * grow, b.h + 2 * grow};
        strokeStageRect(ring, step, g.color, alpha * fade);
    }
}

}  // namespace platform
