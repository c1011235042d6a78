// The clip library: the art's JSON files read into clip classes, and checked.
//
// Sections, in order:
//   - reading one clip: key checks, numbers, rectangles, colours, frame spans, looks, children, clips;
//   - parseColor;
//   - where a file that did not parse broke (clip and line), and reading files whole;
//   - ClipLibrary: loading text, a folder, or the first files now and the rest later; the checks;
//     finding a class.
#include "runtime/clip_library.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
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

// The keys a part of the art may have; any other is a fault.
void onlyKeys(const Ctx& c, const json& j, std::initializer_list<std::string_view> allowed, const std::string& where) {
    for (auto it = j.begin(), end = j.end(); it != end; ++it)
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
            c.fail(where + ": unknown key '" + it.key() + "'");
}

// Bounds that no art comes near, checked before a number is narrowed to a float or an int.
constexpr double kMaxCoordinate = 1e6;  // positions, sizes, scales and alpha, either way
constexpr int kMaxTextSize = 512;       // captionSize and a text's size, in stage pixels
constexpr int kMaxFrames = 100000;      // over an hour of timeline at 24 frames a second
// An instance of any class, with every child of every frame: the whole game's tree is a few
// thousand objects, a few levels deep.
constexpr uint64_t kMaxObjects = 100000;
constexpr int kMaxDepth = 32;

bool inRange(const json& v) {
    return v.is_number() && std::isfinite(v.get<double>()) && std::abs(v.get<double>()) <= kMaxCoordinate;
}

// A whole number written as one (5, not 5.0), from lo to hi; false for anything else.
bool whole(const json& v, int lo, int hi, int& out) {
    const std::optional<int> n = v.is_number_integer() ? wholeInt(v.get<double>()) : std::nullopt;
    if (!n || *n < lo || *n > hi) return false;
    out = *n;
    return true;
}

// The member of `j` under `key`, or none (a member that is null is there): one look-up where asking
// whether it is there and then for it would make two.
const json* member(const json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

float num(const Ctx& c, const json& j, const char* key, float fallback, const std::string& where) {
    const auto v = member(j, key);
    if (!v) return fallback;
    if (!v->is_number()) c.fail(where + ": '" + key + "' must be a number");
    if (!inRange(*v)) c.fail(where + ": '" + key + "' must be a number from -1000000 to 1000000");
    return static_cast<float>(v->get<double>());
}

// A text size: a number from 1 to kMaxTextSize, taken as whole pixels.
int textSize(const Ctx& c, const json& j, const char* key, int fallback, const std::string& where) {
    const auto v = member(j, key);
    if (!v) return fallback;
    if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < 1 || v->get<double>() > kMaxTextSize)
        c.fail(where + ": '" + key + "' must be a size from 1 to " + std::to_string(kMaxTextSize));
    return static_cast<int>(v->get<double>());
}

// [x, y, width, height] of numbers in range, with no negative size.
Rect rectOf(const Ctx& c, const json& r, const std::string& what) {
    if (!r.is_array() || r.size() != 4 || !std::all_of(r.begin(), r.end(), [](const json& v) { return v.is_number(); }))
        c.fail(what + " must be [x, y, width, height]");
    if (!std::all_of(r.begin(), r.end(), [](const json& v) { return inRange(v); })) c.fail(what + " must hold numbers from -1000000 to 1000000");
    Rect rect{static_cast<float>(r[0].get<double>()), static_cast<float>(r[1].get<double>()),
              static_cast<float>(r[2].get<double>()), static_cast<float>(r[3].get<double>())};
    if (rect.w < 0 || rect.h < 0) c.fail(what + " has a negative size");
    return rect;
}

// A member's value `v` under `key`, checked and converted.
bool flag(const Ctx& c, const json& v, const char* key, const std::string& where) {
    if (!v.is_boolean()) c.fail(where + ": '" + key + "' must be true or false");
    return v.get<bool>();
}

