#pragma once
// Shared helpers for the runtime suites: art from JSON text, a runtime on it, a trace of what ran,
// a captured log, and clock helpers in display frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/clip_library.h"
#include "runtime/log.h"
#include "runtime/path.h"
#include "runtime/runtime.h"

namespace rtt {

// A library read from `json` (as "fixture.json", then validated) and a runtime on it.
struct World {
    rt::ClipLibrary lib;
    std::unique_ptr<rt::Runtime> rt;

    explicit World(const std::string& json) {
        lib.loadText(json, "fixture.json");
        lib.validate();
        rt = std::make_unique<rt::Runtime>(lib);
    }
    rt::Runtime& runtime() { return *rt; }
    rt::DisplayObject& stage() { return rt->stage(); }

    // Makes a clip, puts it on the stage (or under `parent`) at (x, y) and enters its first frame.
    std::shared_ptr<rt::Clip> place(const std::string& cls, float x = 0, float y = 0,
                                    rt::DisplayObject* parent = nullptr) {
        auto c = rt->classes().create(cls);
        EXPECT_NE(c, nullptr) << cls;
        if (!c) return nullptr;
        c->x = x;
        c->y = y;
        (parent ? *parent : rt->stage()).addChild(c);
        c->enterFirstFrame();
        return c;
    }

    // A plain display object with a look of w x h at (x, y), under `parent` (the stage when null).
    std::shared_ptr<rt::DisplayObject> box(const std::string& name, float x, float y, float w, float h,
                                           rt::DisplayObject* parent = nullptr) {
        auto o = std::make_shared<rt::DisplayObject>(rt.get());
        o->name = name;
        o->x = x;
        o->y = y;
        o->look = rt::Look{rt::Rect{0, 0, w, h}};
        (parent ? *parent : rt->stage()).addChild(o);
        return o;
    }

    // Clock time of display frame n, in microseconds (frame n runs at n / 24 s).
    static int64_t frameUs(uint64_t n) { return static_cast<int64_t>(n * 1000000ULL / rt::Runtime::kFrameRate); }
    // Runs exactly `n` more display frames (and whatever falls between them).
    void frames(int n) { rt->advanceTo(frameUs(rt->frameCount() + n)); }

    // Clicks at p: down and up at the same point.
    void click(rt::Point p) {
        rt->input().pointerDown(p);
        rt->input().pointerUp(p);
    }
};

// An ordered record of what ran.
struct Trace {
    std::vector<std::string> lines;
    void operator()(const std::string& s) { lines.push_back(s); }
    void clear() { lines.clear(); }
};

// Collects the runtime's log lines while alive, then restores a stderr sink.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        rt::setLogSink([this](rt::LogLevel, const std::string& m) { lines.push_back(m); });
    }
    ~LogCapture() {
        rt::setLogSink([](rt::LogLevel level, const std::string& msg) {
            if (level >= rt::LogLevel::Warn) std::fprintf(stderr, "%s\n", msg.c_str());
        });
    }
    int count(const std::string& part) const {
        int n = 0;
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) ++n;
        return n;
    }
};

// The names of obj's children, bottom first.
inline std::vector<std::string> childNames(const rt::DisplayObject& obj) {
    std::vector<std::string> out;
    for (const auto& c : obj.children()) out.push_back(c->name);
    return out;
}

inline rt::Clip* clipAt(rt::DisplayObject& root, const std::string& path) {
    rt::DisplayObject* o = rt::findPath(root, path);
    return o ? o->asClip() : nullptr;
}

}  // namespace rtt
