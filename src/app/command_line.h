#pragma once
// The program's command line, read with CLI11 in a file of its own so that main.cpp builds quickly.
#include <optional>
#include <string>

#include "app/game.h"

struct CommandLine {
    bool headless = false;      // no window; virtual clock
    std::string script;         // a driver script to run, headless
    bool dumpState = false;     // print the world state and the shell's fields at exit
    std::string saveDir;        // where the save game is kept ("": the user's data folder)
    bool fresh = false;         // start without a save game
    bool verbose = false;       // log the details too
    std::string demoDir = "escape-demo";
    std::string font;           // $ESCAPE_FONT, else the DejaVu font
    std::string audioOut;       // headless: write what would be heard to this WAV file
    GameOptions game;           // the art folder, the device profile, the services and the ads' fill
};

// Reads the options. Returns the exit status when the program ends here: 0 after --help, 2 after a
// wrong option or value (CLI11's message names it).
std::optional<int> readCommandLine(int argc, char** argv, CommandLine& out);