std::string str(const Ctx& c, const json& v, const char* key, const std::string& where) {
    if (!v.is_string()) c.fail(where + ": '" + key + "' must be a string");
    return v.get<std::string>();
}

Color color(const Ctx& c, const json& v, const char* key, const std::string& where) {
    Color col;
    if (!v.is_string() || !parseColor(v.get<std::string>(), col))
        c.fail(where + ": '" + key + "' must be a colour like \"#rrggbb\" or \"#rrggbbaa\"");
    return col;
}

// [from, to] within 1..frames.
std::pair<int, int> span(const Ctx& c, const json& j, int frames, const std::string& where) {
    const auto fm = member(j, "frames");
    if (!fm) return {1, frames};
    const auto& f = *fm;
    int a = 0, b = 0;
    auto frame = [&](const json& v, int& out) {
        if (v.is_number_integer() && !whole(v, -kMaxFrames, kMaxFrames, out))
            c.fail(where + ": frames " + v.dump() + " outside 1.." + std::to_string(frames));
        return v.is_number_integer();
    };
    if (f.is_number_integer()) {
        frame(f, a);
        b = a;
    } else if (!(f.is_array() && f.size() == 2 && frame(f[0], a) && frame(f[1], b))) {
        c.fail(where + ": 'frames' must be a frame number or [from, to]");
    }
    if (a < 1 || b > frames || a > b)
        c.fail(where + ": frames " + std::to_string(a) + ".." + std::to_string(b) + " outside 1.." +
               std::to_string(frames));
    return {a, b};
}

// A picture's key: lower-case letters, digits, '_' and '/' between names (no empty name, so no
// leading, trailing or doubled '/'); it names a file below the pictures' folder and nowhere else.
bool pictureKey(const std::string& key) {
    if (key.empty() || key.size() > 200 || key.front() == '/' || key.back() == '/' || key.find("//") != std::string::npos)
        return false;
    return std::all_of(key.begin(), key.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '/';
    });
}

Look readLook(const Ctx& c, const json& j, float w, float h, const std::string& where) {
    onlyKeys(c, j,
             {"frames", "rect", "fill", "outline", "picture", "keepCaption", "caption", "captionColor", "captionSize"},
             where);
    Look look;
    look.rect = {0, 0, w, h};
    if (const auto v = member(j, "rect")) look.rect = rectOf(c, *v, where + ": 'rect'");
    if (const auto v = member(j, "fill")) look.fill = color(c, *v, "fill", where);
    if (const auto v = member(j, "outline")) look.outline = color(c, *v, "outline", where);
    if (const auto v = member(j, "picture")) {
        look.picture = str(c, *v, "picture", where);
        if (!pictureKey(look.picture))
            c.fail(where + ": 'picture' must be a key like \"study/desk\" (a-z, 0-9, _ and / between names)");
    }
    if (const auto v = member(j, "keepCaption")) look.keepCaption = flag(c, *v, "keepCaption", where);
    if (const auto v = member(j, "caption")) look.caption = str(c, *v, "caption", where);
    if (const auto v = member(j, "captionColor")) look.captionColor = color(c, *v, "captionColor", where);
    look.captionSize = textSize(c, j, "captionSize", look.captionSize, where);
    return look;
}

void readInputFlags(const Ctx& c, const json& j, std::optional<bool>& me, std::optional<bool>& mc,
                    std::optional<bool>& bm, const std::string& where) {
    if (const auto v = member(j, "mouseEnabled")) me = flag(c, *v, "mouseEnabled", where);
    if (const auto v = member(j, "mouseChildren")) mc = flag(c, *v, "mouseChildren", where);
    if (const auto v = member(j, "buttonMode")) bm = flag(c, *v, "buttonMode", where);
}

