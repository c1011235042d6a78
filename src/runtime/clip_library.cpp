#include "runtime/clip_library.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string_view>

namespace rt {
namespace {

using json = nlohmann::json;

struct Ctx {
    std::string file, clip;
    [[noreturn]] void fail(const std::string& what) const {
        std::string msg = file;
        if (!clip.empty()) msg += ": clip '" + clip + "'";
        throw ArtError(msg + ": " + what);
    }
};

// The keys a part of the art may have; any other is a fault. A short list searched in place: the art
// has thousands of parts, so no set is built for each.
void onlyKeys(const Ctx& c, const json& j, std::initializer_list<std::string_view> allowed, const std::string& where) {
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find(allowed.begin(), allowed.end(), std::string_view(it.key())) == allowed.end())
            c.fail(where + ": unknown key '" + it.key() + "'");
}

float num(const Ctx& c, const json& j, const char* key, float fallback, const std::string& where) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) c.fail(where + ": '" + key + "' must be a number");
    return j[key].get<float>();
}

bool flag(const Ctx& c, const json& j, const char* key, const std::string& where) {
    if (!j[key].is_boolean()) c.fail(where + ": '" + key + "' must be true or false");
    return j[key].get<bool>();
}

std::string str(const Ctx& c, const json& j, const char* key, const std::string& where) {
    if (!j[key].is_string()) c.fail(where + ": '" + key + "' must be a string");
    return j[key].get<std::string>();
}

Color color(const Ctx& c, const json& j, const char* key, const std::string& where) {
    Color col;
    if (!j[key].is_string() || !parseColor(j[key].get<std::string>(), col))
        c.fail(where + ": '" + key + "' must be a colour like \"#rrggbb\" or \"#rrggbbaa\"");
    return col;
}

// [from, to] within 1..frames.
std::pair<int, int> span(const Ctx& c, const json& j, int frames, const std::string& where) {
    if (!j.contains("frames")) return {1, frames};
    const json& f = j["frames"];
    int a, b;
    if (f.is_number_integer()) {
        a = b = f.get<int>();
    } else if (f.is_array() && f.size() == 2 && f[0].is_number_integer() && f[1].is_number_integer()) {
        a = f[0].get<int>();
        b = f[1].get<int>();
    } else {
        c.fail(where + ": 'frames' must be a frame number or [from, to]");
    }
    if (a < 1 || b > frames || a > b)
        c.fail(where + ": frames " + std::to_string(a) + ".." + std::to_string(b) + " outside 1.." +
               std::to_string(frames));
    return {a, b};
}

Look readLook(const Ctx& c, const json& j, float w, float h, const std::string& where) {
    onlyKeys(c, j, {"frames", "rect", "fill", "outline", "caption", "captionColor", "captionSize"}, where);
    Look look;
    look.rect = {0, 0, w, h};
    if (j.contains("rect")) {
        const json& r = j["rect"];
        if (!r.is_array() || r.size() != 4 || !std::all_of(r.begin(), r.end(), [](const json& v) { return v.is_number(); }))
            c.fail(where + ": 'rect' must be [x, y, width, height]");
        look.rect = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
        if (look.rect.w < 0 || look.rect.h < 0) c.fail(where + ": 'rect' has a negative size");
    }
    if (j.contains("fill")) look.fill = color(c, j, "fill", where);
    if (j.contains("outline")) look.outline = color(c, j, "outline", where);
    if (j.contains("caption")) look.caption = str(c, j, "caption", where);
    if (j.contains("captionColor")) look.captionColor = color(c, j, "captionColor", where);
    if (j.contains("captionSize")) look.captionSize = static_cast<int>(num(c, j, "captionSize", 14, where));
    return look;
}

void readInputFlags(const Ctx& c, const json& j, std::optional<bool>& me, std::optional<bool>& mc,
                    std::optional<bool>& bm, const std::string& where) {
    if (j.contains("mouseEnabled")) me = flag(c, j, "mouseEnabled", where);
    if (j.contains("mouseChildren")) mc = flag(c, j, "mouseChildren", where);
    if (j.contains("buttonMode")) bm = flag(c, j, "buttonMode", where);
}

