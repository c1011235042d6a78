/*
 * Value types for points, boxes, colours and scale-and-offset mappings. Nested spaces are composed
 * with then(), the result maps local points and boxes outwards, and invert() takes a point back.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rt {

struct Point {
    float x = 0, y = 0;
};

// Axis-aligned rectangle; an empty one (w or h below zero) contains nothing and touches nothing.
struct Rect {
    float x = 0, y = 0, w = -1, h = -1;
    bool empty() const { return w < 0 || h < 0; }
    bool contains(Point p) const { return !empty() && p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    // Boxes that only share an edge still count as meeting, whereas contains() leaves out the
    // right and bottom edges.
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x <= o.x + o.w && o.x <= x + w && y <= o.y + o.h && o.y <= y + h;
    }
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        float l = std::min(x, o.x), t = std::min(y, o.y);
        float r = std::max(x + w, o.x + o.w), b = std::max(y + h, o.y + o.h);
        return {l, t, r - l, b - t};
    }
    Point centre() const { return {x + w / 2, y + h / 2}; }
    bool operator==(const Rect&) const = default;
};

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color&) const = default;
};

// Scale then translate: stage = local * scale + offset (the runtime has no rotation).
struct Transform {
    float sx = 1, sy = 1, tx = 0, ty = 0;
    Point apply(Point p) const { return {p.x * sx + tx, p.y * sy + ty}; }
    // An axis scaled to zero cannot be undone, so it gives 0 instead of dividing.
    Point invert(Point p) const { return {sx ? (p.x - tx) / sx : 0, sy ? (p.y - ty) / sy : 0}; }
    Rect apply(const Rect& r) const {
        if (r.empty()) return r;
        Point a = apply(Point{r.x, r.y}), b = apply(Point{r.x + r.w, r.y + r.h});
        // A negative scale swaps the corners: x 0, w 10 under sx -1 becomes x -10, w 10.
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // The inner offset is in this transform's units: sx 2, tx 10 and x 5 give 20.
    Transform then(float x, float y, float scaleX, float scaleY) const {
        return {sx * scaleX, sy * scaleY, tx + x * sx, ty + y * sy};
    }
};

}  // namespace rt
