#pragma once
// The clip library's data: what each clip class looks like and which children its timeline holds.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display_object.h"

namespace rt {

struct FrameLook {
    int from = 1, to = 1;
    Look look;
};

struct ChildDef {
    enum class Kind { Clip, Text, Shape };
    std::string name;  // may be empty (an unnamed child)
    Kind kind = Kind::Shape;
    std::string className;  // for Kind::Clip
    int from = 1, to = 1;   // frame span on the parent's timeline
    float x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool visible = true;
    std::optional<bool> mouseEnabled, mouseChildren, buttonMode;
    Look look;  // for Kind::Shape
    // Kind::Text
    std::string text;
    float width = 100, height = 20;
    int size = 16;
    Color color{255, 255, 255, 255};
    std::string align = "left";
    // Kind::Clip: classes for this instance's own named children, replacing the class's defaults
    // (five room containers of one class, each holding a different room).
    std::map<std::string, std::string> with;
    bool spans(int frame) const { return frame >= from && frame <= to; }
};

// A sound the art names on a clip's frames (assets/art/sounds.json). Entering the span from a frame
// outside it (or being made on it) starts the sound; with `each`, every goto onto another frame of the
// span does (not playing on, nor being made there): a clip that shows one of many things by frame.
// A looped sound plays until its clip leaves the span or is destroyed; one that does not loop plays out.
struct SoundCue {
    int from = 1, to = 1;
    std::string sound;  // the file assets/sounds/NAME.wav
    bool loop = false;
    bool each = false;
    bool spans(int frame) const { return frame >= from && frame <= to; }
};

struct ClipDef {
    std::string className;
    std::string file;  // the art file it came from, for messages
    int frames = 1;
    float width = 0, height = 0;
    std::map<int, std::string> labels;
    std::vector<FrameLook> looks;
    std::vector<ChildDef> children;
    std::optional<bool> mouseEnabled, mouseChildren, buttonMode;
    std::optional<Rect> mask;  // own coordinates; see DisplayObject::mask
    std::vector<SoundCue> sounds;  // from the sound table, once the whole library is read

    int frameOf(const std::string& label) const {
        for (const auto& [f, l] : labels)
            if (l == label) return f;
        return 0;
    }
    const Look* lookAt(int frame) const {
        const Look* found = nullptr;
        for (const auto& fl : looks)
            if (frame >= fl.from && frame <= fl.to) found = &fl.look;
        return found;
    }
};

}  // namespace rt