ChildDef readChild(const Ctx& c, const json& j, const ClipDef& parent, size_t index) {
    std::string where = "child " + std::to_string(index + 1);
    if (!j.is_object()) c.fail(where + ": must be an object");
    if (j.contains("name")) where = "child '" + str(c, j, "name", where) + "'";
    onlyKeys(c, j,
             {"name", "class", "text", "shape", "frames", "x", "y", "scaleX", "scaleY", "alpha", "visible",
              "mouseEnabled", "mouseChildren", "buttonMode", "width", "height", "size", "color", "align", "with"},
             where);
    ChildDef d;
    if (j.contains("name")) d.name = j["name"].get<std::string>();
    int kinds = j.contains("class") + j.contains("text") + j.contains("shape");
    if (kinds != 1) c.fail(where + ": needs exactly one of 'class', 'text' or 'shape'");
    auto [a, b] = span(c, j, parent.frames, where);
    d.from = a;
    d.to = b;
    d.x = num(c, j, "x", 0, where);
    d.y = num(c, j, "y", 0, where);
    d.scaleX = num(c, j, "scaleX", 1, where);
    d.scaleY = num(c, j, "scaleY", 1, where);
    d.alpha = num(c, j, "alpha", 1, where);
    if (j.contains("visible")) d.visible = flag(c, j, "visible", where);
    readInputFlags(c, j, d.mouseEnabled, d.mouseChildren, d.buttonMode, where);
    if (j.contains("class")) {
        d.kind = ChildDef::Kind::Clip;
        d.className = str(c, j, "class", where);
        if (j.contains("with")) {
            if (!j["with"].is_object()) c.fail(where + ": 'with' must map child names to classes");
            for (auto it = j["with"].begin(); it != j["with"].end(); ++it) {
                if (!it.value().is_string() || it.value().get<std::string>().empty())
                    c.fail(where + ": 'with' of '" + it.key() + "' must name a class");
                d.with[it.key()] = it.value().get<std::string>();
            }
        }
    } else if (j.contains("text")) {
        d.kind = ChildDef::Kind::Text;
        d.text = str(c, j, "text", where);
        d.width = num(c, j, "width", 100, where);
        d.height = num(c, j, "height", 20, where);
        d.size = static_cast<int>(num(c, j, "size", 16, where));
        if (j.contains("color")) d.color = color(c, j, "color", where);
        if (j.contains("align")) {
            d.align = str(c, j, "align", where);
            if (d.align != "left" && d.align != "center" && d.align != "right")
                c.fail(where + ": 'align' must be left, center or right");
        }
    } else {
        d.kind = ChildDef::Kind::Shape;
        if (!j["shape"].is_object()) c.fail(where + ": 'shape' must be an object");
        float w = num(c, j, "width", 0, where), h = num(c, j, "height", 0, where);
        d.look = readLook(c, j["shape"], w, h, where + " shape");
        if (j["shape"].contains("frames")) c.fail(where + " shape: a shape has no frames of its own");
    }
    return d;
}

ClipDef readClip(Ctx c, const json& j, size_t index) {
    if (!j.is_object()) c.fail("clip " + std::to_string(index + 1) + " must be an object");
    if (!j.contains("class") || !j["class"].is_string() || j["class"].get<std::string>().empty())
        c.fail("clip " + std::to_string(index + 1) + " has no 'class'");
    ClipDef d;
    d.className = j["class"].get<std::string>();
    d.file = c.file;
    c.clip = d.className;
    onlyKeys(c, j, {"class", "frames", "size", "labels", "looks", "children", "mouseEnabled", "mouseChildren",
                    "buttonMode", "mask", "note"},
             "clip");
    if (j.contains("mask")) {
        const json& r = j["mask"];
        if (!r.is_array() || r.size() != 4 || !std::all_of(r.begin(), r.end(), [](const json& v) { return v.is_number(); }))
            c.fail("'mask' must be [x, y, width, height]");
        d.mask = Rect{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
        if (d.mask->w < 0 || d.mask->h < 0) c.fail("'mask' has a negative size");
    }
    if (j.contains("frames")) {
        if (!j["frames"].is_number_integer() || j["frames"].get<int>() < 1)
            c.fail("'frames' must be a whole number of at least 1");
        d.frames = j["frames"].get<int>();
    }
    if (j.contains("size")) {
        const json& s = j["size"];
        if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number() || s[0].get<float>() < 0 ||
            s[1].get<float>() < 0)
            c.fail("'size' must be [width, height]");
        d.width = s[0].get<float>();
        d.height = s[1].get<float>();
    }
    readInputFlags(c, j, d.mouseEnabled, d.mouseChildren, d.buttonMode, "clip");
    if (j.contains("labels")) {
        if (!j["labels"].is_object()) c.fail("'labels' must map frame numbers to labels");
        std::set<std::string> seen;
        for (auto it = j["labels"].begin(); it != j["labels"].end(); ++it) {
            int f = 0;
            try {
                size_t used = 0;
                f = std::stoi(it.key(), &used);
                if (used != it.key().size()) f = 0;
            } catch (...) {
                f = 0;
            }
            if (f < 1 || f > d.frames)
                c.fail("label at frame '" + it.key() + "' outside 1.." + std::to_string(d.frames));
            if (!it.value().is_string() || it.value().get<std::string>().empty())
                c.fail("label at frame " + it.key() + " must be a non-empty string");
            std::string label = it.value().get<std::string>();
            if (!seen.insert(label).second) c.fail("label '" + label + "' is used twice");
            d.labels[f] = label;
        }
    }
    if (j.contains("looks")) {
        if (!j["looks"].is_array()) c.fail("'looks' must be a list");
        for (size_t i = 0; i < j["looks"].size(); ++i) {
            std::string where = "look " + std::to_string(i + 1);
            const json& lj = j["looks"][i];
            if (!lj.is_object()) c.fail(where + ": must be an object");
            auto [a, b] = span(c, lj, d.frames, where);
            d.looks.push_back({a, b, readLook(c, lj, d.width, d.height, where)});
        }
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) c.fail("'children' must be a list");
        for (size_t i = 0; i < j["children"].size(); ++i) d.children.push_back(readChild(c, j["children"][i], d, i));
        // Two children of one name on the same frame would make lookups by name ambiguous.
        for (size_t i = 0; i < d.children.size(); ++i)
            for (size_t k = i + 1; k < d.children.size(); ++k) {
                const auto &p = d.children[i], &q = d.children[k];
                if (!p.name.empty() && p.name == q.name && p.from <= q.to && q.from <= p.to)
                    c.fail("two children named '" + p.name + "' share frames");
            }
    }
    return d;
}

}  // namespace

