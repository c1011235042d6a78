/*
 * Resolves dotted paths by matching one segment per tree level, depth first, and builds them the
 * other way by climbing parent links.
 */
#include "runtime/path.h"

#include <functional>

#include "runtime/clip.h"

namespace rt {

// Empty segments are kept, so there is at least one part: "" gives one empty part, and "a..b"
// gives "a", "" and "b".
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string cur;
    for (char ch : path) {
        if (ch == '.') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    parts.push_back(cur);
    return parts;
}

DisplayObject* findPath(DisplayObject& root, const std::string& path) {
    std::vector<std::string> parts = splitPath(path);
    size_t start = 0;
    if (!parts.empty() && (parts[0] == "root" || parts[0].empty())) start = 1;
    std::function<DisplayObject*(DisplayObject&, size_t)> walk = [&](DisplayObject& at, size_t i) -> DisplayObject* {
        if (i == parts.size()) return &at;
        const std::string& seg = parts[i];
        // Only the leading segment may be empty: "a..b" or a trailing dot finds nothing.
        if (seg.empty()) return nullptr;
        for (const auto& c : at.children()) {
            bool match = seg == "*" || (seg[0] == '@' ? (c->asClip() && c->asClip()->className() == seg.substr(1))
                                                      : c->name == seg);
            if (!match) continue;
            // A failed branch under "*" goes on to the next sibling, so "*.m3" tries the children
            // in turn until one holds m3.
            if (DisplayObject* found = walk(*c, i + 1)) return found;
            if (seg != "*") return nullptr;  // names and classes take the first match only
        }
        return nullptr;
    };
    return walk(root, start);
}

std::string pathOf(const DisplayObject& root, const DisplayObject& obj) {
    std::string p;
    const DisplayObject* o = &obj;
    for (; o && o != &root; o = o->parent()) {
        std::string seg = o->name.empty() && o->asClipConst() ? "@" + o->asClipConst()->className() : o->name;
        p = p.empty() ? seg : seg + "." + p;
    }
    // The root itself also gives "", which findPath resolves back to the root.
    return o == &root ? p : "";  // "" when obj is not below root
}

}  // namespace rt
