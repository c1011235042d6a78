// The art is playable at phone size: every caption and text field is large enough to read and fits
// its rectangle, every control is large enough to press, and no two controls that can be on the
// stage together overlap, on any frame of any screen of the main timeline. An open close-up's frame
// and the open examine panel are not covered by a control that stays in use beside them.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/clip_library.h"

namespace {

constexpr int kMinText = 14;     // rooms, close-ups, pages and screens
constexpr int kMinBarText = 12;  // the inventory bar's icons and arrows
constexpr float kMinControl = 48;
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";  // the renderer's font

// Text widths and line heights measured with the renderer's font, one opened face per size.
struct Fonts {
    std::map<int, TTF_Font*> faces;
    bool ok = TTF_Init() == 0;
    ~Fonts() {
        for (auto& [size, f] : faces) TTF_CloseFont(f);
        if (ok) TTF_Quit();
    }
    TTF_Font* face(int size) {
        auto it = faces.find(size);
        if (it == faces.end()) it = faces.emplace(size, TTF_OpenFont(kFont, size)).first;
        return it->second;
    }
    int width(const std::string& s, int size) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(face(size), s.c_str(), &w, &h) != 0) return 1 << 20;
        return w;
    }
    int lineHeight(int size) { return TTF_FontLineSkip(face(size)); }
};

// Overlays that deliberately cover the controls below them while they are shown.
const std::vector<std::string> kOverlays = {"pauseBg", "panel", "watch_vid", "nMc", "popUp"};

// Clips that show state under a layer of tap areas, or show it only: never pressed themselves.
const std::vector<std::string> kDisplays = {"F3FloodCell", "MainLamp"};

// What a player presses: hotspots, tap areas, buttons, arrows, dials, pick-ups.
bool isControlName(const std::string& n) {
    static const std::regex re(
        "m[0-9]+|cc[0-9]*|hit|close|yes|no|.*_btn|.*Btn|.*_Btn|btn.*|Up_btn|Down_btn|up|down|loadbtn|rateBtn|"
        "play_btn|again_btn|next_btns|walk_btn|pause_btn|privacy_btn|dev_btn");
    return std::regex_match(n, re);
}

