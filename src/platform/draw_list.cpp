#include "platform/draw_list.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool sameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    return a.has_value() == b.has_value() && (!a || SDL_RectEquals(&*a, &*b));
}

// The SDL calls of a draw, made alike by the list and by a replay.
void sdlClear(SDL_Renderer* r, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderClear(r);
}

void sdlFill(SDL_Renderer* r, SDL_BlendMode blend, SDL_Color c, const SDL_Rect& px) {
    SDL_SetRenderDrawBlendMode(r, blend);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(r, &px);
}

// `src` with a negative width: the whole texture.
void sdlCopy(SDL_Renderer* r, SDL_Texture* t, SDL_BlendMode blend, SDL_Color c, const SDL_Rect& src, const SDL_Rect& dst) {
    SDL_SetTextureBlendMode(t, blend);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_RenderCopy(r, t, src.w < 0 ? nullptr : &src, &dst);
}

}  // namespace

void DrawList::start(const SDL_Rect& view) {
    view_ = view;
    draws_.clear();
    vertices_.clear();
    Draw d{DrawCall::Kind::Clear};
    d.area = view;
    draws_.push_back(d);
}

void DrawList::add(Draw d, const SDL_Rect& reach, const SDL_Rect* clip) {
    if (clip) d.clip = *clip;
    if (!SDL_IntersectRect(&reach, clip ? clip : &view_, &d.area)) return;
    draws_.push_back(d);
}

void DrawList::fill(const SDL_Rect& px, SDL_Color color, const SDL_Rect* clip) {
    // Opaque colour needs no blending: the same pixels, written straight.
    Draw d{DrawCall::Kind::Fill};
    d.blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    d.color = color;
    d.rect = px;
    add(d, px, clip);
}

void DrawList::copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst, SDL_BlendMode blend,
                    uint8_t alpha, std::optional<SDL_ScaleMode> scale, const SDL_Rect* clip) {
    Draw d{DrawCall::Kind::Copy};
    d.blend = blend;
    d.color = {255, 255, 255, alpha};
    d.rect = dst;
    if (src) d.src = *src;
    d.texture = texture;
    d.scale = scale;
    add(d, dst, clip);
}

void DrawList::geometry(SDL_Texture* texture, size_t first, const SDL_Rect* clip) {
    if (first >= vertices_.size()) return;
    Draw d{DrawCall::Kind::Geometry};
    d.blend = SDL_BLENDMODE_BLEND;  // never counted as covering what lies below
    d.texture = texture;
    d.first = first;
    d.quads = (vertices_.size() - first) / 4;
    for (size_t q = indices_.size() / 6; q < d.quads; ++q)
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<int>(q * 4) + k);
    // Every pixel its triangles can touch.
    float l = vertices_[first].position.x, t = vertices_[first].position.y, r = l, b = t;
    for (size_t i = first; i < vertices_.size(); ++i) {
        const SDL_FPoint& p = vertices_[i].position;
        l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
    }
    const int x0 = static_cast<int>(std::floor(l)), y0 = static_cast<int>(std::floor(t));
    add(d, SDL_Rect{x0, y0, static_cast<int>(std::ceil(r)) - x0, static_cast<int>(std::ceil(b)) - y0}, clip);
}

void DrawList::markCovered() {
    // From the top down, keeping the rectangles that unblended draws above have overwritten.
    covers_.clear();
    for (auto d = draws_.rbegin(); d != draws_.rend(); ++d) {
        d->covered = std::any_of(covers_.begin(), covers_.end(), [&](const SDL_Rect& c) { return contains(c, d->area); });
        if (!d->covered && d->blend == SDL_BLENDMODE_NONE) covers_.push_back(d->area);
    }
}

uint64_t DrawList::issue(std::vector<DrawCall>* record) {
    if (skipCovered_) markCovered();
    uint64_t calls = 0;
    covered_ = 0;
    // The clip is set where it changes; the first draw sets it whatever the renderer had.
    std::optional<SDL_Rect> applied;
    bool known = false;
    auto clipTo = [&](const std::optional<SDL_Rect>& clip) {
        if (known && sameClip(applied, clip)) return;
        SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
        applied = clip;
        known = true;
        ++calls;
        if (record) {
            DrawCall c{DrawCall::Kind::Clip};
            c.rect = clip ? *clip : SDL_Rect{0, 0, -1, -1};
            record->push_back(std::move(c));
        }
    };
    for (const Draw& d : draws_) {
        if (skipCovered_ && d.covered) {
            ++covered_;
            continue;
        }
        switch (d.kind) {
            case DrawCall::Kind::Clear:  // the clear ignores the clip
                sdlClear(renderer_, d.color);
                break;
            case DrawCall::Kind::Fill:
                clipTo(d.clip);
                sdlFill(renderer_, d.blend, d.color, d.rect);
                break;
            case DrawCall::Kind::Copy:
                clipTo(d.clip);
                if (d.scale) SDL_SetTextureScaleMode(d.texture, *d.scale);
                sdlCopy(renderer_, d.texture, d.blend, d.color, d.src, d.rect);
                break;
            case DrawCall::Kind::Geometry:
                clipTo(d.clip);
                SDL_RenderGeometry(renderer_, d.texture, vertices_.data() + d.first, static_cast<int>(d.quads * 4),
                                   indices_.data(), static_cast<int>(d.quads * 6));
                break;
            case DrawCall::Kind::Clip:
                break;
        }
        ++calls;
        if (record) record->push_back(call(d));
    }
    clipTo(std::nullopt);
    return calls;
}

DrawCall DrawList::call(const Draw& d) const {
    DrawCall c{d.kind};
    c.blend = d.blend;
    c.color = d.color;
    c.rect = d.rect;
    c.src = d.src;
    c.texture = d.texture;
    if (d.kind == DrawCall::Kind::Geometry) {
        const auto first = vertices_.begin() + static_cast<long>(d.first);
        c.vertices.assign(first, first + static_cast<long>(d.quads * 4));
        c.indices.assign(indices_.begin(), indices_.begin() + static_cast<long>(d.quads * 6));
    }
    return c;
}

void replay(SDL_Renderer* r, const std::vector<DrawCall>& calls) {
    for (const DrawCall& d : calls) {
        switch (d.kind) {
            case DrawCall::Kind::Clear:
                sdlClear(r, d.color);
                break;
            case DrawCall::Kind::Fill:
                sdlFill(r, d.blend, d.color, d.rect);
                break;
            case DrawCall::Kind::Clip:
                SDL_RenderSetClipRect(r, d.rect.w < 0 ? nullptr : &d.rect);
                break;
            case DrawCall::Kind::Copy:
                sdlCopy(r, d.texture, d.blend, d.color, d.src, d.rect);
                break;
            case DrawCall::Kind::Geometry:
                SDL_RenderGeometry(r, d.texture, d.vertices.data(), static_cast<int>(d.vertices.size()),
                                   d.indices.data(), static_cast<int>(d.indices.size()));
                break;
        }
    }
}

}  // namespace platform
