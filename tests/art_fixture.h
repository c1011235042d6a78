#pragma once
// The game's own art, loaded as the game loads it, for the tests that check the art against the code.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "runtime/clip_library.h"

struct ArtLibrary {
    rt::ClipLibrary lib;
    ArtLibrary() { lib.loadDirectory(std::filesystem::path(ESCAPE_ASSET_DIR) / "art"); }
    const rt::ClipDef& def(const std::string& cls) {
        const rt::ClipDef* d = lib.find(cls);
        if (!d) throw std::runtime_error("no class " + cls);
        return *d;
    }
    // The timeline child of that name on that frame, or null.
    const rt::ChildDef* child(const std::string& cls, const std::string& name, int frame) {
        for (const auto& c : def(cls).children)
            if (c.name == name && c.spans(frame)) return &c;
        return nullptr;
    }
};