bool parseColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    auto hex = [&](size_t i, uint8_t& v) {
        unsigned x = 0;
        for (size_t k = i; k < i + 2; ++k) {
            char ch = text[k];
            x <<= 4;
            if (ch >= '0' && ch <= '9') x |= ch - '0';
            else if (ch >= 'a' && ch <= 'f') x |= ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F') x |= ch - 'A' + 10;
            else return false;
        }
        v = static_cast<uint8_t>(x);
        return true;
    };
    Color c;
    if (!hex(1, c.r) || !hex(3, c.g) || !hex(5, c.b)) return false;
    if (text.size() == 9 && !hex(7, c.a)) return false;
    out = c;
    return true;
}

void ClipLibrary::loadText(const std::string& text, const std::string& fileName) {
    Ctx c{fileName, ""};
    json j;
    try {
        j = json::parse(text);
    } catch (const json::parse_error& e) {
        c.fail(std::string("not valid JSON: ") + e.what());
    }
    if (!j.is_object() || !j.contains("clips") || !j["clips"].is_array())
        c.fail("must be an object with a list 'clips'");
    onlyKeys(c, j, {"clips", "note"}, "file");
    for (size_t i = 0; i < j["clips"].size(); ++i) {
        ClipDef d = readClip(c, j["clips"][i], i);
        auto existing = defs_.find(d.className);
        if (existing != defs_.end())
            Ctx{fileName, d.className}.fail("already defined in " + existing->second.file);
        defs_.emplace(d.className, std::move(d));
    }
}

void ClipLibrary::loadDirectory(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) throw ArtError(dir.string() + ": no such art folder");
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        if (!in) throw ArtError(f.string() + ": cannot be read");
        std::stringstream ss;
        ss << in.rdbuf();
        loadText(ss.str(), f.string());
    }
    validate();
}

void ClipLibrary::validate() const {
    for (const auto& [name, def] : defs_)
        for (const auto& ch : def.children)
            if (ch.kind == ChildDef::Kind::Clip && !defs_.count(ch.className))
                Ctx{def.file, name}.fail("child '" + (ch.name.empty() ? std::string("(unnamed)") : ch.name) +
                                         "' has unknown class '" + ch.className + "'");
    // A per-instance class must replace a clip child that the class really has.
    for (const auto& [name, def] : defs_)
        for (const auto& ch : def.children)
            for (const auto& [kid, cls] : ch.with) {
                const ClipDef& of = defs_.at(ch.className);
                const std::string& wanted = kid;  // a structured binding cannot be captured before C++20 in clang 14
                bool found = std::any_of(of.children.begin(), of.children.end(), [&](const ChildDef& k) {
                    return k.kind == ChildDef::Kind::Clip && k.name == wanted;
                });
                std::string who = "child '" + (ch.name.empty() ? std::string("(unnamed)") : ch.name) + "'";
                if (!found)
                    Ctx{def.file, name}.fail(who + ": class '" + ch.className + "' has no clip child '" + kid + "'");
                if (!defs_.count(cls))
                    Ctx{def.file, name}.fail(who + ": 'with' names unknown class '" + cls + "'");
            }
    // A class that contains itself, directly or through others, would be built without end.
    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    std::function<void(const std::string&)> visit = [&](const std::string& cls) {
        state[cls] = 1;
        const ClipDef& def = defs_.at(cls);
        for (const auto& ch : def.children) {
            if (ch.kind != ChildDef::Kind::Clip) continue;
            std::vector<std::string> reached{ch.className};
            for (const auto& [kid, other] : ch.with) reached.push_back(other);
            for (const auto& r : reached) {
                if (state[r] == 1) Ctx{def.file, cls}.fail("contains itself through child class '" + r + "'");
                if (state[r] == 0) visit(r);
            }
        }
        state[cls] = 2;
    };
    for (const auto& [name, def] : defs_)
        if (state[name] == 0) visit(name);
}

const ClipDef* ClipLibrary::find(const std::string& className) const {
    auto it = defs_.find(className);
    return it == defs_.end() ? nullptr : &it->second;
}

}  // namespace rt
