#pragma once
// The game's art as it will be once every look is drawn: a copy of assets/art in which each look that
// draws something names a picture of its own, and an SVG for each, of the look's shape and about the
// weight the drawings have (a room or close-up a few tens of shapes with gradients and outlines, a
// thing or an item a handful), in the loader's subset. The benchmarks measure the pictures' costs on
// it while the real drawings are being made.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "measure.h"

namespace bench {

namespace drawn_art_detail {

using json = nlohmann::json;

struct Random {
    uint32_t s;
    int next(int n) {
        s = s * 1664525u + 1013904223u;
        return static_cast<int>((s >> 8) % static_cast<uint32_t>(n > 0 ? n : 1));
    }
};

std::string colour(Random& r) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", 40 + r.next(180), 40 + r.next(180), 40 + r.next(180));
    return buf;
}

std::string svgFor(int w, int h, uint32_t seed) {
    Random r{seed};
    std::ostringstream o;
    o << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << w << ' ' << h << "\" width=\"" << w
      << "\" height=\"" << h << "\">\n<defs>\n";
    const int shapes = w * h > 60000 ? 36 : 6;
    for (int i = 0; i <= shapes; ++i)
        o << "<linearGradient id=\"g" << i << "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"" << w / 3
          << "\" y2=\"" << h << "\"><stop offset=\"0\" stop-color=\"" << colour(r) << "\"/><stop offset=\"1\" stop-color=\""
          << colour(r) << "\"/></linearGradient>\n";
    o << "</defs>\n<rect x=\"1\" y=\"1\" width=\"" << w - 2 << "\" height=\"" << h - 2
      << "\" rx=\"4\" fill=\"url(#g0)\" stroke=\"#1e1a18\" stroke-width=\"2\" stroke-linejoin=\"round\"/>\n";
    for (int i = 1; i <= shapes; ++i) {
        const int x = r.next(w), y = r.next(h), sw = 4 + r.next(w / 3 + 1), sh = 4 + r.next(h / 3 + 1);
        switch (i % 3) {
            case 0:
                o << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << sw << "\" height=\"" << sh;
                break;
            case 1:
                o << "<ellipse cx=\"" << x << "\" cy=\"" << y << "\" rx=\"" << sw / 2 << "\" ry=\"" << sh / 2;
                break;
            default:
                o << "<path d=\"M" << x << ' ' << y << " C" << x + sw << ' ' << y - sh / 2 << ' ' << x + sw << ' '
                  << y + sh << ' ' << x << ' ' << y + sh << " Z";
        }
        o << "\" fill=\"url(#g" << i << ")\" stroke=\"#1e1a18\" stroke-width=\"2\" stroke-linejoin=\"round\"/>\n";
        o << "<ellipse cx=\"" << x << "\" cy=\"" << y + sh << "\" rx=\"" << sw / 2 + 1 << "\" ry=\"3\" fill=\"#000000\" opacity=\"0.3\"/>\n";
    }
    o << "</svg>\n";
    return o.str();
}

// A look that draws something gets a picture of its rectangle's shape (its `rect`, else the size given).
void draw(json& look, float w, float h, const std::string& key, const std::filesystem::path& svg, uint32_t& seed) {
    const bool shows = (look.contains("fill") && look["fill"].get<std::string>().size() != 9) || look.contains("outline") ||
                       look.contains("caption");
    if (look.contains("rect")) {
        w = look["rect"][2].get<float>();
        h = look["rect"][3].get<float>();
    }
    if (!shows || w < 4 || h < 4) return;
    std::string lower = key;  // a key is lower-case
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    look["picture"] = lower;
    const std::filesystem::path file = svg / (lower + ".svg");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << svgFor(static_cast<int>(w + 0.5f), static_cast<int>(h + 0.5f), ++seed);
}

}  // namespace drawn_art_detail

// Writes the drawn copy of the art into `dir` (dir/art, dir/svg; dir/sounds and dir/pictures link to
// the game's) and
// returns its art folder.
inline std::filesystem::path makeDrawnArt(const std::filesystem::path& dir) {
    using namespace drawn_art_detail;
    namespace fs = std::filesystem;
    const fs::path assets = ESCAPE_ASSET_DIR, art = dir / "art", svg = dir / "svg";
    fs::create_directories(art);
    std::error_code ec;
    fs::create_directory_symlink(assets / "sounds", dir / "sounds", ec);
    fs::create_directory_symlink(assets / "pictures", dir / "pictures", ec);
    uint32_t seed = 1;
    for (const auto& e : fs::directory_iterator(assets / "art")) {
        if (e.path().extension() != ".json" || e.path().filename() == "sounds.json") {
            fs::copy_file(e.path(), art / e.path().filename(), fs::copy_options::overwrite_existing);
            continue;
        }
        std::ifstream in(e.path());
        json j = json::parse(in);
        if (!j.contains("clips")) bench::fail("drawn art: " + e.path().string() + " holds no clips");
        const std::string file = e.path().stem().string();
        for (auto& clip : j["clips"]) {
            const std::string cls = clip["class"].get<std::string>();
            float w = 0, h = 0;
            if (clip.contains("size")) {
                w = clip["size"][0].get<float>();
                h = clip["size"][1].get<float>();
            }
            int n = 0;
            if (clip.contains("looks"))
                for (auto& look : clip["looks"]) draw(look, w, h, "bench/" + file + "/" + cls + "_" + std::to_string(++n), svg, seed);
            if (clip.contains("children"))
                for (auto& ch : clip["children"])
                    if (ch.contains("shape"))
                        draw(ch["shape"], ch.value("width", 0.0f), ch.value("height", 0.0f),
                             "bench/" + file + "/" + cls + "_s" + std::to_string(++n), svg, seed);
        }
        std::ofstream(art / e.path().filename()) << j.dump(1);
    }
    return art;
}

}  // namespace bench
