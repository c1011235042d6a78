#pragma once
// A whole game, headless, with its own save folder, driven like a player through the driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/driver.h"
#include "app/game.h"
#include "app/temp_folder.h"
#include "inventory/item_catalogue.h"
#include "state/my_var.h"


// Splash held 5 s on frame 1, then frames 2 to 274 at 24 per second; the interstitial ad it shows at
// its end covers the title screen until the player closes it.
inline constexpr const char* kPastSplash = "wait 17000\ntap stage.ad_interstitial.close\n";
// From the title through the instructions into the first room.
inline constexpr const char* kToMain = "tap play_btn\ntap next_btns\nexpect root.label main\n";

class GameTest : public ::testing::Test {
protected:
    // The save folder (not made yet) inside a temporary folder of the test's own, removed at the end.
    void SetUp() override {
        temp.emplace("escape-test");
        saveDir = temp->path() / "save";
    }
    void TearDown() override {
        driver.reset();
        game.reset();
        temp.reset();
    }
    GameOptions options() {
        GameOptions o;
        o.artDir = std::filesystem::path(ESCAPE_ASSET_DIR) / "art";
        o.saveDir = saveDir;
        o.soundDir = std::filesystem::path(ESCAPE_ASSET_DIR) / "sounds";
        return o;
    }
    // As the program starts a run without a window: the rest of the art is read right after the launch.
    void launch(GameOptions o) {
        game = std::make_unique<Game>(o);
        game->launch();
        game->finishLoading();
        driver = std::make_unique<Driver>(*game, ESCAPE_FONT_FILE);
    }
    void launch() { launch(options()); }
    // Runs script lines; fails the test at the first line that does not hold.
    void play(const std::string& script) {
        std::istringstream in(script);
        DriverResult r = driver->run(in);
        ASSERT_TRUE(r.ok) << r.message;
    }
    std::string failureOf(const std::string& script) {
        std::istringstream in(script);
        return driver->run(in).message;
    }
    // A save record on the device, as an earlier run would have left it: an item held, or used by its
    // own use, was taken (unless `data` says otherwise).
    void writeRecord(std::map<std::string, rt::Value> data) {
        // Until nothing changes: an item taken may itself be what marks another as used.
        for (bool changed = true; changed;) {
            changed = false;
            auto given = [&](const inventory::CatalogueItem& item) {
                const bool known = std::any_of(item.given.begin(), item.given.end(),
                                               [&](const char* f) { return data.count(f) > 0; });
                if (!item.given.empty() && !known) changed |= data.emplace(item.given.front(), true).second;
            };
            for (const auto& item : inventory::itemCatalogue()) {
                auto held = data.find("array");
                const auto* ids = held == data.end() ? nullptr : std::get_if<rt::IntList>(&held->second);
                if (ids && std::find(ids->begin(), ids->end(), item.id) != ids->end()) given(item);
                auto gone = item.gone ? data.find(item.gone) : data.end();
                if (item.byItsUse && gone != data.end() && gone->second == rt::Value(true)) given(item);
            }
        }
        rt::Store s(saveDir, "9qe");
        for (const auto& [k, v] : data) s.set(k, v);
        ASSERT_TRUE(s.flush());
    }
    // Continues a game saved in room view `view` with these items held, these flags set and the close-up of hotspot `open` open (0: none).
    void continueGame(int view, rt::IntList held, std::map<std::string, rt::Value> more = {}, int open = 0) {
        more["lastFrame"] = view;
        more["array"] = held;
        more["timeCnt"] = 300.0;
        if (open) {
            more["TopCount"] = open;
            more["HitClip"] = true;
        }
        writeRecord(more);
        launch();
        play(std::string(kPastSplash) + "tap loadbtn\nidle\n");
    }
    bool recordOnDevice() const { return std::filesystem::exists(saveDir / "9qe.json"); }
    Ads& shell() { return game->shell(); }

    std::optional<TempFolder> temp;
    std::filesystem::path saveDir;
    std::unique_ptr<Game> game;
    std::unique_ptr<Driver> driver;
};