ChildDef readChild(const Ctx& c, const json& j, const ClipDef& parent, size_t index) {
    std::string where = "child " + std::to_string(index + 1);
    if (!j.is_object()) c.fail(where + ": must be an object");
    const auto name = member(j, "name"), cls = member(j, "class"), text = member(j, "text"), shape = member(j, "shape");
    if (name) where = "child '" + str(c, *name, "name", where) + "'";
    onlyKeys(c, j,
             {"name", "class", "text", "shape", "frames", "x", "y", "scaleX", "scaleY", "alpha", "visible",
              "mouseEnabled", "mouseChildren", "buttonMode", "width", "height", "size", "color", "align", "with"},
             where);
    ChildDef d;
    if (name) d.name = name->get<std::string>();
    int kinds = bool(cls) + bool(text) + bool(shape);
    if (kinds != 1) c.fail(where + ": needs exactly one of 'class', 'text' or 'shape'");
    auto [a, b] = span(c, j, parent.frames, where);
    d.from = a;
    d.to = b;
    d.x = num(c, j, "x", 0, where);
    d.y = num(c, j, "y", 0, where);
    d.scaleX = num(c, j, "scaleX", 1, where);
    d.scaleY = num(c, j, "scaleY", 1, where);
    d.alpha = num(c, j, "alpha", 1, where);
    if (const auto v = member(j, "visible")) d.visible = flag(c, *v, "visible", where);
    readInputFlags(c, j, d.mouseEnabled, d.mouseChildren, d.buttonMode, where);
    if (cls) {
        d.kind = ChildDef::Kind::Clip;
        d.className = str(c, *cls, "class", where);
        if (const auto with = member(j, "with")) {
            if (!with->is_object()) c.fail(where + ": 'with' must map child names to classes");
            for (auto it = with->begin(); it != with->end(); ++it) {
                if (!it.value().is_string() || it.value().get<std::string>().empty())
                    c.fail(where + ": 'with' of '" + it.key() + "' must name a class");
                d.with[it.key()] = it.value().get<std::string>();
            }
        }
    } else if (text) {
        d.kind = ChildDef::Kind::Text;
        d.text = str(c, *text, "text", where);
        d.width = num(c, j, "width", 100, where);
        d.height = num(c, j, "height", 20, where);
        d.size = textSize(c, j, "size", d.size, where);
        if (const auto v = member(j, "color")) d.color = color(c, *v, "color", where);
        if (const auto v = member(j, "align")) {
            d.align = str(c, *v, "align", where);
            if (d.align != "left" && d.align != "center" && d.align != "right")
                c.fail(where + ": 'align' must be left, center or right");
        }
    } else {
        d.kind = ChildDef::Kind::Shape;
        if (!shape->is_object()) c.fail(where + ": 'shape' must be an object");
        float w = num(c, j, "width", 0, where), h = num(c, j, "height", 0, where);
        d.look = readLook(c, *shape, w, h, where + " shape");
        if (shape->contains("frames")) c.fail(where + " shape: a shape has no frames of its own");
    }
    return d;
}

