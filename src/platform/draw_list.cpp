/*
 * Gathers a frame's draws and issues them to SDL from the bottom up. start() empties the list and
 * puts the clear first; fill(), copy() and geometry() then append through add(), which drops draws
 * that fall outside their clip or the view. Geometry draws point into the shared vertices_ by
 * offset, as that vector may move while it grows, and their vertices must be appended before the
 * call. issue() marks covered draws, sets clips and goes through sdlCall, which replay() uses too.
 */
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

// One call made with SDL, by the list and by a replay alike; a geometry call draws `vertices`.
void sdlCall(SDL_Renderer* r, const DrawCall& d, const SDL_Vertex* vertices, size_t nv, const int* indices, size_t ni) {
    switch (d.kind) {
        case DrawCall::Kind::Clear:  // the clear ignores the clip
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, d.color.r, d.color.g, d.color.b, d.color.a);
            SDL_RenderClear(r);
            break;
        case DrawCall::Kind::Fill:
            SDL_SetRenderDrawBlendMode(r, d.blend);
            SDL_SetRenderDrawColor(r, d.color.r, d.color.g, d.color.b, d.color.a);
            SDL_RenderFillRect(r, &d.rect);
            break;
        case DrawCall::Kind::Clip:
            SDL_RenderSetClipRect(r, d.rect.w < 0 ? nullptr : &d.rect);
            break;
        case DrawCall::Kind::Copy:
            // Blend mode and modulation stay on the texture after a draw, so each copy sets them
            // all; otherwise it would take over the alpha of the previous one.
            SDL_SetTextureBlendMode(d.texture, d.blend);
            SDL_SetTextureColorMod(d.texture, d.color.r, d.color.g, d.color.b);
            SDL_SetTextureAlphaMod(d.texture, d.color.a);
            SDL_RenderCopy(r, d.texture, d.src.w < 0 ? nullptr : &d.src, &d.rect);
            break;
        case DrawCall::Kind::Geometry:
            SDL_RenderGeometry(r, d.texture, vertices, static_cast<int>(nv), indices, static_cast<int>(ni));
            break;
    }
}

}  // namespace

void DrawList::start(const SDL_Rect& view) {
    view_ = view;
    draws_.clear();
    vertices_.clear();
    // The clear keeps the default blend of none and takes part in the covering: an unblended draw
    // over the whole view gets it left out.
    Draw d{DrawCall{DrawCall::Kind::Clear}};
    d.area = view;
    draws_.push_back(d);
}

void DrawList::add(Draw d, const SDL_Rect& reach, const SDL_Rect* clip) {
    if (clip) d.clip = *clip;
    // The area is `reach` cut to the clip, or to view_ without one; an empty result, such as x 0
    // to 10 against a clip starting at 20, leaves the draw out.
    if (!SDL_IntersectRect(&reach, clip ? clip : &view_, &d.area)) return;
    draws_.push_back(std::move(d));
}

void DrawList::fill(const SDL_Rect& px, SDL_Color color, const SDL_Rect* clip) {
    // Opaque colour needs no blending: the same pixels, written straight.
    Draw d{DrawCall{DrawCall::Kind::Fill, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, color, px}};
    add(std::move(d), px, clip);
}

void DrawList::copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst, SDL_BlendMode blend,
                    uint8_t alpha, std::optional<SDL_ScaleMode> scale, const SDL_Rect* clip) {
    Draw d{DrawCall{DrawCall::Kind::Copy, blend, {255, 255, 255, alpha}, dst, src ? *src : SDL_Rect{0, 0, -1, -1}, texture}};
    d.scale = scale;
    add(std::move(d), dst, clip);
}

