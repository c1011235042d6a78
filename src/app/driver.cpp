/*
 * Turns lines of text into input, clock and device calls on one running game, and checks its
 * state. A line loses its comment, is split into words and goes through a table to the method for
 * its first word; an empty string means success and any other text is the error, which `run`
 * prefixes with the line number. Objects are looked up by path for each line, so no pointer is
 * kept between lines. Pointer commands do not advance the clock themselves: a script needs `wait`
 * or `idle` before it checks a delayed effect.
 */
#include "app/driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "platform/screenshot.h"
#include "runtime/path.h"
#include "state/my_var.h"

namespace {

using Words = std::vector<std::string>;

// Runs of blanks count as one and there is no quoting, so a path or file name with a blank in it
// cannot be given as one word.
Words words(const std::string& line) {
    std::istringstream in(line);
    Words w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

// Bounds of the numbers a script may give, far beyond anything a test needs and well inside what
// the game's int and float values hold.
constexpr double kLongestWait = 3600000;   // ms: an hour of game time a line
constexpr double kFarthestPoint = 1e6;     // stage coordinates, either way
constexpr double kLargestValue = 1e9;      // a fractional value given to `set`, either way

// A finite number: times and stage coordinates.
bool parseNumber(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        // stod stops at the first character it cannot use, so the length test refuses "12ms";
        // isfinite refuses "inf" and "nan", which stod accepts.
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        // stod throws when there is no number at all or it is too large for a double; both are
        // plain parse failures here.
        return false;
    }
}

// Words k and k + 1 as a point on the stage, each a number at most kFarthestPoint either way.
bool pointAt(const Words& w, size_t k, rt::Point& out) {
    double x, y;
    if (k + 1 >= w.size() || !parseNumber(w[k], x) || !parseNumber(w[k + 1], y)) return false;
    // The range is tested on the doubles, before the narrowing to float. `out` stays as it was on
    // failure.
    if (std::abs(x) > kFarthestPoint || std::abs(y) > kFarthestPoint) return false;
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// A whole number in int range, written as digits ("1.9", "1.0" and "1e3" are not): frames, item
// ids, int flags and fields.
bool parseWhole(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    // from_chars takes a minus sign but no plus sign or leading blank, and reports overflow in
    // `ec`. For "1.9" it stores 1 and stops at the dot, so `ptr` is not `end`: `out` counts only
    // when the result is true.
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && !s.empty();
}

// The line without its `#` comment and the blanks before it (and without a trailing CR).
std::string withoutComment(std::string line) {
    // A `#` starts a comment wherever it stands, even inside a word, so no argument can contain
    // one.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    // On a line of blanks find_last_not_of gives npos, and npos + 1 is 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(" \t\r\n\v\f") + 1);
    return line;
}

// The text after the first `n` words of a line.
std::string rest(const std::string& line, int n) {
    size_t pos = 0;
    for (int k = 0; k < n; ++k) {
        // Each round skips the blanks and then one word. With n = 3, "expect text a.b Two  words"
        // leaves "Two  words", its inner blanks intact, which joining the split words would lose.
        // A line that ends with the nth word gives "".
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    pos = line.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? "" : line.substr(pos);
}

}  // namespace

std::string valueText(const rt::Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) {
        // A whole double is written without a fraction, 7.0 as "7". The bound keeps the cast
        // within long long and sends infinity to the stream below, which writes six significant
        // digits: 0.1234567 becomes "0.123457".
        if (std::floor(*d) == *d && std::abs(*d) < 1e15) return std::to_string(static_cast<long long>(*d));
        std::ostringstream o;
        o << *d;
        return o.str();
    }
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* l = std::get_if<rt::IntList>(&v)) {
        std::string t;
        for (size_t k = 0; k < l->size(); ++k) t += (k ? "," : "") + std::to_string((*l)[k]);
        return t;
    }
    return "";
}

