#pragma once
// Where this run of the program keeps the save game.
#include <filesystem>
#include <optional>
#include <string>

#include "app/temp_folder.h"

struct SaveFolder {
    std::filesystem::path path;        // the persistent store's folder
    std::optional<TempFolder> scratch; // holds `path` when the game is not kept after the run
    std::string note;                  // for the player, when the game is not kept for lack of a folder
};

// --save-dir DIR gives DIR. Without it: a temporary folder when `throwaway` (--fresh, the demo), else
// the user's data folder (state::MyVar::storeFolder: $XDG_DATA_HOME/escape or ~/.local/share/escape); with
// neither variable set, a temporary folder and a note, so nothing is written into the current folder.
SaveFolder chooseSaveFolder(const std::string& saveDirOption, bool throwaway);

// Deletes the save game kept in `folder` (the record and its temporary file) and nothing else.
void removeSaveGame(const std::filesystem::path& folder);
