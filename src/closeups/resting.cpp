// Close-up clips whose behaviours are not built yet wait on their frame 1 instead of playing their
// animations in a loop. Each entry goes when its behaviour lands; a class is either here or driven
// by a template of closeup_clips.cpp, never both.
#include "closeups/closeup_clips.h"

namespace closeups {

const std::vector<const char*>& restingClasses() {
    static const std::vector<const char*> table = {
        // Dial locks.
        "k87Symbol8_392", "k87Symbol14_407", "jh67Symbol5_439", "jh67Symbol2_430", "_098Symbol10_557",
        // The exit keypad and its keys, which show up until pressed.
        "_098Symbol4_539", "F4Key0", "F4Key1", "F4Key2", "F4Key3", "F4Key4", "F4Key5", "F4Key6", "F4Key7",
        "F4Key8", "F4Key9",
        // The lamp panel, the wheel box and its wheel mount, the flood board holder.
        "_12wSymbol23_101", "_12wSymbol3copy_134", "_12wSymbol4copy_136", "__oSymbol14copy_513",
    };
    return table;
}

void registerResting(rt::Runtime& rt) {
    for (const char* cls : restingClasses()) rt.addScript(cls, 1, [](rt::Clip& c) { c.stop(); });
}

}  // namespace closeups
