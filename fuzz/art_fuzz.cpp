// The art loader: any text as an art file is read and checked, and a fault is an rt::ArtError, never
// another exception or a crash. A file that passes is built: every class that no other class holds
// is made, entered and played for a few frames.
#include <cstdint>
#include <set>
#include <string>

#include "runtime/clip.h"
#include "runtime/clip_library.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (rt::setLogSink(nullptr), true);
    (void)quiet;
    rt::ClipLibrary lib;
    try {
        lib.loadText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
        lib.validate();
    } catch (const rt::ArtError&) {
        return 0;
    }
    std::set<std::string> held;
    for (const auto& [name, def] : lib.all())
        for (const auto& child : def.children) {
            if (child.kind != rt::ChildDef::Kind::Clip) continue;
            held.insert(child.className);
            for (const auto& [kid, cls] : child.with) held.insert(cls);
        }
    rt::Runtime runtime(lib);
    for (const auto& [name, def] : lib.all()) {
        if (held.count(name)) continue;
        auto clip = runtime.classes().create(name);
        if (!clip) __builtin_trap();  // a class the library has must be made
        runtime.stage().addChild(clip);
    }
    runtime.advance(200);
    return 0;
}
