/*
 * Settles which folder the store writes to, and empties a store in a given folder, both through
 * MyVar's process-wide store folder.
 */
#include "app/save_folder.h"

#include "state/my_var.h"

SaveFolder chooseSaveFolder(const std::string& saveDirOption, bool throwaway) {
    SaveFolder f;
    if (!saveDirOption.empty()) {
        f.path = saveDirOption;
        return f;
    }
    state::MyVar::setStoreFolder({});
    if (!throwaway) f.path = state::MyVar::storeFolder();
    // Empty for a throwaway run or when no data folder was found; only the second case gets a
    // note.
    if (f.path.empty()) {
        f.scratch.emplace("escape-save");
        f.path = f.scratch->path();
        if (!throwaway)
            f.note = "neither XDG_DATA_HOME nor HOME names an absolute folder, so the game is not kept "
                     "after this run (use --save-dir DIR to keep it)";
    }
    return f;
}

void removeSaveGame(const std::filesystem::path& folder) {
    // The store knows its own file names; clearing it deletes exactly those.
    state::MyVar::setStoreFolder(folder);
    state::MyVar::so().clear();
    state::MyVar::closeStore();
}