// The type comes from `like`, not from the look of the text: "7" is an int, a double or a string
// depending on it. Callers pass the present value, so what a script gives keeps the type already
// in use. `out` is assigned only on success.
bool parseLike(const rt::Value& like, const std::string& text, rt::Value& out) {
    if (std::holds_alternative<bool>(like)) {
        if (text != "true" && text != "false") return false;
        out = text == "true";
        return true;
    }
    if (std::holds_alternative<int>(like)) {
        int i;
        if (!parseWhole(text, i)) return false;
        out = i;
        return true;
    }
    if (std::holds_alternative<double>(like)) {
        double d;
        if (!parseNumber(text, d)) return false;
        out = d;
        return true;
    }
    if (std::holds_alternative<rt::IntList>(like)) {
        rt::IntList l;
        // An empty text, "-" and "none" all mean the empty list.
        if (!text.empty() && text != "-" && text != "none") {
            std::stringstream ss(text);
            // An empty item in the middle, as in "61,,50", fails to parse; a comma at the very end
            // adds no item.
            for (std::string item; std::getline(ss, item, ',');) {
                int id;
                if (!parseWhole(item, id)) return false;
                l.push_back(id);
            }
        }
        out = l;
        return true;
    }
    out = text;
    return true;
}

DriverResult Driver::run(std::istream& script) {
    DriverResult r;
    std::string line;
    int n = 0;
    while (std::getline(script, line)) {
        ++n;
        line = withoutComment(line);
        if (words(line).empty()) continue;
        std::string err = runLine(line);
        if (!err.empty()) {
            r.ok = false;
            r.line = n;
            r.message = "line " + std::to_string(n) + ": " + err;
            return r;
        }
        // Only the first line after which the application has ended is recorded; `endedAt_` keeps
        // it for the message in runLine.
        if (ended() && !r.ended) {
            r.ended = true;
            r.line = n;
            endedAt_ = n;
        }
    }
    return r;
}

bool Driver::ended() const { return game_.device().exitRequested(); }

rt::DisplayObject* Driver::find(const std::string& path) {
    // The simulated ads draw on the stage itself, above the main timeline.
    if (path == "stage") return &game_.runtime().stage();
    // rfind with position 0 tests for the prefix, and substr(6) drops "stage.":
    // "stage.ad_interstitial.close" is looked up as "ad_interstitial.close" below the stage.
    if (path.rfind("stage.", 0) == 0) return rt::findPath(game_.runtime().stage(), path.substr(6));
    return rt::findPath(game_.shell().root(), path);
}

std::string Driver::boundsOf(const std::string& path, rt::Rect& out, bool mustBeVisible) {
    rt::DisplayObject* o = find(path);
    if (!o) return "no object '" + path + "'";
    if (mustBeVisible && !o->visibleOnStage()) return "'" + path + "' is hidden";
    // `out` is written before the check for an empty box, so it may be used only when "" is
    // returned.
    out = o->stageBounds();
    if (out.empty()) return "'" + path + "' has no size to aim at";
    return "";
}

std::string Driver::placeOf(const std::string& path, rt::Point& out, bool mustBeVisible) {
    rt::Rect b;
    auto err = boundsOf(path, b, mustBeVisible);
    // On an error `out` keeps its old value.
    if (err.empty()) out = b.centre();
    return err;
}

std::string Driver::runLine(const std::string& text) {
    const std::string line = withoutComment(text);
    const Words w = words(line);
    // This test comes before the one for the end, so a comment is no error after the application
    // has ended. `relaunch` is refused then like any other command.
    if (w.empty()) return "";
    // Ending the application ends the run: nothing comes after the line that ended it.
    if (ended())
        return "the game has already ended" +
               (endedAt_ ? " (line " + std::to_string(endedAt_) + " ended it)" : std::string());
    // Words that share a method are told apart there by w[0]. A new command needs its entry here
    // and a method of this same signature.
    static const std::map<std::string, Command> commands = {
        {"wait", &Driver::wait}, {"idle", &Driver::idle}, {"tap", &Driver::press}, {"down", &Driver::press},
        {"up", &Driver::press}, {"drag", &Driver::drag}, {"key", &Driver::key},
        {"background", &Driver::lifecycle}, {"foreground", &Driver::lifecycle},
        {"offline", &Driver::network}, {"online", &Driver::network}, {"interfaces", &Driver::interfaces},
        {"ads", &Driver::ads}, {"relaunch", &Driver::relaunch}, {"expect", &Driver::expect},
        {"set", &Driver::set}, {"screenshot", &Driver::screenshot},
    };
    const auto command = commands.find(w[0]);
    if (command == commands.end()) return "unknown command '" + w[0] + "'";
    // The line goes along with the words because `expect text` needs its original spacing.
    return (this->*command->second)(w, line);
}

