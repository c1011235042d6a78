#pragma once
// The clip library: the art as data, read from JSON files and checked before any of it is used.
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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
    // The library loadDirectory reads, in two steps: the files of `dir` named in `first` are read and
    // checked now, as far as they can be alone; finishLoading() reads the others and checks the whole
    // library. Asking for a class not read yet, or for the whole library, finishes first. `first`
    // only decides what is read first. Any fault makes the folder be read again as loadDirectory
    // reads it, so the ArtError thrown is the one loadDirectory throws.
    void startLoading(const std::filesystem::path& dir, const std::vector<std::string>& first);
    void finishLoading() const;
    bool loading() const { return rest_.has_value(); }
    // Reads one file's text; `fileName` is used in messages.
    void loadText(const std::string& text, const std::string& fileName);
    // Checks what only the whole library can tell: every child class exists, no class contains itself.
    void validate() const;

    const ClipDef* find(const std::string& className) const;
    // Where the looks' pictures are: the folder svg beside the art's folder (empty when the library
    // was read from text), so a look's picture KEY is pictureDir()/KEY.svg.
    const std::filesystem::path& pictureDir() const { return pictureDir_; }
    std::filesystem::path picturePath(const std::string& key) const { return pictureDir_ / (key + ".svg"); }
    const std::map<std::string, ClipDef>& all() const {
        finishLoading();
        return defs_;
    }

    // A row of the sound table (assets/art/sounds.json), as read.
    struct SoundRow {
        std::string file, className;
        size_t index;
        SoundCue cue;
    };

private:
    void attachSounds() const;
    // What startLoading read, for finishLoading to read the rest of the folder.
    struct Rest {
        std::filesystem::path dir;
        std::vector<std::string> read;  // the first files' names, sorted
    };
    void add(const std::string& text, const std::string& fileName) const;
    // Reads and adds the files in order; a file that is not there is passed over when `mayBeMissing`.
    void addFiles(const std::vector<std::filesystem::path>& files, bool mayBeMissing = false) const;
    void readFolder(const std::filesystem::path& dir) const;
    void check(bool whole) const;
    // Reads the folder again from scratch, in name order.
    void reload(const std::filesystem::path& dir) const;

    // Reading the rest completes the library; to its readers it was there all along, so the lookups
    // that finish it are const.
    mutable std::map<std::string, ClipDef> defs_;
    mutable std::vector<SoundRow> sounds_;
    mutable std::optional<Rest> rest_;
    std::filesystem::path pictureDir_;
};

// The pictures' folder of an art folder: svg beside it (assets/art -> assets/svg).
std::filesystem::path picturesBeside(const std::filesystem::path& artDir);

// Parses "#rrggbb" or "#rrggbbaa"; false when malformed.
bool parseColor(const std::string& text, Color& out);

}  // namespace rt
