#pragma once
// A game continued from a save record in a room view, with flags set, items held and a close-up
// open, and then played through the driver like a player.
#include <map>
#include <string>

#include "../app/game_fixture.h"
#include "runtime/path.h"

struct PuzzleTest : GameTest {
    // Room views by label, as the save record keeps them.
    static int frameOf(const std::string& view) {
        static const std::map<std::string, int> frames = {{"main", 4}, {"f1", 5}, {"f2", 6}, {"f3", 7}, {"f4", 8}};
        return frames.at(view);
    }
    // Continues a game saved in `view` with hotspot `open` open (0: none).
    void continueIn(const std::string& view, int open, std::map<std::string, rt::Value> record = {},
                    rt::IntList held = {}) {
        driver.reset();
        game.reset();
        std::filesystem::remove_all(saveDir);
        continueGame(frameOf(view), std::move(held), std::move(record), open);
    }
    rt::Clip* clipAt(const std::string& path) {
        rt::DisplayObject* o = rt::findPath(shell().root(), path);
        return o ? o->asClip() : nullptr;
    }
    int frameAt(const std::string& path) {
        rt::Clip* c = clipAt(path);
        return c ? c->currentFrame() : -1;
    }
    bool locked() { return shell().nav().inputLocked(); }
    static std::string repeat(const std::string& line, int times) {
        std::string s;
        for (int k = 0; k < times; ++k) s += line + "\n";
        return s;
    }
};