ClipDef readClip(Ctx c, const json& j, size_t index) {
    if (!j.is_object()) c.fail("clip " + std::to_string(index + 1) + " must be an object");
    const auto cls = member(j, "class");
    if (!cls || !cls->is_string() || cls->get<std::string>().empty())
        c.fail("clip " + std::to_string(index + 1) + " has no 'class'");
    ClipDef d;
    d.className = cls->get<std::string>();
    d.file = c.file;
    c.clip = d.className;
    onlyKeys(c, j, {"class", "frames", "size", "labels", "looks", "children", "mouseEnabled", "mouseChildren",
                    "buttonMode", "mask", "note"},
             "clip");
    if (const auto v = member(j, "mask")) d.mask = rectOf(c, *v, "'mask'");
    if (const auto v = member(j, "frames"); v && !whole(*v, 1, kMaxFrames, d.frames))
        c.fail("'frames' must be a whole number from 1 to " + std::to_string(kMaxFrames));
    if (const auto sv = member(j, "size")) {
        const auto& s = *sv;
        if (!s.is_array() || s.size() != 2 || !inRange(s[0]) || !inRange(s[1]) || s[0].get<double>() < 0 ||
            s[1].get<double>() < 0)
            c.fail("'size' must be [width, height], each from 0 to 1000000");
        d.width = static_cast<float>(s[0].get<double>());
        d.height = static_cast<float>(s[1].get<double>());
    }
    readInputFlags(c, j, d.mouseEnabled, d.mouseChildren, d.buttonMode, "clip");
    if (const auto labels = member(j, "labels")) {
        if (!labels->is_object()) c.fail("'labels' must map frame numbers to labels");
        std::set<std::string> seen;
        for (auto it = labels->begin(); it != labels->end(); ++it) {
            const std::string key(it.key());
            int f = 0;
            try {
                size_t used = 0;
                f = std::stoi(key, &used);
                if (used != key.size()) f = 0;
            } catch (...) {
                f = 0;
            }
            if (f < 1 || f > d.frames)
                c.fail("label at frame '" + key + "' outside 1.." + std::to_string(d.frames));
            if (!it.value().is_string() || it.value().get<std::string>().empty())
                c.fail("label at frame " + key + " must be a non-empty string");
            std::string label = it.value().get<std::string>();
            if (!seen.insert(label).second) c.fail("label '" + label + "' is used twice");
            d.labels[f] = label;
        }
    }
    if (const auto lv = member(j, "looks")) {
        const auto& looks = *lv;
        if (!looks.is_array()) c.fail("'looks' must be a list");
        d.looks.reserve(looks.size());
        size_t i = 0;
        for (const auto& lj : looks) {
            std::string where = "look " + std::to_string(++i);
            if (!lj.is_object()) c.fail(where + ": must be an object");
            auto [a, b] = span(c, lj, d.frames, where);
            d.looks.push_back({a, b, readLook(c, lj, d.width, d.height, where)});
        }
    }
    if (const auto cv = member(j, "children")) {
        const auto& children = *cv;
        if (!children.is_array()) c.fail("'children' must be a list");
        d.children.reserve(children.size());
        size_t i = 0;
        for (const auto& cj : children) d.children.push_back(readChild(c, cj, d, i++));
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

// A row of the sound table: the class and frames it names are checked once the whole library is read.
ClipLibrary::SoundRow readSoundRow(const Ctx& c, const json& j, size_t index) {
    const std::string where = "sound " + std::to_string(index + 1);
    if (!j.is_object()) c.fail(where + ": must be an object");
    onlyKeys(c, j, {"class", "frames", "sound", "loop", "each", "note"}, where);
    const auto cls = member(j, "class");
    if (!cls || !cls->is_string() || cls->get<std::string>().empty()) c.fail(where + ": has no 'class'");
    const auto name = member(j, "sound");
    if (!name || !name->is_string()) c.fail(where + ": has no 'sound'");
    // The name becomes a file name in the sounds folder: letters, digits and underscores only.
    const std::string sound = name->get<std::string>();
    const bool plain = !sound.empty() && sound.size() <= 64 && std::all_of(sound.begin(), sound.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_';
    });
    if (!plain) c.fail(where + ": 'sound' must be a name of up to 64 lowercase letters, digits and underscores");
    if (!member(j, "frames")) c.fail(where + ": has no 'frames'");
    ClipLibrary::SoundRow row{c.file, cls->get<std::string>(), index, {}};
    auto [a, b] = span(c, j, kMaxFrames, where);
    row.cue.from = a;
    row.cue.to = b;
    row.cue.sound = sound;
    if (const auto v = member(j, "loop")) row.cue.loop = flag(c, *v, "loop", where);
    if (const auto v = member(j, "each")) row.cue.each = flag(c, *v, "each", where);
    return row;
}

}  // namespace

