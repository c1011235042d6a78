/*
 * Gathers each picture key that the clip library's looks name, reads the file behind it and
 * reports what would keep it from being drawn as the look expects. The text of each file passes
 * through one chain of tests that stops at its first fault, while the library-wide pass carries on
 * and collects faults from all the pictures. The looks are gathered before any file is opened,
 * because the final walk over the picture folder uses the same table to find files that nothing
 * names. In the helpers an empty string means no fault.
 */
#include "runtime/picture_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <set>

namespace rt {
namespace {

// The elements the loader draws (or reads, for gradients); anything else is refused, the ones it
// silently drops wrong (text, filters, masks, clipping, patterns, images, references, CSS) included.
const std::set<std::string_view> kDrawn = {"svg",      "g",       "path",    "rect",           "circle",
                                           "ellipse",  "line",    "polyline", "polygon",       "defs",
                                           "linearGradient", "radialGradient", "stop"};
// Attributes that need what the loader lacks: CSS, filters, masks, clipping.
const std::set<std::string_view> kRefusedAttributes = {"class", "style", "filter", "mask", "clip-path"};

// Numbers of a viewBox: four, separated by spaces or commas.
bool viewBox(const char* text, float out[4]) {
    const char* p = text;
    for (int i = 0; i < 4; ++i) {
        while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n') ++p;
        char* end = nullptr;
        out[i] = std::strtof(p, &end);
        // No progress means no number was there: an empty attribute stops here on the first pass,
        // "0 0 120" on the fourth.
        if (end == p || !std::isfinite(out[i])) return false;
        p = end;
    }
    while (*p == ' ' || *p == '\t' || *p == '\n') ++p;
    // Anything left after the fourth number refuses the whole text, so "0 0 120 60 5" fails.
    return *p == '\0';
}

// A width or height given as a plain number (or in px); false for percentages and other units.
bool plainLength(const char* text, float& out) {
    char* end = nullptr;
    out = std::strtof(text, &end);
    // "120" and "120px" pass; "100%" leaves "%" behind and fails.
    if (end == text) return false;
    return std::string_view(end) == "" || std::string_view(end) == "px";
}

// Depth first, an element before its children, ending at the first fault. The result is a phrase
// that svgFault puts after "uses ".
std::string elementFault(const pugi::xml_node& n) {
    const std::string_view name = n.name();
    if (!kDrawn.count(name)) return "the element <" + std::string(name) + ">, which the loader does not draw";
    for (const pugi::xml_attribute& a : n.attributes())
        if (kRefusedAttributes.count(a.name()))
            return "the attribute " + std::string(a.name()) + "= on <" + std::string(name) + ">, which the loader ignores";
    // A missing gradientUnits reads as an empty string, so it is refused like a wrong one.
    if ((name == "linearGradient" || name == "radialGradient") &&
        std::string_view(n.attribute("gradientUnits").value()) != "userSpaceOnUse")
        return "a <" + std::string(name) + "> without gradientUnits=\"userSpaceOnUse\" (drawn as one flat colour)";
    for (const pugi::xml_node& kid : n.children())
        if (kid.type() == pugi::node_element)
            if (std::string fault = elementFault(kid); !fault.empty()) return fault;
    return "";
}

// 120, or 120.5: a size as a person writes it.
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

std::string readAll(const std::filesystem::path& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    // Tells only whether the file opened: an empty file counts as read and is then refused by the
    // XML parse.
    ok = bool(in);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// `shape` is written as soon as the viewBox passes, so a later fault can still leave it filled in;
// use it only when the result is empty.
std::string svgFault(std::string_view text, SvgShape& shape) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!parsed) return std::string("not well-formed XML (") + parsed.description() + ")";
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "svg") return "no <svg> element at its root";
    float box[4];
    if (!viewBox(root.attribute("viewBox").value(), box) || box[2] <= 0 || box[3] <= 0)
        return "no viewBox=\"0 0 W H\" with a width and height";
    shape = {box[2], box[3]};
    // The loader sizes the drawing by width and height where they are given: they must be the viewBox's.
    for (const auto& [attr, want] : {std::pair{"width", box[2]}, std::pair{"height", box[3]}}) {
        // An absent attribute is fine. Against a viewBox width of 120, "120.4" passes and "121"
        // does not.
        const pugi::xml_attribute a = root.attribute(attr);
        float v = 0;
        if (a && (!plainLength(a.value(), v) || std::abs(v - want) > 0.5f))
            return std::string("a ") + attr + " of \"" + a.value() + "\" that is not the viewBox's " + number(want);
    }
    if (std::string fault = elementFault(root); !fault.empty()) return "uses " + fault;
    return "";
}

std::vector<std::string> pictureFaults(const ClipLibrary& library) {
    // Each picture with the looks that name it: where each is and the rectangle it is drawn in.
    struct Use {
        std::string where;
        Rect rect;
    };
    // Keyed by picture, so a file shared by many looks is read once, and sorted, so the faults
    // come in key order.
    std::map<std::string, std::vector<Use>> used;
    auto note = [&](const Look& look, const std::string& where) {
        if (!look.picture.empty()) used[look.picture].push_back({where, look.rect});
    };
    for (const auto& [name, def] : library.all()) {
        const std::string clip = def.file + ": clip '" + name + "'";
        for (size_t i = 0; i < def.looks.size(); ++i) note(def.looks[i].look, clip + " look " + std::to_string(i + 1));
        for (const auto& ch : def.children)
            if (ch.kind == ChildDef::Kind::Shape) note(ch.look, clip + " child '" + ch.name + "'");
    }
    std::vector<std::string> faults;
    for (const auto& [key, uses] : used) {
        const std::filesystem::path file = library.picturePath(key);
        bool read = false;
        const std::string text = readAll(file, read);
        // Reported once, under the first look that names it; an entry is only created together
        // with a use, so front() exists.
        if (!read) {
            faults.push_back(uses.front().where + ": picture '" + key + "' has no file " + file.string());
            continue;
        }
        SvgShape shape;
        if (std::string fault = svgFault(text, shape); !fault.empty()) {
            faults.push_back(file.string() + ": " + fault);
            continue;
        }
        // Only proportions count, not size. A 120 x 60 viewBox has ratio 2: a 100 x 50 look
        // matches, while 100 x 52 is off by 4 % and is reported. The height is above zero because
        // svgFault refused anything else.
        const float ratio = shape.width / shape.height;
        for (const auto& [where, r] : uses)
            if (r.w > 0 && r.h > 0 && std::abs(ratio / (r.w / r.h) - 1) > 0.02f)
                faults.push_back(file.string() + ": its viewBox is " + number(shape.width) + " x " +
                                 number(shape.height) + ", not the shape of the look's " + number(r.w) + " x " +
                                 number(r.h) + " (" + where + ")");
    }
    std::error_code ec;
    const std::filesystem::path& dir = library.pictureDir();
    if (!dir.empty() && std::filesystem::is_directory(dir, ec)) {
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
            if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
        // Directory order is unspecified; sorting keeps the report the same from run to run.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            // Turns a path back into a key: ui/coin.svg under the folder becomes "ui/coin", with
            // forward slashes on every platform.
            const std::string key = f.lexically_relative(dir).replace_extension().generic_string();
            if (!used.count(key)) faults.push_back(f.string() + ": no look names it (picture '" + key + "')");
        }
    }
    return faults;
}

}  // namespace rt