void DrawList::geometry(SDL_Texture* texture, size_t first, const SDL_Rect* clip) {
    if (first >= vertices_.size()) return;
    // Blended, so never counted as covering what lies below.
    Draw d{DrawCall{DrawCall::Kind::Geometry, SDL_BLENDMODE_BLEND}};
    d.call.texture = texture;
    d.first = first;
    d.quads = (vertices_.size() - first) / 4;
    // Indices count from the draw's own first vertex, so one pattern serves every draw: quad 0
    // gives 0,1,2,0,2,3, quad 1 gives 4,5,6,4,6,7, and a smaller draw reuses the front.
    for (size_t q = indices_.size() / 6; q < d.quads; ++q)
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<int>(q * 4) + k);
    // Every pixel its triangles can touch.
    float l = vertices_[first].position.x, t = vertices_[first].position.y, r = l, b = t;
    for (size_t i = first; i < vertices_.size(); ++i) {
        const SDL_FPoint& p = vertices_[i].position;
        l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
    }
    // Rounded outwards: edges at 1.2 and 3.5 give x0 1 and width 3.
    const int x0 = static_cast<int>(std::floor(l)), y0 = static_cast<int>(std::floor(t));
    add(std::move(d), SDL_Rect{x0, y0, static_cast<int>(std::ceil(r)) - x0, static_cast<int>(std::ceil(b)) - y0}, clip);
}

void DrawList::markCovered() {
    // From the top down, keeping the rectangles that unblended draws above have overwritten.
    covers_.clear();
    for (auto d = draws_.rbegin(); d != draws_.rend(); ++d) {
        // Tested before its own rectangle is added, or each unblended draw would cover itself. One
        // rectangle has to hold the whole area; two that only cover it together do not count.
        d->covered = std::any_of(covers_.begin(), covers_.end(), [&](const SDL_Rect& c) { return contains(c, d->area); });
        if (!d->covered && d->call.blend == SDL_BLENDMODE_NONE) covers_.push_back(d->area);
    }
}

uint64_t DrawList::issue(std::vector<DrawCall>* record) {
    if (skipCovered_) markCovered();
    uint64_t calls = 0;
    covered_ = 0;
    // A geometry call draws `quads` quads from `vertices` (which the record copies).
    auto make = [&](const DrawCall& c, const SDL_Vertex* vertices = nullptr, size_t quads = 0) {
        sdlCall(renderer_, c, vertices, quads * 4, indices_.data(), quads * 6);
        ++calls;
        if (!record) return;
        record->push_back(c);
        if (quads == 0) return;
        // Copied because start() clears vertices_ for the next frame, while a record may be
        // replayed later.
        record->back().vertices.assign(vertices, vertices + quads * 4);
        record->back().indices.assign(indices_.begin(), indices_.begin() + static_cast<long>(quads * 6));
    };
    // The clip is set where it changes; the first draw sets it whatever the renderer had.
    std::optional<SDL_Rect> applied;
    // Without this flag an unclipped first draw would match the empty `applied`, and a clip left
    // on the renderer would stay.
    bool known = false;
    auto clipTo = [&](const std::optional<SDL_Rect>& clip) {
        if (known && sameClip(applied, clip)) return;
        applied = clip;
        known = true;
        make(DrawCall{DrawCall::Kind::Clip, SDL_BLENDMODE_NONE, {}, clip.value_or(SDL_Rect{0, 0, -1, -1})});
    };
    for (const Draw& d : draws_) {
        if (skipCovered_ && d.covered) {
            ++covered_;
            continue;
        }
        if (d.call.kind != DrawCall::Kind::Clear) clipTo(d.clip);
        if (d.scale) SDL_SetTextureScaleMode(d.call.texture, *d.scale);
        make(d.call, d.quads ? vertices_.data() + d.first : nullptr, d.quads);
    }
    // Makes no call when the clip was already lifted for the last draw.
    clipTo(std::nullopt);
    return calls;
}

void replay(SDL_Renderer* r, const std::vector<DrawCall>& calls) {
    for (const DrawCall& d : calls) sdlCall(r, d, d.vertices.data(), d.vertices.size(), d.indices.data(), d.indices.size());
}

}  // namespace platform
