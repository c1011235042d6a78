#pragma once
// The legibility checks of a screen: every caption and text field is large enough to read and fits
// its rectangle, nothing is drawn over a caption, every control is large enough to press, no two
// controls that can be on the stage together overlap, nothing that is not part of a control lies
// over it, and an open close-up's frame and the open examine panel are not covered by a control
// that stays in use beside them.
//
// One walk does them all, over clip definitions: the art files as they are (every frame of every
// clip, hidden children counted, since the code shows them; controls told by their names and
// captions), or a screen of the running game as it stands (LiveScreen: each clip on the frame it
// shows, only what can be seen, with the children the code added, where the code put them; controls
// are what listens for presses).
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/renderer.h"
#include "runtime/clip.h"
#include "runtime/clip_library.h"
#include "runtime/runtime.h"

namespace legibility {

constexpr int kMinText = 14;     // rooms, close-ups, pages and screens
constexpr int kMinBarText = 12;  // the inventory bar's icons and arrows
constexpr float kMinControl = 48;
constexpr float kCaptionMargin = 3;  // a caption's lines stay this clear of its box's edges (its outline: 2)
// The frame of an open close-up, below the top row of buttons and above the banner.
inline const rt::Rect kCloseUpFrame{160, 56, 570, 396};
inline const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";  // the renderer's font

// Text widths and line heights measured with the renderer's font, one opened face per size.
struct Fonts {
    std::map<int, TTF_Font*> faces;
    bool ok = TTF_Init() == 0;
    Fonts() = default;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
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
inline const std::vector<std::string> kOverlays = {"pauseBg", "panel", "watch_vid", "nMc", "popUp", "BlackTween"};

// Clips that show state under a layer of tap areas, or show it only: never pressed themselves.
inline const std::vector<std::string> kDisplays = {"F3FloodCell", "MainLamp"};

// What a player presses: hotspots, tap areas, buttons, arrows, dials, pick-ups.
inline bool isControlName(const std::string& n) {
    static const std::regex re(
        "m[0-9]+|cc[0-9]*|hit|close|yes|no|.*_btn|.*Btn|.*_Btn|btn.*|Up_btn|Down_btn|up|down|loadbtn|rateBtn|"
        "play_btn|again_btn|next_btns|walk_btn|pause_btn|privacy_btn|dev_btn");
    return std::regex_match(n, re);
}

// Two rectangles share some area (touching edges do not count).
inline bool meet(const rt::Rect& a, const rt::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
// `inner` lies wholly in `outer`.
inline bool holds(const rt::Rect& outer, const rt::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
// The part of `a` inside `b`; empty when they do not meet.
inline rt::Rect cut(const rt::Rect& a, const rt::Rect& b) {
    if (!meet(a, b)) return {};
    float l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    return {l, t, std::min(a.x + a.w, b.x + b.w) - l, std::min(a.y + a.h, b.y + b.h) - t};
}
// Drawn at all: a fill that shows, an outline, a picture or a caption. A caption counts whether or
// not it is shown only in the labels layer: the checks hold with the layer on, so with it off too.
inline bool drawn(const rt::Look& l) {
    return !l.rect.empty() && ((l.fill && l.fill->a > 0) || l.outline || !l.picture.empty() || !l.caption.empty());
}

struct Transform {
    float x = 0, y = 0, sx = 1, sy = 1;
    rt::Rect apply(const rt::Rect& r) const { return {x + r.x * sx, y + r.y * sy, r.w * sx, r.h * sy}; }
    Transform then(const rt::ChildDef& c) const { return {x + c.x * sx, y + c.y * sy, sx * c.scaleX, sy * c.scaleY}; }
};

// One clip instance on a run of its frames, for telling which things can be shown together.
struct Step {
    int instance;
    int from, to;
};

// Something placed on the stage: a control, a caption's text or a drawn look, in drawing order.
struct Placed {
    std::string path;
    rt::Rect rect;
    std::vector<Step> chain;
    int overlay = -1;      // the deliberate overlay it lies under (an instance), or -1
    int closeUp = -1;      // the open close-up (a hotspot instance) it lies in, or -1
    int closeUpRoom = -1;  // the room clip that close-up covers
    int order = 0;         // drawn after everything of a lower order
    std::string text;      // a caption's text
    // A caption: the looks of its owner (the clip it belongs to) that may cover it, a range of `looks`.
    size_t scanFrom = 0, scanTo = std::string::npos;
    bool control = false;  // a drawn look that is a control or part of one
    bool faint = false;    // a drawn look: a faint tint with no caption, which shows what lies below through it
    bool pressable = false;  // a drawn look that takes the presses on it
    bool outlined = false;
    bool opaque = false;   // a drawn look whose fill hides all below it
};

// The clip definitions a walk reads: the library's, or a live screen's.
using FindClass = std::function<const rt::ClipDef*(const std::string&)>;

// A screen of the running game as it stands, as clip definitions a walk reads: each clip shows
// only the frame it is on, with its children as they are now (those the code added too, where the
// code put them); what is hidden, transparent or out of its window (a mask above it) is left out,
// and what shows is cut to that window.
class LiveScreen {
public:
    explicit LiveScreen(rt::DisplayObject& root) {
        root_ = add(root, {0, 0, rt::Runtime::kStageWidth, rt::Runtime::kStageHeight});
    }
    const rt::ClipDef& root() const { return defs_.at(root_); }
    FindClass finder() const {
        return [this](const std::string& key) -> const rt::ClipDef* {
            auto it = defs_.find(key);
            return it == defs_.end() ? nullptr : &it->second;
        };
    }
    // The frame a clip shows (0: not a clip of this screen), and the window where it can be seen.
    int frameOf(const rt::ClipDef& d) const {
        auto it = frames_.find(&d);
        return it == frames_.end() ? 0 : it->second;
    }
    rt::Rect windowOf(const rt::ClipDef& d) const { return windows_.at(&d); }
    // A control: it listens for presses.
    bool pressed(const rt::ChildDef& c) const { return pressed_.count(&c) > 0; }

private:
    // The definition of `o` as it stands, under its own key; `window` is where it can be seen.
    std::string add(rt::DisplayObject& o, rt::Rect window) {
        std::string key = "#" + std::to_string(defs_.size());
        rt::ClipDef& d = defs_[key];
        rt::Clip* clip = o.asClip();
        int frame = clip ? clip->currentFrame() : 1;
        d.className = clip ? clip->className() : "";
        d.frames = frame;
        frames_[&d] = frame;
        if (o.look) d.looks.push_back({frame, frame, *o.look});
        d.mouseChildren = o.mouseChildren;
        d.mouseEnabled = o.mouseEnabled;
        if (o.mask) window = cut(window, o.stageTransform().apply(*o.mask));
        windows_[&d] = window;
        std::vector<size_t> listening;
        for (const auto& kid : o.children()) {
            if (!kid->visible || kid->alpha <= 0 || !meet(kid->stageBounds(), window)) continue;
            rt::ChildDef c;
            c.name = kid->name;
            c.from = c.to = frame;
            c.x = kid->x, c.y = kid->y, c.scaleX = kid->scaleX, c.scaleY = kid->scaleY;
            c.mouseEnabled = kid->mouseEnabled;
            if (rt::TextField* tf = kid->asText()) {
                c.kind = rt::ChildDef::Kind::Text;
                c.text = tf->text, c.width = tf->width, c.height = tf->height, c.size = tf->size, c.align = tf->align;
            }
            else if (kid->asClip() || kid->numChildren() > 0) {
                c.kind = rt::ChildDef::Kind::Clip;
                c.className = add(*kid, window);
            }
            else if (kid->look) {
                c.kind = rt::ChildDef::Kind::Shape;
                c.look = *kid->look;
            }
            else continue;
            if (kid->hasAny(rt::EventType::Click) || kid->hasAny(rt::EventType::PointerDown) ||
                kid->hasAny(rt::EventType::PointerUp))
                listening.push_back(d.children.size());
            d.children.push_back(c);
        }
        for (size_t i : listening) pressed_.insert(&d.children[i]);
        return key;
    }

    std::map<std::string, rt::ClipDef> defs_;  // a map's elements stay where they are as it grows
    std::string root_;
    std::map<const rt::ClipDef*, int> frames_;
    std::map<const rt::ClipDef*, rt::Rect> windows_;
    std::set<const rt::ChildDef*> pressed_;
};

struct Walk {
    // The art (`find` the library's), or a live screen (`find` its finder).
    Walk(FindClass find, Fonts& fonts, const LiveScreen* live = nullptr) : find(std::move(find)), fonts(fonts), live(live) {}
    FindClass find;
    Fonts& fonts;
    const LiveScreen* live;
    std::optional<rt::Rect> window;  // on a live screen, where the clip being walked can be seen
    std::vector<std::string> textFaults = {}, sizeFaults = {}, overlapFaults = {}, coverFaults = {},
                             frameFaults = {}, hiddenTextFaults = {}, coveredControlFaults = {};
    std::vector<Placed> controls = {};
    // The frames of open close-ups and of the open panel; `closeUp` is the instance they belong to.
    std::vector<Placed> frames = {};
    std::vector<Placed> captions = {};
    std::vector<Placed> looks = {};  // what is drawn, controls included; hidden children left out
    int instances = 0;
    int order = 0;

    static void fault(std::vector<std::string>& to, const std::string& path, const std::string& what) {
        to.push_back(path + ": " + what);
    }

    // Walks the tree from `root` (paths start with `name`) and runs every check that needs the whole of it.
    void run(const rt::ClipDef& root, const std::string& name = "root") {
        clip(root, name, {}, {}, false, {}, true);
        if (live) dropHidden();
        sizes();
        overlaps();
        framesUncovered();
        captionsUncovered();
        controlsUncovered();
    }

    // The frames of `d` the walk visits, in runs that show the same look and the same children.
    std::vector<std::pair<int, int>> runsOf(const rt::ClipDef& d) const {
        if (int f = live ? live->frameOf(d) : 0) return {{f, f}};
        std::vector<std::pair<int, int>> runs;
        auto same = [&](int a, int b) {
            if (d.lookAt(a) != d.lookAt(b)) return false;
            for (const auto& c : d.children)
                if (c.spans(a) != c.spans(b)) return false;
            return true;
        };
        for (int f = 1; f <= d.frames; ++f) {
            if (!runs.empty() && same(runs.back().second, f)) runs.back().second = f;
            else runs.push_back({f, f});
        }
        return runs;
    }
    // The frame a clip child shows when it is measured as a whole.
    int firstShown(const rt::ClipDef& d) const {
        int f = live ? live->frameOf(d) : 0;
        return f ? f : 1;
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

    // Laid out as the renderer lays it out (wrapped at the width less its inset on either side):
    // every word fits a line, every line keeps `margin` clear of either side, all fit the height.
    bool fits(const std::string& text, int size, float w, float h, float inset, float margin) {
        Wrapped r = wrap(text, size, w - 2 * inset);
        return !r.wordTooWide && static_cast<float>(r.widest) + 2 * margin <= w &&
               static_cast<float>(r.lines * fonts.lineHeight(size)) <= h;
    }

    // Where a caption's text lies: wrapped inside its rectangle's inset and centred in it, as drawn.
    rt::Rect captionBox(const std::string& caption, int size, const rt::Rect& rect) {
        Wrapped r = wrap(caption, size, rect.w - 2 * platform::kCaptionInset);
        float w = static_cast<float>(r.widest), h = static_cast<float>(r.lines * fonts.lineHeight(size));
        return {rect.x + (rect.w - w) / 2, rect.y + (rect.h - h) / 2, w, h};
    }
    // Where a text field's text lies: wrapped at its width, from its top, aligned as it says.
    rt::Rect textBox(const rt::ChildDef& c, const rt::Rect& field) {
        Wrapped r = wrap(c.text, c.size, field.w);
        float w = std::min(field.w, static_cast<float>(r.widest));
        float h = std::min(field.h, static_cast<float>(r.lines * fonts.lineHeight(c.size)));
        float x = c.align == "center" ? field.x + (field.w - w) / 2 : c.align == "right" ? field.x + field.w - w : field.x;
        return {x, field.y, w, h};
    }

    // A look's caption, or a text field's text (which has no frame to keep clear of).
    void checkText(const std::string& path, const std::string& text, int size, rt::Rect r, bool bar, bool caption) {
        const float inset = caption ? platform::kCaptionInset : 0, margin = caption ? kCaptionMargin : 0;
        if (text.empty()) return;
        int min = bar ? kMinBarText : kMinText;
        if (size < min) fault(textFaults, path, "text '" + text + "' of size " + std::to_string(size) + " below " + std::to_string(min));
        else if (!fits(text, size, r.w, r.h, inset, margin))
            fault(textFaults, path, "text '" + text + "' does not fit " + std::to_string(static_cast<int>(r.w)) + "x" +
                            std::to_string(static_cast<int>(r.h)));
    }

    // The rectangle a clip shows on a frame: its look there, else its children's.
    rt::Rect bounds(const rt::ClipDef& d, int frame, int depth = 0) {
        if (const rt::Look* l = d.lookAt(frame); l && drawn(*l)) return l->rect;
        rt::Rect u;
        if (depth > 8) return u;
        for (const auto& c : d.children) {
            if (!c.spans(frame) || !c.visible) continue;
            Transform t = Transform{}.then(c);
            if (c.kind == rt::ChildDef::Kind::Shape) u = u.united(t.apply(c.look.rect));
            else if (c.kind == rt::ChildDef::Kind::Clip)
                if (const rt::ClipDef* k = find(c.className)) u = u.united(t.apply(bounds(*k, firstShown(*k), depth + 1)));
        }
        return u;
    }

    // A hotspot: a clip that shows its look in the room on frame 1 and opens as a close-up. Most are
    // of a Hotspot_ class; the others are told by a look of theirs on the close-up's frame.
    static bool hotspotClass(const rt::ClipDef& d) {
        return d.className.rfind("Hotspot_", 0) == 0 ||
               std::any_of(d.looks.begin(), d.looks.end(), [](const rt::FrameLook& l) { return l.look.rect == kCloseUpFrame; });
    }
    static bool roomLook(const rt::ClipDef& d, int frame) { return frame == 1 && hotspotClass(d); }
    static bool closeUpFrame(const rt::ClipDef& d, int frame) {
        if (frame < 2 || !hotspotClass(d)) return false;
        const rt::Look* l = d.lookAt(frame);
        return d.className.rfind("Hotspot_", 0) == 0 || (l && l->rect == kCloseUpFrame);
    }

    struct Under {
        int overlay = -1, closeUp = -1, closeUpRoom = -1;
    };

    // What shows of `r` (all of it, in the art).
    rt::Rect seen(const rt::Rect& r) const { return window ? cut(r, *window) : r; }

    Placed placed(const std::string& path, rt::Rect r, const std::vector<Step>& chain, Under u) {
        Placed p;
        p.path = path;
        p.rect = seen(r);
        p.chain = chain;
        p.overlay = u.overlay;
        p.closeUp = u.closeUp;
        p.closeUpRoom = u.closeUpRoom;
        p.order = order;
        return p;
    }
    // A look drawn at `r`, with the caption it carries.
    void addLook(const std::string& path, const rt::Look& l, rt::Rect r, const std::vector<Step>& chain, Under u,
                 bool control, bool hidden, bool pressable) {
        ++order;
        if (hidden || !drawn(l)) return;
        Placed p = placed(path, r, chain, u);
        if (p.rect.empty()) return;
        p.control = control;
        p.pressable = pressable;
        p.faint = l.caption.empty() && l.picture.empty() && (!l.fill || l.fill->a <= 0x40);
        p.outlined = l.outline.has_value();
        p.opaque = l.fill && l.fill->a == 255;
        looks.push_back(p);
        if (!l.caption.empty()) {
            p.rect = seen(captionBox(l.caption, l.captionSize, r));
            if (p.rect.empty()) return;
            p.text = l.caption;
            captions.push_back(p);
        }
    }

    void clip(const rt::ClipDef& d, const std::string& path, Transform t, std::vector<Step> chain, bool bar,
              Under under, bool pressable, int parent = -1, const std::map<std::string, std::string>* with = nullptr,
              bool hidden = false, bool inControl = false, bool isControl = false) {
        int id = instances++;
        bar = bar || d.className == "InventoryBar";
        const bool pressed = pressable && d.mouseEnabled != false;  // its own looks
        if (d.mouseChildren == false) pressable = false;
        const std::optional<rt::Rect> outer = window;
        if (live) window = live->windowOf(d);
        for (auto [f, last] : runsOf(d)) {
            std::vector<Step> here = chain;
            here.push_back({id, f, last});
            std::string at = path + "@" + std::to_string(f);
            // Within a control all is part of it, except in an open close-up, which holds controls of its own.
            bool partOf = inControl || (isControl && !closeUpFrame(d, f));
            Under in = under;
            if (closeUpFrame(d, f)) {
                in = {under.overlay, id, parent};
                const rt::Look* l = d.lookAt(f);
                // An opaque fill, or the close-up's picture, which is drawn to fill it.
                if (!l || ((!l->fill || l->fill->a != 255) && l->picture.empty()))
                    fault(coverFaults, at, "the close-up's background lets the room show through");
                else frames.push_back(placed(at, t.apply(l->rect), here, in));
            }
            if (d.className == "ExaminePanel" && f >= 2)
                if (const rt::Look* l = d.lookAt(f)) frames.push_back(placed(at, t.apply(l->rect), here, {under.overlay, id, -1}));
            const size_t firstCaption = captions.size();
            if (const rt::Look* l = d.lookAt(f)) {
                checkText(at, l->caption, l->captionSize, t.apply(l->rect), bar, true);
                addLook(at, *l, t.apply(l->rect), here, in, partOf, hidden, pressed);
            }
            const size_t firstLook = looks.size();
            for (const auto& c : d.children) {
                if (!c.spans(f)) continue;
                std::string cp = at + "." + (c.name.empty() ? "?" : c.name);
                Transform ct = t.then(c);
                Under over = in;
                bool overlayRoot = std::find(kOverlays.begin(), kOverlays.end(), c.name) != kOverlays.end();
                if (overlayRoot) over.overlay = instances;
                // Hidden children count: the code shows them. A room look's parts are pressed as its hotspot.
                bool press = pressable && c.mouseEnabled != false && !roomLook(d, f);
                bool unseen = hidden || !c.visible;
                switch (c.kind) {
                    case rt::ChildDef::Kind::Text: {
                        rt::Rect field = ct.apply({0, 0, c.width, c.height});
                        checkText(cp, c.text, c.size, field, bar, false);
                        ++order;
                        if (unseen || c.text.empty()) break;
                        Placed p = placed(cp, textBox(c, field), here, over);
                        if (p.rect.empty()) break;
                        p.text = c.text;
                        captions.push_back(p);
                        looks.push_back(p);
                        break;
                    }
                    case rt::ChildDef::Kind::Shape: {
                        checkText(cp, c.look.caption, c.look.captionSize, ct.apply(c.look.rect), bar, true);
                        bool control = press && (live ? live->pressed(c) : pressLike(c));
                        if (control) addControl(cp, ct.apply(c.look.rect), here, over);
                        addLook(cp, c.look, ct.apply(c.look.rect), here, over, control || partOf, unseen, press);
                        break;
                    }
                    case rt::ChildDef::Kind::Clip: {
                        std::string cls = c.className;
                        if (with && !c.name.empty() && with->count(c.name)) cls = with->at(c.name);
                        const rt::ClipDef* k = find(cls);
                        if (!k) {
                            fault(textFaults, cp, "no class " + c.className);
                            break;
                        }
                        int kf = firstShown(*k);
                        bool hotspot = hotspotClass(*k);
                        bool control = press && (live ? live->pressed(c) : artControl(d, c, *k, kf));
                        if (control) {
                            std::vector<Step> one = here;
                            one.push_back({instances, kf, kf});
                            addControl(cp, ct.apply(bounds(*k, kf)), one, over);
                        }
                        // In the art, the marks inside a button are part of it, and a hotspot's close-up
                        // holds controls of its own; on a live screen whatever listens is a control.
                        bool pressInside = press && (live || !control || hotspot);
                        clip(*k, cp, ct, here, bar, over, pressInside, id, &c.with, unseen, partOf, control);
                        break;
                    }
                }
            }
            // The captions of this clip and of its shapes and text fields can be covered by what it holds.
            for (size_t i = firstCaption; i < captions.size(); ++i)
                if (captions[i].scanTo == std::string::npos) {
                    captions[i].scanFrom = firstLook;
                    captions[i].scanTo = looks.size();
                }
        }
        window = outer;
    }

    // In the art, a named shape is pressed when its name says so or it shows a caption from the
    // start; a hidden one with a caption is a mark the code shows (a placed piece, an attached part).
    static bool pressLike(const rt::ChildDef& c) {
        return !c.name.empty() && (isControlName(c.name) || (c.visible && !c.look.caption.empty()));
    }
    // A clip that holds controls of its own (a close-up's box) is not pressed as a whole.
    static bool holdsControls(const rt::ClipDef& k) {
        return std::any_of(k.children.begin(), k.children.end(), [](const rt::ChildDef& c) {
            return c.kind == rt::ChildDef::Kind::Shape ? pressLike(c) : c.kind == rt::ChildDef::Kind::Clip && isControlName(c.name);
        });
    }

    // In the art, a clip child `c` of `d` showing frame `kf` of its class `k` is pressed as a whole:
    // by its name, or named and captioned when it holds no controls of its own. A display (state under
    // a layer of tap areas), the examine panel's pages and an open close-up are not.
    static bool artControl(const rt::ClipDef& d, const rt::ChildDef& c, const rt::ClipDef& k, int kf) {
        bool display = std::find(kDisplays.begin(), kDisplays.end(), k.className) != kDisplays.end();
        bool page = d.className == "ExaminePanel";
        if (display || page || (hotspotClass(k) && kf != 1)) return false;
        const rt::Look* kl = k.lookAt(kf);
        return isControlName(c.name) || (!c.name.empty() && kl && !kl->caption.empty() && !holdsControls(k));
    }

    void addControl(const std::string& path, rt::Rect r, const std::vector<Step>& chain, Under u) {
        Placed p = placed(path, r, chain, u);
        if (p.rect.empty()) return;
        controls.push_back(p);
    }

    // On a live screen, a control wholly under something opaque drawn after it (not part of it)
    // cannot be seen or pressed: the bar's icons scrolled under its arrows.
    void dropHidden() {
        auto hidden = [this](const Placed& c) {
            return std::any_of(looks.begin(), looks.end(), [&](const Placed& l) {
                bool own = l.path == c.path || l.path.rfind(c.path + "@", 0) == 0;
                return l.opaque && !own && l.order > c.order && holds(l.rect, c.rect);
            });
        };
        controls.erase(std::remove_if(controls.begin(), controls.end(), hidden), controls.end());
    }

    // Checked once the walk is done, on what is left to be seen.
    void sizes() {
        for (const Placed& c : controls)
            if (std::min(c.rect.w, c.rect.h) < kMinControl)
                fault(sizeFaults, c.path, "control of " + std::to_string(static_cast<int>(c.rect.w)) + "x" +
                                              std::to_string(static_cast<int>(c.rect.h)) + " smaller than " +
                                              std::to_string(static_cast<int>(kMinControl)));
    }

    // Two things are on the stage together when every clip instance both lie in shows the same frame.
    static bool together(const Placed& a, const Placed& b) {
        size_t n = std::min(a.chain.size(), b.chain.size());
        for (size_t i = 0; i < n; ++i) {
            if (a.chain[i].instance != b.chain[i].instance) return true;
            if (a.chain[i].to < b.chain[i].from || b.chain[i].to < a.chain[i].from) return false;
        }
        return true;
    }
    // Whether one lies inside the other's clip (a hotspot and the controls of its own close-up).
    static bool nested(const Placed& a, const Placed& b) {
        return a.path.rfind(b.path + "@", 0) == 0 || b.path.rfind(a.path + "@", 0) == 0;
    }
    static bool inside(const Placed& c, int instance) {
        return std::any_of(c.chain.begin(), c.chain.end(), [&](const Step& s) { return s.instance == instance; });
    }
    // An open close-up covers the rest of its room; an overlay covers everything below it.
    static bool covered(const Placed& a, const Placed& b) {
        if (a.overlay != b.overlay) return true;
        if (a.closeUp == b.closeUp) return false;
        return (a.closeUp >= 0 && inside(b, a.closeUpRoom)) || (b.closeUp >= 0 && inside(a, b.closeUpRoom));
    }

    static std::string str(const rt::Rect& r) {
        auto i = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
        return "[" + i(r.x) + ", " + i(r.y) + ", " + i(r.w) + ", " + i(r.h) + "]";
    }

    // The bar's icons wait out of view until the code puts each held one on a slot of its own.
    static bool barIcons(const Placed& a, const Placed& b) {
        static const std::regex icon(".*\\.content@1\\.md[0-9]+");
        return std::regex_match(a.path, icon) && std::regex_match(b.path, icon);
    }

    // A control of a room, which an open close-up or the open panel covers.
    static bool inRoom(const Placed& c) { return c.path.find(".dor@") != std::string::npos; }
    // The room arrows, which are hidden while a close-up is open (on the main timeline, which on a
    // live screen is a child of the stage).
    static bool roomArrow(const Placed& c) {
        static const std::regex arrow("(stage@1\\.)?root@[0-9]+\\.(Up|Down|Left|Right)_btn");
        return std::regex_match(c.path, arrow);
    }

    void framesUncovered() {
        for (const Placed& s : frames)
            for (const Placed& c : controls) {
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
                const Placed& a = controls[i];
                const Placed& b = controls[j];
                if (covered(a, b) || !together(a, b) || nested(a, b) || barIcons(a, b)) continue;
                if (meet(a.rect, b.rect)) fault(overlapFaults, a.path + " " + str(a.rect), "overlaps " + b.path + " " + str(b.rect));
            }
    }

    // What a clip draws after a caption of its own (its look's, or a shape's or text field's among its
    // children) leaves the text clear, and no text of it crosses the caption, whichever is on top. A
    // faint tap area with no caption shows the text through it; only its outline can cross it.
    void captionsUncovered() {
        for (const Placed& t : captions)
            for (size_t i = t.scanFrom; i < t.scanTo; ++i) {
                const Placed& l = looks[i];
                bool text = !l.text.empty();
                if (l.order == t.order || (l.order < t.order && !text)) continue;
                if (!meet(t.rect, l.rect) || covered(t, l) || !together(t, l)) continue;
                if (!text && l.faint && (!l.outlined || holds(l.rect, t.rect))) continue;
                fault(hiddenTextFaults, t.path, "caption '" + t.text + "' " + str(t.rect) + " is covered by " + l.path + " " + str(l.rect));
            }
    }

    // Nothing drawn after a control lies over it unless it is part of it: a picture over a button
    // hides it and takes its presses. A faint tint that lets the presses through may; so may a text.
    // Controls over controls are the overlap check's.
    void controlsUncovered() {
        for (const Placed& c : controls)
            for (const Placed& l : looks) {
                if (l.control || !l.text.empty() || (l.faint && !l.pressable)) continue;
                if (l.order <= c.order || !meet(c.rect, l.rect)) continue;
                if (l.path.rfind(c.path + "@", 0) == 0 || covered(c, l) || !together(c, l)) continue;
                fault(coveredControlFaults, c.path + " " + str(c.rect), "is covered by " + l.path + " " + str(l.rect));
            }
    }
};

inline std::string listed(const std::vector<std::string>& faults) {
    std::string all = std::to_string(faults.size()) + " faults:\n";
    for (const auto& f : faults) all += f + "\n";
    return all;
}

}  // namespace legibility