std::filesystem::path picturesBeside(const std::filesystem::path& artDir) {
    std::filesystem::path dir = artDir.lexically_normal();
    if (!dir.has_filename()) dir = dir.parent_path();  // "assets/art/"
    return dir.parent_path() / "svg";
}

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

namespace {

// Reads a file that did not parse once more, to tell where it broke: the clip being read (by its
// class when that came before the fault, else by its place in the list) and the line.
class ParseFault : public nlohmann::json_sax<json> {
public:
    explicit ParseFault(const std::string& text) : text_(text) {}

    [[noreturn]] void fail(const std::string& fileName) {
        json::sax_parse(text_, this);
        Ctx c{fileName, depth_ >= 3 && inClips_ ? clipClass_ : ""};
        std::string where = "line " + std::to_string(1 + std::count(text_.begin(), text_.begin() + std::min(position_, text_.size()), '\n'));
        if (depth_ >= 3 && inClips_ && clipClass_.empty()) where = "clip " + std::to_string(clipIndex_) + ", " + where;
        c.fail(where + ": " + what_);
    }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool string(string_t& v) override {
        if (depth_ == 3 && inClips_ && clipKey_ == "class") clipClass_ = v;
        return true;
    }
    bool key(string_t& k) override {
        if (depth_ == 1) fileKey_ = k;
        if (depth_ == 3) clipKey_ = k;
        return true;
    }
    bool start_object(std::size_t) override {
        if (++depth_ == 3 && inClips_) {
            ++clipIndex_;
            clipClass_.clear();
            clipKey_.clear();
        }
        return true;
    }
    bool end_object() override { return --depth_, true; }
    bool start_array(std::size_t) override {
        if (++depth_ == 2) inClips_ = fileKey_ == "clips";
        return true;
    }
    bool end_array() override {
        if (depth_-- == 2) inClips_ = false;
        return true;
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) override {
        position_ = position;
        // 406: a number too large for a double.
        what_ = e.id == 406 ? "the number " + token + " is beyond the range of numbers"
                            : std::string("not valid JSON: ") + e.what();
        return false;
    }

private:
    const std::string& text_;
    int depth_ = 0, clipIndex_ = 0;
    bool inClips_ = false;
    std::string fileKey_, clipKey_, clipClass_, what_ = "not valid JSON";
    std::size_t position_ = 0;
};

void requireFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) throw ArtError(dir.string() + ": no such art folder");
}

