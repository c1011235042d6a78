#pragma once
// The clip library: the art as data, read from JSON files and checked before the game starts.
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "runtime/clip_def.h"

namespace rt {

// A fault in an art file; the message names the file, the clip and the fault.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ClipLibrary {
public:
    // Reads every *.json file of `dir` (sorted by name), then checks the whole library.
    void loadDirectory(const std::filesystem::path& dir);
    // Reads one file's text; `fileName` is used in messages.
    void loadText(const std::string& text, const std::string& fileName);
    // Checks what only the whole library can tell: every child class exists, no class contains itself.
    void validate() const;

    const ClipDef* find(const std::string& className) const;
    const std::map<std::string, ClipDef>& all() const { return defs_; }

private:
    std::map<std::string, ClipDef> defs_;
};

// Parses "#rrggbb" or "#rrggbbaa"; false when malformed.
bool parseColor(const std::string& text, Color& out);

}  // namespace rt
