// The stage's digest: what drawing reads, folded into 64 bits.
#include <bit>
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
    void add(float f) { add(static_cast<uint64_t>(std::bit_cast<uint32_t>(f))); }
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

void fold(const DisplayObject& o, Digest& d) {
    d.add(o.visible);
    if (!o.visible) return;  // nothing below it is drawn
    d.add(o.x);
    d.add(o.y);
    d.add(o.scaleX);
    d.add(o.scaleY);
    d.add(o.alpha);
    d.add(o.mask.has_value());
    if (o.mask) d.add(*o.mask);
    d.add(static_cast<int>(o.filters.size()));
    for (const auto& g : o.filters) {
        d.add(g.color);
        d.add(g.blur);
        d.add(g.strength);
    }
    d.add(o.look.has_value());
    if (o.look) {
        const Look& l = *o.look;
        d.add(l.rect);
        d.add(l.fill.has_value());
        if (l.fill) d.add(*l.fill);
        d.add(l.outline.has_value());
        if (l.outline) d.add(*l.outline);
        d.add(std::string_view(l.caption));
        d.add(l.captionColor);
        d.add(l.captionSize);
    }
    if (const TextField* tf = const_cast<DisplayObject&>(o).asText()) {
        d.add(std::string_view(tf->text));
        d.add(tf->width);
        d.add(tf->height);
        d.add(tf->size);
        d.add(tf->color);
        d.add(std::string_view(tf->align));
    }
    d.add(o.contentSignature());
    d.add(static_cast<int>(o.children().size()));
    for (const auto& c : o.children()) fold(*c, d);
}

}  // namespace

uint64_t Runtime::stageSignature() const {
    Digest d;
    fold(*stage_, d);
    return d.h;
}

}  // namespace rt