std::vector<std::filesystem::path> artFiles(const std::filesystem::path& dir) {
    requireFolder(dir);
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The whole of a file: one open, its size, and reads until it is in (the art is read while the player
// waits for the first frame, and each call to the system counts). A file that is not there gives
// false when `mayBeMissing`; any other failure is an ArtError.
bool readWhole(const std::filesystem::path& f, std::string& text, bool mayBeMissing = false) {
    const int fd = ::open(f.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (mayBeMissing && errno == ENOENT) return false;
        throw ArtError(f.string() + ": cannot be read");
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    text.clear();
    if (ok) text.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    // A file that grew since fstat is read on to its end.
    while (ok) {
        if (got == text.size()) text.resize(got + 4096);
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (!ok) throw ArtError(f.string() + ": cannot be read");
    text.resize(got);
    return true;
}

}  // namespace

void ClipLibrary::loadText(const std::string& text, const std::string& fileName) { add(text, fileName); }

// The file's clips in its order, each checked and added as it is read, so that a class given twice
// is reported before a later fault of the same file.
void ClipLibrary::add(const std::string& text, const std::string& fileName) const {
    const Ctx c{fileName, ""};
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) ParseFault(text).fail(fileName);
    // The sound table is a file of its own: the sounds the clips' frames start.
    if (const json* sounds = member(j, "sounds")) {
        if (!sounds->is_array()) c.fail("'sounds' must be a list");
        onlyKeys(c, j, {"sounds", "note"}, "file");
        size_t i = 0;
        for (const json& row : *sounds) sounds_.push_back(readSoundRow(c, row, i++));
        return;
    }
    const json* clips = member(j, "clips");
    if (!clips || !clips->is_array()) c.fail("must be an object with a list 'clips' (or 'sounds')");
    onlyKeys(c, j, {"clips", "note"}, "file");
    size_t i = 0;
    for (const json& clip : *clips) {
        ClipDef d = readClip(c, clip, i++);
        if (auto existing = defs_.find(d.className); existing != defs_.end())
            Ctx{fileName, d.className}.fail("already defined in " + existing->second.file);
        std::string name = d.className;
        defs_.emplace(std::move(name), std::move(d));
    }
}

void ClipLibrary::loadDirectory(const std::filesystem::path& dir) {
    finishLoading();
    pictureDir_ = picturesBeside(dir);
    readFolder(dir);
}

void ClipLibrary::readFolder(const std::filesystem::path& dir) const {
    addFiles(artFiles(dir));
    validate();
}

void ClipLibrary::addFiles(const std::vector<std::filesystem::path>& files, bool mayBeMissing) const {
    for (const auto& f : files) {
        std::string text;
        if (readWhole(f, text, mayBeMissing)) add(text, f.string());
    }
}

void ClipLibrary::startLoading(const std::filesystem::path& dir, const std::vector<std::string>& first) {
    finishLoading();
    requireFolder(dir);
    pictureDir_ = picturesBeside(dir);
    // The first files are opened by name, in name order; the folder is listed with the rest.
    Rest rest{dir, first};
    std::sort(rest.read.begin(), rest.read.end());
    try {
        std::vector<std::filesystem::path> files;
        for (const auto& name : rest.read) files.push_back(dir / name);
        addFiles(files, true);
        // Checked before any class is used, as far as they can be without the rest.
        check(false);
    } catch (const ArtError&) {
        reload(dir);
        return;
    }
    rest_ = std::move(rest);
}

void ClipLibrary::finishLoading() const {
    if (!rest_) return;
    const Rest rest = std::move(*rest_);
    rest_.reset();
    try {
        std::vector<std::filesystem::path> files = artFiles(rest.dir);
        std::erase_if(files, [&](const std::filesystem::path& f) {
            return std::binary_search(rest.read.begin(), rest.read.end(), f.filename().string());
        });
        addFiles(files);
        validate();
    } catch (const ArtError&) {
        // A class given twice, for one, is reported as the reading in name order reports it.
        reload(rest.dir);
    }
}

void ClipLibrary::reload(const std::filesystem::path& dir) const {
    rest_.reset();
    defs_.clear();
    sounds_.clear();
    readFolder(dir);
}

void ClipLibrary::validate() const { check(true); }

// `whole`: the library is complete. Otherwise a class not read yet is taken as one object with no
// children: what is read is checked as far as it can be, and building a class not read yet waits for
// the rest and the whole check first.
void ClipLibrary::check(bool whole) const {
    auto known = [&](const std::string& cls) { return defs_.count(cls) != 0; };
    if (whole) attachSounds();
    for (const auto& [name, def] : defs_)
        for (const auto& ch : def.children)
            if (whole && ch.kind == ChildDef::Kind::Clip && !known(ch.className))
                Ctx{def.file, name}.fail("child '" + (ch.name.empty() ? std::string("(unnamed)") : ch.name) +
                                         "' has unknown class '" + ch.className + "'");
    // A per-instance class must replace a clip child that the class really has.
    for (const auto& [name, def] : defs_)
        for (const auto& ch : def.children)
            for (const auto& [kid, cls] : ch.with) {
                if (!whole && !known(ch.className)) continue;
                const ClipDef& of = defs_.at(ch.className);
                const std::string& wanted = kid;  // a structured binding cannot be captured before C++20 in clang 14
                bool found = std::any_of(of.children.begin(), of.children.end(), [&](const ChildDef& k) {
                    return k.kind == ChildDef::Kind::Clip && k.name == wanted;
                });
                std::string who = "child '" + (ch.name.empty() ? std::string("(unnamed)") : ch.name) + "'";
                if (!found)
                    Ctx{def.file, name}.fail(who + ": class '" + ch.className + "' has no clip child '" + kid + "'");
                if (whole && !known(cls))
                    Ctx{def.file, name}.fail(who + ": 'with' names unknown class '" + cls + "'");
            }
    // A class that contains itself, directly or through others, would be built without end; one that
    // nests too deep or makes too many objects would exhaust the device. An instance's size is that
    // of every child of every frame together, so it bounds the objects alive at any one time.
    struct Tree {
        uint64_t objects;
        int depth;
    };
    using Key = std::pair<std::string, const std::map<std::string, std::string>*>;  // class, instance classes
    std::map<Key, Tree> done;
    std::set<std::string> onPath;
    std::string top;  // the class whose instance is being measured
    std::function<Tree(const std::string&, const std::map<std::string, std::string>*, int)> measure =
        [&](const std::string& cls, const std::map<std::string, std::string>* with, int level) -> Tree {
        Key key{cls, with && !with->empty() ? with : nullptr};
        if (auto it = done.find(key); it != done.end()) return it->second;
        const ClipDef& def = defs_.at(cls);
        if (level > kMaxDepth)
            Ctx{defs_.at(top).file, top}.fail("nests more than " + std::to_string(kMaxDepth) +
                                                " levels deep (through class '" + cls + "')");
        onPath.insert(cls);
        Tree t{1, 1};
        for (const auto& ch : def.children) {
            if (ch.kind != ChildDef::Kind::Clip) {
                t.objects += 1;
                continue;
            }
            const std::string* kidClass = &ch.className;
            if (key.second)
                if (auto swap = key.second->find(ch.name); swap != key.second->end()) kidClass = &swap->second;
            if (!whole && !known(*kidClass)) {
                t.objects += 1;
                continue;
            }
            if (onPath.count(*kidClass)) Ctx{def.file, cls}.fail("contains itself through child class '" + *kidClass + "'");
            Tree kid = measure(*kidClass, &ch.with, level + 1);
            t.objects = std::min<uint64_t>(t.objects + kid.objects, kMaxObjects + 1);  // no overflow
            t.depth = std::max(t.depth, kid.depth + 1);
        }
        onPath.erase(cls);
        return done[key] = t;
    };
    for (const auto& [name, def] : defs_) {
        top = name;
        Tree t = measure(name, nullptr, 1);
        if (t.objects > kMaxObjects)
            Ctx{def.file, name}.fail("an instance would make more than " + std::to_string(kMaxObjects) + " objects");
    }
}

// Each row of the sound table onto its class, within the class's frames.
void ClipLibrary::attachSounds() const {
    for (auto& [name, def] : defs_) def.sounds.clear();
    for (const SoundRow& row : sounds_) {
        const Ctx c{row.file, ""};
        const std::string where = "sound " + std::to_string(row.index + 1);
        auto it = defs_.find(row.className);
        if (it == defs_.end()) c.fail(where + ": unknown class '" + row.className + "'");
        ClipDef& def = it->second;
        if (row.cue.to > def.frames)
            c.fail(where + ": frames " + std::to_string(row.cue.from) + ".." + std::to_string(row.cue.to) +
                   " outside class '" + row.className + "''s 1.." + std::to_string(def.frames));
        def.sounds.push_back(row.cue);
    }
}

const ClipDef* ClipLibrary::find(const std::string& className) const {
    auto it = defs_.find(className);
    if (it == defs_.end() && rest_) {
        finishLoading();
        it = defs_.find(className);
    }
    return it == defs_.end() ? nullptr : &it->second;
}

}  // namespace rt
