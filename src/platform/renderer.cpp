#include "platform/renderer.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/picture_plan.h"
#include "runtime/log.h"

namespace platform {
namespace {

constexpr int kMaxFontPx = 512;   // beyond this a caption is not worth a texture
constexpr size_t kMaxFonts = 48;  // open font sizes kept at once

// Rounds to the nearest step and keeps the result within a byte: 255 at 0.5 is 127.5 and gives
// 128. Very faint values come out as 0, which callers take as nothing to draw.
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

// What an object and its shown children draw, in stage coordinates: the rectangle its glow goes
// around. Its bounds can be larger: a look that draws nothing (a probe that only measures) counts
// in them, not here.
rt::Rect drawnRect(rt::DisplayObject& o, const rt::Transform& t) {
    rt::Rect r;
    if (const auto& l = o.look; l && ((l->fill && l->fill->a > 0) || l->outline || !l->picture.empty() || !l->caption.empty()))
        r = t.apply(l->rect);
    if (rt::TextField* tf = o.asText(); tf && !tf->text.empty()) r = r.united(t.apply(rt::Rect{0, 0, tf->width, tf->height}));
    if (rt::Rect c = o.contentRect(); !c.empty()) r = r.united(t.apply(c));
    for (const auto& kid : o.children())
        if (kid->visible && kid->alpha > 0) r = r.united(drawnRect(*kid, t.then(kid->x, kid->y, kid->scaleX, kid->scaleY)));
    return r;
}

int pow2AtLeast(int n) {
    int p = 1;
    while (p < n) p <<= 1;
    return p;
}

}  // namespace

// All five parts of the key go in, and the multiplications spread small numbers such as sizes over
// the whole word. It takes a view so that text() can look a caption up without copying the string.
size_t StageRenderer::TextHash::operator()(const TextKeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    h ^= static_cast<size_t>(k.size) * 0x9e3779b97f4a7c15ULL + static_cast<size_t>(k.rgb) * 0xff51afd7ed558ccdULL;
    h ^= static_cast<size_t>(k.wrap) * 0xc2b2ae3d27d4eb4fULL + static_cast<size_t>(k.align);
    return h;
}

StageRenderer::StageRenderer(SDL_Renderer* renderer, const std::string& fontFile)
    : renderer_(renderer), list_(renderer), pictures_(renderer), fontFile_(fontFile) {
    if (TTF_Init() == 0) {
        ttfStarted_ = true;
    } else {
        fontBroken_ = true;
        reportBrokenFont(fontFile_, TTF_GetError());
    }
    // Probe the file once so a missing font shows at start-up, not at the first caption.
    if (!fontBroken_ && !font(16)) fontBroken_ = true;
}

// SDL frees a renderer's textures along with it, so this object has to go before the renderer
// does. Fonts are closed before TTF_Quit, which is called only to match a TTF_Init that worked. A
// text entry may hold no texture, as text() remembers failures too.
StageRenderer::~StageRenderer() {
    for (auto& [key, e] : texts_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [id, e] : images_) SDL_DestroyTexture(e.texture);
    for (auto& [id, e] : atlases_) SDL_DestroyTexture(e.texture);
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

// Opens a size once and keeps it. Use the font before calling this again, as a later call may
// close it: when 48 sizes are open, a 49th closes them all. One size that fails to open turns text
// off from then on, so the file is not tried again every frame.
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

// Text is rendered in its colour (a tint of white text would blend through another, slower path with
// other rounding); the caption's alpha is applied when it is drawn.
const StageRenderer::TextEntry* StageRenderer::text(const std::string& s, int pixelSize, rt::Color col, int wrapPx,
                                                    int align) {
    if (s.empty() || fontBroken_ || pixelSize < 1 || pixelSize > kMaxFontPx) return nullptr;
    // Packed as 0xRRGGBB: red 255, green 128, blue 0 gives 0xff8000. Alpha is left out of the key
    // so that a fading caption keeps using one texture.
    const int rgb = (col.r << 16) | (col.g << 8) | col.b;
    auto it = texts_.find(TextKeyView{s, pixelSize, rgb, wrapPx, align});
    if (it == texts_.end()) {
        TextEntry e;
        if (TTF_Font* f = font(pixelSize)) {
            // Alignment is a setting of the font, which captions of other alignments share, so it
            // is set before each rendering.
            TTF_SetFontWrappedAlign(f, align);
            // Wrapped rendering also honours line breaks; a wrap width of 0 breaks at newlines only.
            SDL_Surface* surf =
                TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), SDL_Color{col.r, col.g, col.b, 255}, static_cast<Uint32>(wrapPx));
            if (surf) {
                e.texture = SDL_CreateTextureFromSurface(renderer_, surf);
                e.w = surf->w;
                e.h = surf->h;
                SDL_FreeSurface(surf);
                // A non-uniformly stretched window squeezes text; smooth it rather than drop columns.
                if (e.texture) SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
            }
            ++textsRendered_;
        }
        // Stored even when rendering failed: the empty entry keeps a bad caption from being tried
        // again on every frame.
        it = texts_.emplace(TextKey{s, pixelSize, rgb, wrapPx, align}, e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

// The image's id finds its texture, and its version tells whether the pixels are current. The
// texture's size is fixed when it is created, so an image must keep its size under one id.
const StageRenderer::ImageEntry* StageRenderer::imageTexture(const rt::Image& img) {
    if (img.width() <= 0 || img.height() <= 0) return nullptr;
    ImageEntry& e = images_[img.id()];
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img.width(),
                                      img.height());
        if (!e.texture) {
            images_.erase(img.id());
            return nullptr;
        }
        e.version = 0;
    }
    if (e.version != img.version()) {
        SDL_UpdateTexture(e.texture, nullptr, img.pixels(), img.width() * 4);
        const uint32_t* p = img.pixels();
        // One pixel that is not fully opaque makes this false. It is worked out only on upload,
        // and it lets drawBitmap() copy without blending.
        e.opaque = std::all_of(p, p + static_cast<size_t>(img.width()) * img.height(),
                               [](uint32_t v) { return (v >> 24) == 0xff; });
        e.version = img.version();
    }
    e.lastUsed = frame_;
    return &e;
}

// The batch's images packed in rows into one texture (a pixel apart, so filtering never bleeds).
StageRenderer::AtlasEntry* StageRenderer::atlasFor(const rt::SpriteBatch& batch) {
    // Packing is redone when the number, order or version of the images changes. Null means that
    // the texture could not be created; the entry then has none, so the next draw packs again.
    AtlasEntry& a = atlases_[batch.id()];
    a.lastUsed = frame_;
    bool same = a.texture && a.images.size() == batch.images.size();
    for (size_t i = 0; same && i < batch.images.size(); ++i)
        same = batch.images[i] && a.images[i] == std::make_pair(batch.images[i]->id(), batch.images[i]->version());
    if (same) return &a;
    if (a.texture) SDL_DestroyTexture(a.texture);
    a.texture = nullptr;
    a.images.clear();
    a.uv.clear();
    int maxW = 1, area = 0;
    for (const auto& im : batch.images)
        if (im) {
            maxW = std::max(maxW, im->width() + 1);
            area += (im->width() + 1) * (im->height() + 1);
        }
    // The area, with 30% to spare for gaps in the rows, sets a roughly square width that still
    // takes the widest image. Ten images of 31 by 31 count 10 * 32 * 32 = 10240; times 1.3, the
    // root is 115, so the width is 128. Four fit in a row, the third row ends at 95, and the
    // height is 128 too.
    const int width = pow2AtLeast(std::max({64, maxW, static_cast<int>(std::sqrt(area * 1.3))}));
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = 0, y = 0, rowH = 0;
    for (const auto& im : batch.images) {
        int w = im ? im->width() : 0, h = im ? im->height() : 0;
        if (x + w > width) {
            x = 0;
            y += rowH + 1;
            rowH = 0;
        }
        places.push_back({x, y});
        x += w + 1;
        rowH = std::max(rowH, h);
    }
    const int height = pow2AtLeast(std::max(1, y + rowH));
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0);
    for (size_t i = 0; i < batch.images.size(); ++i) {
        const auto& im = batch.images[i];
        a.images.emplace_back(im ? im->id() : 0, im ? im->version() : 0);
        if (!im) {
            a.uv.push_back({0, 0, 0, 0});
            continue;
        }
        for (int row = 0; row < im->height(); ++row)
            std::copy_n(im->pixels() + static_cast<size_t>(row) * im->width(), im->width(),
                        pixels.begin() + static_cast<size_t>(places[i].y + row) * width + places[i].x);
        a.uv.push_back({static_cast<float>(places[i].x) / width, static_cast<float>(places[i].y) / height,
                        static_cast<float>(im->width()) / width, static_cast<float>(im->height()) / height});
    }
    a.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!a.texture) return nullptr;
    SDL_UpdateTexture(a.texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(a.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(a.texture, SDL_ScaleModeLinear);
    return &a;
}

void StageRenderer::evictIdle() {
    // Textures not drawn for a while go, with their cache entries.
    auto dropIdle = [&](auto& cache) {
        std::erase_if(cache, [&](auto& entry) {
            if (frame_ - entry.second.lastUsed <= kTextIdleFrames) return false;
            if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
            return true;
        });
    };
    dropIdle(texts_);
    dropIdle(images_);
    dropIdle(atlases_);
    if (frame_ > kTextIdleFrames) pictures_.dropUnusedSince(frame_ - kTextIdleFrames);
}

// ---- the SDL calls ----

bool StageRenderer::visible(const SDL_Rect& px) const {
    return px.w > 0 && px.h > 0 && SDL_HasIntersection(&px, clip_ ? clip_ : &view_);
}

bool StageRenderer::visible(const SDL_FRect& px) const {
    const SDL_Rect& c = clip_ ? *clip_ : view_;
    return px.w > 0 && px.h > 0 && px.x < c.x + c.w && px.x + px.w > c.x && px.y < c.y + c.h && px.y + px.h > c.y;
}

// ---- the tree ----

void StageRenderer::draw(rt::Runtime& rt, int outWidth, int outHeight) {
    ++frame_;
    outSx_ = outWidth / rt::Runtime::kStageWidth;
    outSy_ = outHeight / rt::Runtime::kStageHeight;
    view_ = SDL_Rect{0, 0, outWidth, outHeight};
    labels_ = rt.labelsShown();
    pictures_.setFolder(rt.library().pictureDir());
    pictures_.setBudget(kPictureScreens * static_cast<size_t>(outWidth) * static_cast<size_t>(outHeight) * 4);
    SDL_RenderSetViewport(renderer_, nullptr);
    clip_ = nullptr;
    list_.start(view_);
    drawObject(rt.stage(), Ctx{rt::Transform{}, 1, std::nullopt});
    drawCalls_ = list_.issue(record_);
    // What will be shown next, rasterised ahead while this frame is on the screen.
    if (frame_ >= planned_ + kPlanEvery || outWidth != plannedW_ || outHeight != plannedH_) {
        planned_ = frame_;
        plannedW_ = outWidth;
        plannedH_ = outHeight;
        planPictures(rt.stage(), outSx_, outSy_, pictures_, frame_);
    }
    if (frame_ % 64 == 0) evictIdle();
}

SDL_Rect StageRenderer::snapped(const rt::Rect& r) const {
    int l = static_cast<int>(std::lround(r.x * outSx_)), t = static_cast<int>(std::lround(r.y * outSy_));
    int rr = static_cast<int>(std::lround((r.x + r.w) * outSx_)),
        b = static_cast<int>(std::lround((r.y + r.h) * outSy_));
    return SDL_Rect{l, t, rr - l, b - t};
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
        SDL_Rect cut;
        // Nothing of a subtree whose window is outside the view (or the window above it) shows.
        if (!SDL_IntersectRect(&px, c.clip ? &*c.clip : &view_, &cut) || cut.w <= 0 || cut.h <= 0) return;
        c.clip = c.clip ? cut : px;
        clip_ = &*c.clip;
    }
    // The halo sits below the object so the object itself stays crisp.
    if (!obj.filters.empty()) {
        rt::Rect b = drawnRect(obj, c.t);
        for (const auto& g : obj.filters) drawGlow(g, b, c.alpha);
    }
    if (obj.look) drawLook(*obj.look, c);
    if (rt::TextField* tf = obj.asText()) drawTextField(*tf, c);
    if (const rt::Bitmap* bm = obj.asBitmap()) drawBitmap(*bm, c);
    if (const rt::SpriteBatch* sb = obj.asBatch()) drawBatch(*sb, c);
    for (const auto& kid : obj.children()) drawObject(*kid, c);
    if (obj.mask) clip_ = parent.clip ? &*parent.clip : nullptr;
}

