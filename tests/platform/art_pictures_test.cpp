// The game's pictures against its art: every picture a look names is there, passes the art check
// and is drawn by the loader; every file under assets/svg is named by a look.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "../art_fixture.h"
#include "platform/svg_pictures.h"
#include "runtime/picture_check.h"

namespace {

// Every look of the clip classes and their shapes, with where it is.
template <class F>
void forEachLook(const rt::ClipLibrary& lib, F f) {
    for (const auto& [name, def] : lib.all()) {
        for (size_t i = 0; i < def.looks.size(); ++i)
            f(def, def.file + ": clip '" + name + "' look " + std::to_string(i + 1), def.looks[i].look);
        for (const auto& ch : def.children)
            if (ch.kind == rt::ChildDef::Kind::Shape) f(def, def.file + ": clip '" + name + "' child '" + ch.name + "'", ch.look);
    }
}

TEST(ArtPictures, EveryPictureNamedIsThereIsDrawnAndEveryFileIsNamed) {
    ArtLibrary art;
    const std::vector<std::string> faults = rt::pictureFaults(art.lib);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    // Each picture once, at its look's size on the stage: the loader draws it.
    std::set<std::string> tried;
    forEachLook(art.lib, [&](const rt::ClipDef&, const std::string& where, const rt::Look& look) {
        if (look.picture.empty() || !tried.insert(look.picture).second) return;
        std::string error;
        const int w = std::max(1, static_cast<int>(std::lround(look.rect.w)));
        const int h = std::max(1, static_cast<int>(std::lround(look.rect.h)));
        SDL_Surface* s = platform::rasteriseSvg(art.lib.picturePath(look.picture), w, h, error);
        EXPECT_NE(s, nullptr) << where << ": picture '" << look.picture << "' " << error;
        if (s) SDL_FreeSurface(s);
    });
}

// Once the drawings are in, every thing a player sees in the rooms, close-ups, items, pages, locks
// and puzzles is a picture: a look that draws something (a fill, an outline or a caption) names one;
// it lists the looks still drawn as boxes.
TEST(ArtPictures, EveryDrawnLookOfTheRoomsItemsAndPagesNamesAPicture) {
    ArtLibrary art;
    const std::set<std::string> files = {"room_main.json", "room_f1.json", "room_f2.json", "room_f3.json",
                                         "room_f4.json",   "rooms.json",   "items.json",   "examine_pages.json"};
    std::vector<std::string> boxes;
    forEachLook(art.lib, [&](const rt::ClipDef& def, const std::string& where, const rt::Look& look) {
        if (!files.count(std::filesystem::path(def.file).filename().string()) || !look.picture.empty()) return;
        const bool draws = (look.fill && look.fill->a > 0) || (look.outline && look.outline->a > 0) || !look.caption.empty();
        if (draws && !look.rect.empty()) boxes.push_back(where + (look.caption.empty() ? "" : " (\"" + look.caption + "\")"));
    });
    EXPECT_TRUE(boxes.empty()) << boxes.size() << " looks name no picture:\n" << ::testing::PrintToString(boxes);
}

}  // namespace
