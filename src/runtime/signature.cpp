// The stage's digest: what drawing reads, folded into 64 bits.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "runtime/runtime.h"

namespace rt {
namespace {

struct Digest {
    uint64_t h = 0x84222325cbf29ce4ULL;
    void add(uint64_t v) {
        h ^= v;
        h *= 0x9e3779b97f4a7c15ULL;
        h ^= h >> 29;
    }
    void add(float f) {
        uint32_t bits = 0;  // the float's bits (memcpy: the browser's C++ library has no std::bit_cast)
        std::memcpy(&bits, &f, sizeof bits);
        add(static_cast<uint64_t>(bits));
    }
    void add(bool b) { add(static_cast<uint64_t>(b ? 0x5bd1e995 : 0x1b873593)); }
    void add(int i) { add(static_cast<uint64_t>(static_cast<uint32_t>(i))); }
    void add(Color c) { add(static_cast<uint64_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a); }
    void add(const Rect& r) {
        add(r.x);
        add(r.y);
        add(r.w);
        add(r.h);
    }
    void add(std::string_view s) {
        add(static_cast<uint64_t>(s.size()));
        add(static_cast<uint64_t>(std::hash<std::string_view>{}(s)));
    }
};

// What drawing reads of `o` and below, as drawing sees it: through the stage transform, the alpha down
// the tree and the windows (masks) above. What cannot show (hidden, transparent, wholly outside the view
// or its window) adds nothing, so a clip cycling its looks off the view changes nothing.
void fold(const DisplayObject& o, Digest& d, const Transform& parent, float parentAlpha, const Rect& clip) {
    d.add(o.visible);
    if (!o.visible) return;
    const Transform t = parent.then(o.x, o.y, o.scaleX, o.scaleY);
    const float alpha = std::min(1.0f, parentAlpha * o.alpha);
    if (alpha <= 0) return;
    Rect window = clip;
    if (o.mask) {
        Rect m = t.apply(*o.mask);
        float l = std::max(m.x, clip.x), tp = std::max(m.y, clip.y);
        float r = std::min(m.x + m.w, clip.x + clip.w), b = std::min(m.y + m.h, clip.y + clip.h);
        if (r <= l || b <= tp) return;
        window = {l, tp, r - l, b - tp};
        d.add(window);
    }
    auto shows = [&](const Rect& r) { return !r.empty() && r.intersects(window); };
    if (!o.filters.empty()) {  // a halo around the bounds: kept whatever it covers
        d.add(t.sx);
        d.add(t.sy);
        d.add(t.tx);
        d.add(t.ty);
        d.add(alpha);
        for (const auto& g : o.filters) {
            d.add(g.color);
            d.add(g.blur);
            d.add(g.strength);
        }
    }
    if (o.look) {
        const Look& l = *o.look;
        Rect r = t.apply(l.rect);
        // A caption may spill out of its rectangle; a margin of the rectangle's own size covers it.
        Rect reach = l.caption.empty() ? r : Rect{r.x - r.w - 64, r.y - r.h - 64, 3 * r.w + 128, 3 * r.h + 128};
        if (shows(reach)) {
            d.add(r);
            d.add(alpha);
            d.add(l.fill.has_value());
            if (l.fill) d.add(*l.fill);
            d.add(l.outline.has_value());
            if (l.outline) d.add(*l.outline);
            d.add(std::string_view(l.picture));
            d.add(l.keepCaption);
            d.add(std::string_view(l.caption));
            d.add(l.captionColor);
            d.add(l.captionSize);
            d.add(t.sx);
            d.add(t.sy);
        }
    }
    if (const TextField* tf = const_cast<DisplayObject&>(o).asText()) {
        // Drawn text stays inside its box.
        Rect box = t.apply(Rect{0, 0, tf->width, tf->height});
        if (shows(box)) {
            d.add(box);
            d.add(alpha);
            d.add(t.sy);
            d.add(std::string_view(tf->text));
            d.add(tf->size);
            d.add(tf->color);
            d.add(std::string_view(tf->align));
        }
    }
    if (uint64_t content = o.contentSignature()) {
        Rect r = o.contentRect();
        if (r.empty() || shows(t.apply(r))) {  // a batch has no bounds: always counted
            d.add(content);
            d.add(t.sx);
            d.add(t.sy);
            d.add(t.tx);
            d.add(t.ty);
            d.add(alpha);
        }
    }
    d.add(static_cast<int>(o.children().size()));
    for (const auto& c : o.children()) fold(*c, d, t, alpha, window);
}

}  // namespace

uint64_t Runtime::stageSignature() const {
    Digest d;
    d.add(labels_);
    fold(*stage_, d, Transform{}, 1, Rect{0, 0, kStageWidth, kStageHeight});
    return d.h;
}

}  // namespace rt