// Two rectangles share some area (touching edges do not count).
bool meet(const rt::Rect& a, const rt::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
// `inner` lies wholly in `outer`.
bool holds(const rt::Rect& outer, const rt::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

struct Transform {
    float x = 0, y = 0, sx = 1, sy = 1;
    rt::Rect apply(const rt::Rect& r) const { return {x + r.x * sx, y + r.y * sy, r.w * sx, r.h * sy}; }
    Transform then(const rt::ChildDef& c) const { return {x + c.x * sx, y + c.y * sy, sx * c.scaleX, sy * c.scaleY}; }
};

// One clip instance on one of its frames, for telling which controls can be shown together.
struct Step {
    int instance;
    int frame;
};

struct Control {
    std::string path;
    rt::Rect rect;
    std::vector<Step> chain;
    int overlay = -1;      // the deliberate overlay it lies under (an instance), or -1
    int closeUp = -1;      // the open close-up (a hotspot instance) it lies in, or -1
    int closeUpRoom = -1;  // the room clip that close-up covers
};

struct Walk {
    const rt::ClipLibrary& lib;
    Fonts& fonts;
    std::vector<std::string> textFaults, sizeFaults, overlapFaults, coverFaults, frameFaults, hiddenTextFaults;
    std::vector<Control> controls;
    // The frames of open close-ups and of the open panel; `closeUp` is the instance they belong to.
    std::vector<Control> frames;
    int instances = 0;

    static void fault(std::vector<std::string>& to, const std::string& path, const std::string& what) {
        to.push_back(path + ": " + what);
    }

    // Word wrap at `width`, as the renderer's wrapped text does: the number of lines, the widest line,
    // and whether a single word is wider than the width.
    struct Wrapped {
        int lines = 0, widest = 0;
        bool wordTooWide = false;
    };
    Wrapped wrap(const std::string& text, int size, float width) {
        Wrapped r;
        auto wide = [&](const std::string& s) { return static_cast<float>(fonts.width(s, size)) > width; };
        std::stringstream paras(text);
        std::string para;
        while (std::getline(paras, para)) {
            ++r.lines;
            std::stringstream words(para);
            std::string word, line;
            while (words >> word) {
                r.wordTooWide = r.wordTooWide || wide(word);
                std::string longer = line.empty() ? word : line + " " + word;
                if (line.empty() || !wide(longer)) line = longer;
                else {
                    r.widest = std::max(r.widest, fonts.width(line, size));
                    ++r.lines;
                    line = word;
                }
            }
            r.widest = std::max(r.widest, fonts.width(line, size));
        }
        return r;
    }

    // With a margin of 2 pixels on each side so no text touches its frame: true when every word and
    // every line fits.
    bool fits(const std::string& text, int size, float w, float h) {
        Wrapped r = wrap(text, size, w - 4);
        return !r.wordTooWide && static_cast<float>(r.lines * fonts.lineHeight(size)) <= h;
    }

    // Where a caption's text lies: wrapped at its rectangle's width and centred in it, as drawn.
    rt::Rect captionBox(const rt::Look& l) {
        Wrapped r = wrap(l.caption, l.captionSize, l.rect.w);
        float w = static_cast<float>(r.widest), h = static_cast<float>(r.lines * fonts.lineHeight(l.captionSize));
        return {l.rect.x + (l.rect.w - w) / 2, l.rect.y + (l.rect.h - h) / 2, w, h};
    }

    // A child shown over its clip's caption hides part of the text.
    void checkCaptionUncovered(const rt::ClipDef& d, int frame, const std::string& at) {
        const rt::Look* l = d.lookAt(frame);
        if (!l || l->caption.empty()) return;
        rt::Rect text = captionBox(*l);
        for (const auto& c : d.children) {
            if (!c.spans(frame) || !c.visible) continue;
            Transform t = Transform{}.then(c);
            rt::Rect r;
            if (c.kind == rt::ChildDef::Kind::Shape) {
                r = t.apply(c.look.rect);
                // A faint tap area with no caption shows the text through it; only its outline can cross it.
                bool faint = c.look.caption.empty() && (!c.look.fill || c.look.fill->a <= 0x40);
                if (faint && (!c.look.outline || holds(r, text))) continue;
            }
            else if (c.kind == rt::ChildDef::Kind::Clip)
                if (const rt::ClipDef* k = lib.find(c.className)) r = t.apply(bounds(*k, 1));
            if (r.empty()) continue;
            if (meet(text, r))
                fault(hiddenTextFaults, at, "caption '" + l->caption + "' " + str(text) + " is covered by " +
                                                (c.name.empty() ? "a child" : c.name) + " " + str(r));
        }
    }

    void checkText(const std::string& path, const std::string& text, int size, rt::Rect r, bool bar) {
        if (text.empty()) return;
        int min = bar ? kMinBarText : kMinText;
        if (size < min) fault(textFaults, path, "text '" + text + "' of size " + std::to_string(size) + " below " + std::to_string(min));
        else if (!fits(text, size, r.w, r.h))
            fault(textFaults, path, "text '" + text + "' does not fit " + std::to_string(static_cast<int>(r.w)) + "x" +
                            std::to_string(static_cast<int>(r.h)));
    }

    // The rectangle a clip shows on a frame: its look there, else its children's.
    rt::Rect bounds(const rt::ClipDef& d, int frame, int depth = 0) {
        if (const rt::Look* l = d.lookAt(frame); l && !l->rect.empty() && (l->fill || l->outline || !l->caption.empty()))
            return l->rect;
        rt::Rect u;
        if (depth > 8) return u;
        for (const auto& c : d.children) {
            if (!c.spans(frame) || !c.visible) continue;
            Transform t = Transform{}.then(c);
            if (c.kind == rt::ChildDef::Kind::Shape) u = u.united(t.apply(c.look.rect));
            else if (c.kind == rt::ChildDef::Kind::Clip)
                if (const rt::ClipDef* k = lib.find(c.className)) u = u.united(t.apply(bounds(*k, 1, depth + 1)));
        }
        return u;
    }

    static bool roomLook(const rt::ClipDef& d, int frame) {
        return frame == 1 && d.className.rfind("Hotspot_", 0) == 0;
    }
    static bool closeUpFrame(const rt::ClipDef& d, int frame) {
        return frame >= 2 && d.className.rfind("Hotspot_", 0) == 0;
    }

    struct Under {
        int overlay = -1, closeUp = -1, closeUpRoom = -1;
    };

    void clip(const rt::ClipDef& d, const std::string& path, Transform t, std::vector<Step> chain, bool bar,
              Under under, bool pressable, int parent = -1, const std::map<std::string, std::string>* with = nullptr) {
        int id = instances++;
        bar = bar || d.className == "InventoryBar";
        if (d.mouseChildren == false) pressable = false;
        for (int f = 1; f <= d.frames; ++f) {
            std::vector<Step> here = chain;
            here.push_back({id, f});
            std::string at = path + "@" + std::to_string(f);
            if (const rt::Look* l = d.lookAt(f)) checkText(at, l->caption, l->captionSize, t.apply(l->rect), bar);
            checkCaptionUncovered(d, f, at);
            Under in = under;
            if (closeUpFrame(d, f)) {
                in = {under.overlay, id, parent};
                const rt::Look* l = d.lookAt(f);
                if (!l || !l->fill || l->fill->a != 255) fault(coverFaults, at, "the close-up's background lets the room show through");
                else frames.push_back({at, t.apply(l->rect), here, under.overlay, id, parent});
            }
            if (d.className == "ExaminePanel" && f >= 2)
                if (const rt::Look* l = d.lookAt(f)) frames.push_back({at, t.apply(l->rect), here, under.overlay, id, -1});
            for (const auto& c : d.children) {
                if (!c.spans(f)) continue;
                std::string cp = at + "." + (c.name.empty() ? "?" : c.name);
                Transform ct = t.then(c);
                Under over = in;
                bool overlayRoot = std::find(kOverlays.begin(), kOverlays.end(), c.name) != kOverlays.end();
                if (overlayRoot) over.overlay = instances;
                // Hidden children count: the code shows them. A room look's parts are pressed as its hotspot.
                bool press = pressable && c.mouseEnabled != false && !roomLook(d, f);
                switch (c.kind) {
                    case rt::ChildDef::Kind::Text:
                        checkText(cp, c.text, c.size, ct.apply({0, 0, c.width, c.height}), bar);
                        break;
                    case rt::ChildDef::Kind::Shape:
                        checkText(cp, c.look.caption, c.look.captionSize, ct.apply(c.look.rect), bar);
                        if (press && !c.name.empty() && (isControlName(c.name) || !c.look.caption.empty()))
                            addControl(cp, ct.apply(c.look.rect), here, over);
                        break;
                    case rt::ChildDef::Kind::Clip: {
                        std::string cls = c.className;
                        if (with && !c.name.empty() && with->count(c.name)) cls = with->at(c.name);
                        const rt::ClipDef* k = lib.find(cls);
                        if (!k) {
                            fault(textFaults, cp, "no class " + c.className);
                            break;
                        }
                        const rt::Look* kl = k->lookAt(1);
                        bool hotspot = k->className.rfind("Hotspot_", 0) == 0;
                        bool display = std::find(kDisplays.begin(), kDisplays.end(), k->className) != kDisplays.end();
                        bool control = press && !display && (isControlName(c.name) || (!c.name.empty() && kl && !kl->caption.empty()));
                        if (control) {
                            // A hotspot is pressed in the room; open, it is the close-up around its controls.
                            std::vector<Step> one = here;
                            one.push_back({instances, 1});
                            addControl(cp, ct.apply(bounds(*k, 1)), one, over);
                        }
                        // The marks inside a button are part of it; a hotspot's close-up holds controls of its own.
                        clip(*k, cp, ct, here, bar, over, press && (!control || hotspot), id, &c.with);
                        break;
                    }
                }
            }
        }
    }

    void addControl(const std::string& path, rt::Rect r, const std::vector<Step>& chain, Under u) {
        if (r.empty()) return;
        if (std::min(r.w, r.h) < kMinControl)
            fault(sizeFaults, path, "control of " + std::to_string(static_cast<int>(r.w)) + "x" + std::to_string(static_cast<int>(r.h)) +
                            " smaller than " + std::to_string(static_cast<int>(kMinControl)));
        controls.push_back({path, r, chain, u.overlay, u.closeUp, u.closeUpRoom});
    }

    // Two controls are on the stage together when every clip instance both lie in shows the same frame.
    static bool together(const Control& a, const Control& b) {
        size_t n = std::min(a.chain.size(), b.chain.size());
        for (size_t i = 0; i < n; ++i) {
            if (a.chain[i].instance != b.chain[i].instance) return true;
            if (a.chain[i].frame != b.chain[i].frame) return false;
        }
        return true;
    }
    // Whether one lies inside the other's clip (a hotspot and the controls of its own close-up).
    static bool nested(const Control& a, const Control& b) {
        return a.path.rfind(b.path + "@", 0) == 0 || b.path.rfind(a.path + "@", 0) == 0;
    }
    static bool inside(const Control& c, int instance) {
        return std::any_of(c.chain.begin(), c.chain.end(), [&](const Step& s) { return s.instance == instance; });
    }
    // An open close-up covers the rest of its room; an overlay covers everything below it.
    static bool covered(const Control& a, const Control& b) {
        if (a.overlay != b.overlay) return true;
        if (a.closeUp == b.closeUp) return false;
        return (a.closeUp >= 0 && inside(b, a.closeUpRoom)) || (b.closeUp >= 0 && inside(a, b.closeUpRoom));
    }

    static std::string str(const rt::Rect& r) {
        auto i = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
        return "[" + i(r.x) + ", " + i(r.y) + ", " + i(r.w) + ", " + i(r.h) + "]";
    }

    // The bar's icons wait out of view until the code puts each held one on a slot of its own.
    static bool barIcons(const Control& a, const Control& b) {
        static const std::regex icon(".*\\.content@1\\.md[0-9]+");
        return std::regex_match(a.path, icon) && std::regex_match(b.path, icon);
    }

    // A control of a room, which an open close-up or the open panel covers.
    static bool inRoom(const Control& c) { return c.path.find(".dor@") != std::string::npos; }
    // The room arrows, which are hidden while a close-up is open.
    static bool roomArrow(const Control& c) {
        static const std::regex arrow("root@[0-9]+\\.(Up|Down|Left|Right)_btn");
        return std::regex_match(c.path, arrow);
    }

    void framesUncovered() {
        for (const Control& s : frames)
            for (const Control& c : controls) {
                if (!together(s, c)) continue;
                // A close-up's controls lie on its frame.
                if (inside(c, s.closeUp)) {
                    if (!holds(s.rect, c.rect)) fault(frameFaults, s.path + " " + str(s.rect), "does not hold " + c.path + " " + str(c.rect));
                    continue;
                }
                // The room's own things lie wholly under its close-ups: none shows beside one.
                if (s.closeUpRoom >= 0 && inside(c, s.closeUpRoom)) {
                    if (c.closeUp >= 0) continue;  // in another close-up, which is closed while this one is open
                    if (!holds(s.rect, c.rect)) fault(frameFaults, s.path + " " + str(s.rect), "leaves part of " + c.path + " " + str(c.rect) + " in view");
                    continue;
                }
                if (s.closeUpRoom >= 0 && roomArrow(c)) continue;
                // Another overlay is drawn over both; the panel covers the rooms below it.
                if (c.overlay >= 0 && c.overlay != s.overlay) continue;
                if (s.overlay >= 0 && inRoom(c)) continue;
                if (meet(s.rect, c.rect)) fault(frameFaults, s.path + " " + str(s.rect), "is covered by " + c.path + " " + str(c.rect));
            }
    }

    void overlaps() {
        for (size_t i = 0; i < controls.size(); ++i)
            for (size_t j = i + 1; j < controls.size(); ++j) {
                const Control& a = controls[i];
                const Control& b = controls[j];
                if (covered(a, b) || !together(a, b) || nested(a, b) || barIcons(a, b)) continue;
                if (meet(a.rect, b.rect)) fault(overlapFaults, a.path + " " + str(a.rect), "overlaps " + b.path + " " + str(b.rect));
            }
    }
};

std::string listed(const std::vector<std::string>& faults) {
    std::string all = std::to_string(faults.size()) + " faults:\n";
    for (const auto& f : faults) all += f + "\n";
    return all;
}

// The whole main timeline walked once, every frame of every clip on it.
struct ArtLegibility : ::testing::Test {
    rt::ClipLibrary lib;
    Fonts fonts;
    std::unique_ptr<Walk> walk;
    void SetUp() override {
        lib.loadDirectory(std::filesystem::path(ESCAPE_ASSET_DIR) / "art");
        ASSERT_TRUE(fonts.ok && fonts.face(14)) << kFont;
        walk = std::make_unique<Walk>(Walk{lib, fonts, {}, {}, {}, {}, {}, {}, {}, {}});
        const rt::ClipDef* root = lib.find("Ads");
        ASSERT_NE(root, nullptr);
        walk->clip(*root, "root", {}, {}, false, {}, true);
        walk->overlaps();
        walk->framesUncovered();
        ASSERT_GT(walk->controls.size(), 100u);
    }
};

TEST_F(ArtLegibility, CaptionsAndTextsAreReadableAndFit) { EXPECT_TRUE(walk->textFaults.empty()) << listed(walk->textFaults); }

TEST_F(ArtLegibility, NothingIsDrawnOverACaption) {
    EXPECT_TRUE(walk->hiddenTextFaults.empty()) << listed(walk->hiddenTextFaults);
}

TEST_F(ArtLegibility, ControlsAreLargeEnoughToPress) { EXPECT_TRUE(walk->sizeFaults.empty()) << listed(walk->sizeFaults); }

TEST_F(ArtLegibility, CloseUpsHideTheRoomBehindThem) { EXPECT_TRUE(walk->coverFaults.empty()) << listed(walk->coverFaults); }

TEST_F(ArtLegibility, CloseUpsAndThePanelAreNotCoveredByControlsBesideThem) {
    EXPECT_GT(walk->frames.size(), 50u);
    EXPECT_TRUE(walk->frameFaults.empty()) << listed(walk->frameFaults);
}

TEST_F(ArtLegibility, ControlsShownTogetherDoNotOverlap) {
    EXPECT_TRUE(walk->overlapFaults.empty()) << listed(walk->overlapFaults);
}

}  // namespace