void StageRenderer::fillStageRect(const rt::Rect& r, rt::Color col, float alpha) {
    if (r.empty()) return;
    uint8_t a = scaled(col.a, alpha);
    if (a == 0) return;
    const SDL_Rect px = snapped(r);
    if (!visible(px)) return;
    list_.fill(px, SDL_Color{col.r, col.g, col.b, a}, clip_);
}

void StageRenderer::strokeStageRect(const rt::Rect& r, float th, rt::Color col, float alpha) {
    if (r.empty()) return;
    // Half the shorter side at most, or opposite strips would overlap: a box 3 wide with an
    // outline of 2 gets strips of 1.5, which fill it.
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
    // A picture says what the thing is; its caption belongs to the labels layer unless it is kept.
    // A picture that cannot be drawn leaves the look as it was without one, caption included.
    if (drawPicture(look, r, c) && !look.keepCaption && !labels_) return;
    if (look.caption.empty() || fontBroken_) return;
    uint8_t alpha = scaled(look.captionColor.a, c.alpha);
    if (alpha == 0) return;
    // Lay the caption out at the object's on-screen size; line breaks follow the rect's width less
    // the inset on either side.
    float pxX = std::abs(c.t.sx) * outSx_, pxY = std::abs(c.t.sy) * outSy_;
    int size = static_cast<int>(std::lround(look.captionSize * pxY));
    int wrap = std::max(1, static_cast<int>((look.rect.w - 2 * kCaptionInset) * pxY));
    const TextEntry* e = text(look.caption, size, look.captionColor, wrap, TTF_WRAPPED_ALIGN_CENTER);
    if (!e) return;
    // A stretched output (non-uniform scale) stretches the text the same way.
    float w = e->w * (pxY > 0 ? pxX / pxY : 1), h = static_cast<float>(e->h);
    float cx = (r.x + r.w / 2) * outSx_, cy = (r.y + r.h / 2) * outSy_;
    SDL_Rect dst{static_cast<int>(std::lround(cx - w / 2)), static_cast<int>(std::lround(cy - h / 2)),
                 static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
    if (!visible(dst)) return;
    list_.copy(e->texture, nullptr, dst, SDL_BLENDMODE_BLEND, alpha, std::nullopt, clip_);
}

bool StageRenderer::drawPicture(const rt::Look& look, const rt::Rect& r, const Ctx& c) {
    if (look.picture.empty()) return false;
    // Its size follows the scale alone, not where it stands, so a picture moving keeps its texture
    // (and the plan ahead asks for the same size).
    SDL_Rect px = snapped(r);
    px.w = picturePixels(look.rect.w, c.t.sx * outSx_);
    px.h = picturePixels(look.rect.h, c.t.sy * outSy_);
    const uint8_t a = scaled(255, c.alpha);
    // Off the view it draws nothing and needs no texture, but still stands for its caption.
    if (a == 0 || !visible(px)) return true;
    if (pictures_.broken(look.picture)) return false;
    SDL_Texture* texture = pictures_.get(look.picture, px.w, px.h, frame_);
    // Not ready yet (the window): nothing in its place for the frames until it is, caption neither.
    if (!texture) return !pictures_.broken(look.picture);
    list_.copy(texture, nullptr, px, SDL_BLENDMODE_BLEND, a, std::nullopt, clip_);
    return true;
}

void StageRenderer::drawTextField(const rt::TextField& tf, const Ctx& c) {
    if (tf.text.empty() || fontBroken_ || tf.width <= 0 || tf.height <= 0) return;
    uint8_t alpha = scaled(tf.color.a, c.alpha);
    if (alpha == 0) return;
    rt::Rect r = c.t.apply(rt::Rect{0, 0, tf.width, tf.height});
    float pxX = std::abs(c.t.sx) * outSx_, pxY = std::abs(c.t.sy) * outSy_;
    if (pxX <= 0 || pxY <= 0) return;
    float boxW = r.w * outSx_, boxH = r.h * outSy_;
    float x0 = r.x * outSx_, y0 = r.y * outSy_;
    // The text stays inside its field, so a field wholly outside the view draws nothing.
    if (!visible(SDL_FRect{x0, y0, boxW, boxH})) return;
    int size = static_cast<int>(std::lround(tf.size * pxY));
    int wrap = std::max(1, static_cast<int>(tf.width * pxY));
    int align = tf.align == "center"  ? TTF_WRAPPED_ALIGN_CENTER
                : tf.align == "right" ? TTF_WRAPPED_ALIGN_RIGHT
                                      : TTF_WRAPPED_ALIGN_LEFT;
    const TextEntry* e = text(tf.text, size, tf.color, wrap, align);
    if (!e) return;
    // Texture pixels to output pixels; the text stays inside the field (cut at its edges).
    float kx = pxX / pxY;
    float srcW = std::min<float>(e->w, boxW / kx), srcH = std::min<float>(e->h, boxH);
    float w = srcW * kx, h = srcH;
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
    if (src.w <= 0 || src.h <= 0 || !visible(dst)) return;
    list_.copy(e->texture, &src, dst, SDL_BLENDMODE_BLEND, alpha, std::nullopt, clip_);
}

// Draws the halo as nested outlines around the bounds. Each outline lies inside its own ring and
// is one step thick, so the rings meet without overlapping and leave the object's own area free.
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

void StageRenderer::drawBitmap(const rt::Bitmap& bm, const Ctx& c) {
    if (!bm.image) return;
    rt::Rect r = c.t.apply(bm.contentRect());
    if (r.empty()) return;
    const SDL_Rect dst = snapped(r);
    uint8_t alpha = scaled(255, c.alpha);
    if (alpha == 0 || !visible(dst)) return;
    const ImageEntry* e = imageTexture(*bm.image);
    if (!e) return;
    list_.copy(e->texture, nullptr, dst, e->opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, alpha,
               bm.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest, clip_);
}

// A batch is one geometry call over its atlas.
void StageRenderer::drawBatch(const rt::SpriteBatch& batch, const Ctx& c) {
    if (batch.sprites.empty() || batch.images.empty()) return;
    AtlasEntry* atlas = atlasFor(batch);
    if (!atlas || !atlas->texture) return;
    const size_t first = list_.vertices().size();
    batchQuads(batch, c, *atlas);
    list_.geometry(atlas->texture, first, clip_);
}

void StageRenderer::batchQuads(const rt::SpriteBatch& batch, const Ctx& c, const AtlasEntry& atlas) {
    const float kx = c.t.sx * outSx_, ky = c.t.sy * outSy_;
    const float ox = c.t.tx * outSx_, oy = c.t.ty * outSy_;
    const SDL_Rect& cl = clip_ ? *clip_ : view_;
    const float L = static_cast<float>(cl.x), T = static_cast<float>(cl.y);
    const float R = static_cast<float>(cl.x + cl.w), B = static_cast<float>(cl.y + cl.h);
    const size_t n = batch.images.size();
    // Room for every sprite, written in place.
    std::vector<SDL_Vertex>& vertices = list_.vertices();
    const size_t first = vertices.size();
    vertices.resize(first + batch.sprites.size() * 4);
    SDL_Vertex* v = vertices.data() + first;
    for (const rt::Sprite& s : batch.sprites) {
        if (s.image >= n || !batch.images[s.image]) continue;
        const rt::Image& im = *batch.images[s.image];
        float x0 = ox + kx * (s.x - im.originX * s.scale), y0 = oy + ky * (s.y - im.originY * s.scale);
        float x1 = x0 + kx * static_cast<float>(im.width()) * s.scale, y1 = y0 + ky * static_cast<float>(im.height()) * s.scale;
        if (x1 < x0) std::swap(x0, x1);
        if (y1 < y0) std::swap(y0, y1);
        // Sprites wholly outside the view or the mask are left out of the call.
        if (x1 <= L || x0 >= R || y1 <= T || y0 >= B) continue;
        const uint8_t a = c.alpha * s.alpha >= 1 ? 255 : scaled(255, c.alpha * s.alpha);
        if (a == 0) continue;
        const SDL_FRect& uv = atlas.uv[s.image];
        const SDL_Color col{255, 255, 255, a};
        v[0] = {{x0, y0}, col, {uv.x, uv.y}};
        v[1] = {{x1, y0}, col, {uv.x + uv.w, uv.y}};
        v[2] = {{x1, y1}, col, {uv.x + uv.w, uv.y + uv.h}};
        v[3] = {{x0, y1}, col, {uv.x, uv.y + uv.h}};
        v += 4;
    }
    vertices.resize(static_cast<size_t>(v - vertices.data()));
}

}  // namespace platform
