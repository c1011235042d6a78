#pragma once
// The world state registry: every flag and counter of the game's progress as a process-wide static
// member, plus the handle of the persistent store that holds the save game.
// Clips and the shell read and write the members directly (MyVar::gum_taken = true); the table view
// (members(), find(), flag(), get(), set()) serves names composed at run time, the save game, the
// driver and the state dump. Everything runs on the runtime's one thread; nothing is locked.
#include <filesystem>
#include <string_view>
#include <vector>

#include "runtime/store.h"
#include "runtime/value.h"
#include "state/my_var_members.h"

namespace state {

struct MyVar {
    MyVar() = delete;

    enum class Kind { Bool, Int, Number };
    enum class Group { Ui, Position, Counter, Taken, Hit, Solved, Hint, Action };

    struct Member {
        const char* name;
        Kind kind;
        Group group;
        void* ptr;  // bool*, int* or double*, after kind
        // Part of the save game: everything but the services' UI flags.
        bool saved() const { return group != Group::Ui; }
    };

#define MYVAR_DECLARE(name, type, group) static inline type name{};
    MYVAR_MEMBERS(MYVAR_DECLARE)
#undef MYVAR_DECLARE

    // Every member, in the order of the member list.
    static const std::vector<Member>& members();
    // The member of that exact name; null when there is none.
    static const Member* find(std::string_view name);
    // The Boolean member of that name, for names composed at run time ("smiley" + n + "_hit");
    // null when there is no Boolean member of that name.
    static bool* flag(std::string_view name);
    // True when the Boolean member of that name is set; false when it is not or there is none.
    static bool isSet(std::string_view name) {
        bool* f = flag(name);
        return f && *f;
    }

    // The member's value as a store value: bool, int or double after its kind.
    static rt::Value get(const Member& m);
    // Writes the member; false (member unchanged) when the value does not fit its kind. A Number
    // member also takes an int (but no NaN or infinity), an Int member a whole double within int
    // range.
    static bool set(const Member& m, const rt::Value& v);

    // Every member back to false / 0, the UI flags included. The store handle stays as it is.
    static void reset_fun();
    // The values of a fresh program start (a relaunch uses this as "a new process").
    static void initialise();

    // The persistent store "9qe", opened on first use from the store folder, which it holds: a second
    // copy of the game with the same folder only reads it.
    static rt::Store& so();
    // Where the store keeps its record; an open store is dropped when the folder changes.
    // An empty path means the default: $XDG_DATA_HOME/escape, else $HOME/.local/share/escape.
    static void setStoreFolder(std::filesystem::path folder);
    // Whether the store folder outlives this run (false: a browser that keeps no storage for the
    // page, where the game plays on but starts anew next time). True unless said otherwise.
    static void setStoreLasts(bool lasts);
    static bool storeLasts();
    // Drops the open store, so the next so() reads it again from the device.
    static void closeStore();
    // The folder so() opens the store in; the default is empty when neither variable is set, and
    // the caller then chooses a folder (the program never saves into the current folder).
    static std::filesystem::path storeFolder();
};

}  // namespace state