std::string Driver::wait(const Words& w, const std::string&) {
    double ms;
    if (w.size() != 2 || !parseNumber(w[1], ms) || ms < 0 || ms > kLongestWait)
        return "usage: wait MS (0 to 3600000: at most an hour a line)";
    // Stops early if the application ends during the wait. Using up the time is the normal
    // outcome, so the result is not looked at.
    game_.runtime().advanceUntil([&] { return ended(); }, ms);
    return "";
}

std::string Driver::idle(const Words& w, const std::string&) {
    if (w.size() != 1) return "usage: idle";
    rt::Runtime& rt = game_.runtime();
    // Settled means that input is unlocked, no tween is active and no timeout is pending beyond
    // the game's own service timers: 3 pending with 3 of them for services is settled, 3 with 2 is
    // not. An ended application counts as settled too, and runLine refuses what follows. An
    // endless tween makes this fail after 60000 ms of runtime time.
    bool settled = rt.advanceUntil(
        [&] {
            return ended() || (!game_.inputLocked() && rt.tweens().activeTweens() == 0 &&
                               rt.timers().pendingTimeouts() - game_.serviceTimersPending() == 0);
        },
        60000);
    return settled ? "" : "the game did not settle within 60 s";
}

// tap, down and up: at an object's centre, or (tap) at stage coordinates.
std::string Driver::press(const Words& w, const std::string&) {
    const std::string& cmd = w[0];
    rt::Point p;
    // The word count picks the form: three words are a point, two are a path. Only `tap` has the
    // point form; `down` and `up` fall through to the usage text.
    if (cmd == "tap" && w.size() == 3) {
        if (!pointAt(w, 1, p)) return "usage: tap X Y (stage coordinates, at most 1000000 either way)";
    } else if (w.size() == 2) {
        // The object must be visible, but the input receives just its centre, not the object
        // itself.
        if (auto err = placeOf(w[1], p, true); !err.empty()) return err;
    } else {
        return "usage: " + cmd + " PATH" + (cmd == "tap" ? " | tap X Y" : "");
    }
    // `tap` passes both tests, `down` only the first and `up` only the second. The point was found
    // before the press, so a tap is released where it began even if the press moves the object.
    if (cmd != "up") game_.runtime().input().pointerDown(p);
    if (cmd != "down") game_.runtime().input().pointerUp(p);
    return "";
}

// From an object's centre to another's, or to stage coordinates, in four moves.
std::string Driver::drag(const Words& w, const std::string&) {
    rt::Point from, to;
    if (w.size() < 3 || w.size() > 5) return "usage: drag PATH PATH | drag PATH X Y | drag X Y X Y";
    if (w.size() == 5) {
        // From a point to a point, as a finger would: what is under it is found by hit testing.
        if (!pointAt(w, 1, from) || !pointAt(w, 3, to))
            return "usage: drag X Y X Y (stage coordinates, at most 1000000 either way)";
    } else if (auto err = placeOf(w[1], from, true); !err.empty()) {
        // From here the start is an object and the word count tells the end: four words give a
        // point, three a second path.
        return err;
    } else if (w.size() == 4) {
        if (!pointAt(w, 2, to)) return "usage: drag PATH X Y (stage coordinates, at most 1000000 either way)";
    } else if (auto err = placeOf(w[2], to, false); !err.empty()) {
        return err;
    }
    rt::Runtime& rt = game_.runtime();
    rt.input().pointerDown(from);
    // Dragging from x 100 to x 500 moves to 200, 300, 400 and 500, so the pointer has reached the
    // end before it is released. Both ends were measured before the press; a target that moves
    // meanwhile is not followed.
    for (int k = 1; k <= 4; ++k) rt.input().pointerMove({from.x + (to.x - from.x) * k / 4, from.y + (to.y - from.y) * k / 4});
    rt.input().pointerUp(to);
    return "";
}

