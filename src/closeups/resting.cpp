// Close-up clips whose behaviours are not built yet wait on their frame 1 instead of playing their
// animations in a loop. Each entry goes when its behaviour lands; a class is either here or driven
// by a template of closeup_clips.cpp, never both.
#include "closeups/closeup_clips.h"

namespace closeups {

const std::vector<const char*>& restingClasses() {
    // Every close-up of the rooms has its behaviour now (the locks and puzzles are in puzzles/).
    static const std::vector<const char*> table = {};
    return table;
}

void registerResting(rt::Runtime& rt) {
    for (const char* cls : restingClasses()) rt.classes().addScript(cls, 1, [](rt::Clip& c) { c.stop(); });
}

}  // namespace closeups