std::string Driver::key(const Words& w, const std::string&) {
    if (w.size() != 2 || w[1] != "back") return "usage: key back";
    // The game gets the key while it is still active, before the deactivation.
    game_.runtime().keyDown(rt::Key::Back);
    game_.runtime().deactivate();  // the system's default action: the app goes to the background
    return "";
}

// background and foreground.
std::string Driver::lifecycle(const Words& w, const std::string&) {
    if (w.size() != 1) return "usage: " + w[0];
    // The table sends only two words here, so anything but "background" is "foreground".
    w[0] == "background" ? game_.runtime().deactivate() : game_.runtime().activate();
    return "";
}

// offline and online: one interface, down or up.
std::string Driver::network(const Words& w, const std::string&) {
    if (w.size() != 1) return "usage: " + w[0];
    // Replaces the whole list, including one set by `interfaces`. The override comes before the
    // event, so a listener that reads the interfaces finds the new ones.
    game_.device().setNetworkOverride(platform::SimDevice::InterfaceList{{"sim0", w[0] == "online"}});
    game_.runtime().notify(rt::EventType::NetworkChange);
    return "";
}

std::string Driver::interfaces(const Words& w, const std::string&) {
    const char* usage = "usage: interfaces NAME:up|NAME:down ... | interfaces none | interfaces system";
    if (w.size() < 2) return usage;
    if (w.size() == 2 && w[1] == "system") {
        // nullopt removes the override, whereas the empty list for `none` is itself an override,
        // one without interfaces.
        game_.device().setNetworkOverride(std::nullopt);
    } else if (w.size() == 2 && w[1] == "none") {
        game_.device().setNetworkOverride(platform::SimDevice::InterfaceList{});
    } else {
        platform::SimDevice::InterfaceList list;
        for (size_t k = 1; k < w.size(); ++k) {
            // The last colon splits the word, so "a:b:up" is the interface "a:b", up. A word
            // without a colon gets an empty state and is refused, as is an empty name. The
            // override is set after the loop, so a bad word changes nothing.
            auto colon = w[k].rfind(':');
            std::string state = colon == std::string::npos ? "" : w[k].substr(colon + 1);
            if (colon == 0 || (state != "up" && state != "down"))
                return "'" + w[k] + "' is not NAME:up or NAME:down (" + usage + ")";
            list.push_back({w[k].substr(0, colon), state == "up"});
        }
        game_.device().setNetworkOverride(list);
    }
    game_.runtime().notify(rt::EventType::NetworkChange);
    return "";
}

std::string Driver::ads(const Words& w, const std::string&) {
    const char* usage = "usage: ads fill|nofill [banner|interstitial|video ...]";
    if (w.size() < 2 || (w[1] != "fill" && w[1] != "nofill")) return usage;
    bool fill = w[1] == "fill";
    platform::AdFill& f = game_.fill();
    // Without a kind the setting applies to all three, and the loop below has nothing to do.
    if (w.size() == 2) f.banner = f.interstitial = f.video = fill;
    // Kinds take effect one by one: in `ads nofill banner x` the banner is already changed when
    // "x" is refused.
    for (size_t k = 2; k < w.size(); ++k) {
        if (w[k] == "banner") f.banner = fill;
        else if (w[k] == "interstitial") f.interstitial = fill;
        else if (w[k] == "video") f.video = fill;
        else return "unknown ad kind '" + w[k] + "' (" + usage + ")";
    }
    return "";
}

std::string Driver::relaunch(const Words& w, const std::string&) {
    if (w.size() != 1) return "usage: relaunch";
    game_.relaunch();
    openedSeen_ = 0;  // a new process has opened nothing yet
    return "";
}

std::string Driver::screenshot(const Words& w, const std::string&) {
    int scale = 1;
    // parseWhole runs only when there is a third word; otherwise the scale stays 1. A scale of 2
    // gives 1600 x 960.
    if (w.size() < 2 || w.size() > 3 || (w.size() == 3 && (!parseWhole(w[2], scale) || scale < 1 || scale > 4)))
        return "usage: screenshot FILE.png [SCALE] (SCALE: 1 to 4 times 800 x 480)";
    std::string err;
    if (!platform::renderStageToPng(game_.runtime(), font_, w[1], err, scale)) return "screenshot failed: " + err;
    return "";
}

std::string Driver::expect(const Words& w, const std::string& line) {
    auto mismatch = [](const std::string& what, const std::string& want, const std::string& got) {
        return "expected " + what + " " + want + ", got " + got;
    };
    if (w.size() >= 2 && w[1] == "flag") {
        if (w.size() != 4) return "usage: expect flag NAME VALUE";
        const state::MyVar::Member* m = state::MyVar::find(w[2]);
        if (!m) return "no world state member '" + w[2] + "'";
        // The present value is read first because its type decides how the wanted text is parsed.
        // A bool flag therefore takes "true" or "false", not "1".
        rt::Value actual = state::MyVar::get(*m), want;
        if (!parseLike(actual, w[3], want)) return "'" + w[3] + "' is not a value for " + w[2];
        // A mismatch is reported only if the values differ both as numbers and as they stand.
        if (rt::toNumber(want, -1) != rt::toNumber(actual, -2) && want != actual)
            return mismatch(w[2], w[3], valueText(actual));
        return "";
    }
    if (w.size() >= 2 && w[1] == "field") {
        if (w.size() != 4) return "usage: expect field NAME VALUE";
        const state::FieldTable::Field* f = game_.shell().fields().find(w[2]);
        if (!f) return "no shell field '" + w[2] + "'";
        // As with a flag, the field's present type rules: an int field refuses "1.0" as not being
        // a value, rather than comparing it.
        rt::Value actual = f->get(), want;
        if (!parseLike(actual, w[3], want)) return "'" + w[3] + "' is not a value for " + w[2];
        if (rt::toNumber(want, -1) != rt::toNumber(actual, -2) && want != actual)
            return mismatch(w[2], w[3], valueText(actual));
        return "";
    }
    if (w.size() >= 2 && w[1] == "held") {
        // Without a list the line expects an empty bar. The missing word is read as "", which
        // parses as an empty list, so the error text below uses w[2] only when it exists.
        if (w.size() > 3) return "usage: expect held ID,ID,...";
        rt::Value want;
        const std::vector<int>& held = game_.shell().bar().array;
        rt::Value actual = rt::IntList(held.begin(), held.end());
        if (!parseLike(actual, w.size() == 3 ? w[2] : "", want)) return "'" + w[2] + "' is not a list of ids";
        // The lists are compared in order: "61,50" does not match a bar that holds 50 and then 61.
        if (want != actual) return mismatch("held", valueText(want), "[" + valueText(actual) + "]");
        return "";
    }
    if (w.size() >= 2 && w[1] == "opened") {
        if (w.size() < 3) return "usage: expect opened URL ... | expect opened none";
        std::vector<std::string> want(w.begin() + 2, w.end());
        if (want == std::vector<std::string>{"none"}) want.clear();
        const auto& all = game_.device().openedUrls();
        // Only addresses opened since the last such check count: with 2 seen and 3 in all, `got`
        // holds the third alone. std::min keeps the start within the list if it is shorter than
        // the mark.
        std::vector<std::string> got(all.begin() + static_cast<std::ptrdiff_t>(std::min(openedSeen_, all.size())),
                                     all.end());
        // The mark moves before the comparison, so a failed check uses up its addresses as well.
        // An `expect opened none` straight after a check passes.
        openedSeen_ = all.size();
        if (got == want) return "";
        auto list = [](const std::vector<std::string>& v) {
            std::string t;
            for (const auto& u : v) t += (t.empty() ? "" : " ") + u;
            return t.empty() ? std::string("none") : t;
        };
        return "expected opened " + list(want) + ", got " + list(got);
    }
    if (w.size() >= 3 && w[1] == "text") {
        rt::DisplayObject* o = find(w[2]);
        if (!o) return "no object '" + w[2] + "'";
        rt::TextField* tf = o->asText();
        if (!tf) return "'" + w[2] + "' is not a text field";
        // Taken from the line, not the words, to keep the inner blanks. Blanks at the end were
        // trimmed by runLine, and nothing after the path expects an empty text.
        std::string want = rest(line, 3);
        if (tf->text != want) return mismatch("text of " + w[2], "'" + want + "'", "'" + tf->text + "'");
        return "";
    }
    if (w.size() == 3) {
        const std::string& target = w[1];
        // The last dot separates the property: "dor1.dor.m3.frame" is `frame` of "dor1.dor.m3".
        auto dot = target.rfind('.');
        if (dot == std::string::npos) return "usage: expect PATH.frame N | PATH.label L | PATH.visible true|false";
        std::string path = target.substr(0, dot), prop = target.substr(dot + 1);
        rt::DisplayObject* o = find(path);
        if (!o) return "no object '" + path + "'";
        // Handled before the cast to a clip because it applies to any object, while frame and
        // label need a clip.
        if (prop == "visible") {
            if (w[2] != "true" && w[2] != "false") return "usage: expect PATH.visible true|false";
            bool got = o->visibleOnStage();
            if (got != (w[2] == "true")) return mismatch(path + ".visible", w[2], got ? "true" : "false");
            return "";
        }
        rt::Clip* c = o->asClip();
        if (!c) return "'" + path + "' is not a clip";
        if (prop == "frame") {
            int f;
            if (!parseWhole(w[2], f)) return "usage: expect PATH.frame N (a whole number)";
            if (c->currentFrame() != f)
                return mismatch(path + ".frame", w[2], std::to_string(c->currentFrame()));
            return "";
        }
        if (prop == "label") {
            if (c->currentLabel() != w[2])
                return mismatch(path + ".label", w[2], "'" + c->currentLabel() + "'");
            return "";
        }
        return "unknown property '" + prop + "' (frame, label or visible)";
    }
    return "usage: expect flag|field|held|text|opened ... or expect PATH.frame|label|visible VALUE";
}

std::string Driver::set(const Words& w, const std::string&) {
    if (w.size() != 4 || (w[1] != "flag" && w[1] != "field")) return "usage: set flag|field NAME VALUE";
    // A fractional number the game could not narrow to an int or a float.
    auto tooLarge = [](const rt::Value& v) {
        // Only a double can be too large here; an int was already held to int range by parseWhole.
        auto* d = std::get_if<double>(&v);
        return d && std::abs(*d) > kLargestValue;
    };
    const std::string bad = "'" + w[3] + "' is not a value for " + w[2];
    const std::string large = "'" + w[3] + "' is out of range for " + w[2] + " (at most 1000000000 either way)";
    if (w[1] == "flag") {
        const state::MyVar::Member* m = state::MyVar::find(w[2]);
        if (!m) return "no world state member '" + w[2] + "'";
        rt::Value v;
        // Parsing and the range check both come before the assignment, so a value refused by
        // either leaves the state untouched. For a double, "2e9" parses but is out of range.
        if (!parseLike(state::MyVar::get(*m), w[3], v)) return bad;
        if (tooLarge(v)) return large;
        // The member can still refuse a value that parsed; that is reported like text of the wrong
        // type.
        if (!state::MyVar::set(*m, v)) return bad;
        return "";
    }
    const state::FieldTable::Field* f = game_.shell().fields().find(w[2]);
    if (!f) return "no shell field '" + w[2] + "'";
    rt::Value v;
    if (!parseLike(f->get(), w[3], v)) return bad;
    if (tooLarge(v)) return large;
    // The field's own setter has the last word, as for a flag.
    if (!f->set(v)) return bad;
    return "";
}
