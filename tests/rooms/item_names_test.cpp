// A player knows an item by one name: the pick-up in a close-up, its icon in the bar and its picture
// say the same thing, and no caption shows a catalogue name ("key1", "spary1") in place of a name.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "closeups/closeup_clips.h"
#include "puzzles/code_locks.h"
#include "puzzles/flood_board.h"
#include "puzzles/lamp_panel.h"
#include "puzzles/wheel_box.h"
#include "rooms/room_table.h"
#include "runtime/clip_library.h"

namespace {

struct Names : ::testing::Test {
    rt::ClipLibrary lib;
    void SetUp() override { lib.loadDirectory(std::filesystem::path(ESCAPE_ASSET_DIR) / "art"); }

    // A caption as read: a word broken over two lines is one word.
    static std::string read(std::string s) {
        for (size_t p; (p = s.find("-\n")) != std::string::npos;) s.erase(p, 2);
        for (char& c : s)
            if (c == '\n') c = ' ';
        return s;
    }
    std::string picture(int id) {
        const rt::ClipDef* d = lib.find("ItemPicture");
        const rt::Look* l = d ? d->lookAt(id) : nullptr;
        return l ? read(l->caption) : "";
    }
    // The caption of the child of that name on any frame of the class.
    std::string pickup(const std::string& cls, const std::string& child) {
        const rt::ClipDef* d = lib.find(cls);
        if (!d) return "no class " + cls;
        for (const auto& c : d->children) {
            if (c.name != child) continue;
            if (c.kind == rt::ChildDef::Kind::Shape) return read(c.look.caption);
            if (const rt::ClipDef* k = c.kind == rt::ChildDef::Kind::Clip ? lib.find(c.className) : nullptr)
                if (const rt::Look* l = k->lookAt(1)) return read(l->caption);
        }
        return "no child " + child;
    }
    void expectNamed(const std::string& cls, const char* child, int id) {
        if (!child) return;
        EXPECT_EQ(pickup(cls, child), picture(id)) << cls << "." << child << " gives item " << id;
    }
};

TEST_F(Names, PickupsIconsAndPicturesNameTheItemAlike) {
    for (const auto& p : closeups::pickupClips()) expectNamed(p.cls, p.item.child, p.item.id);
    for (const auto& p : closeups::openerClips()) expectNamed(p.cls, p.item.child, p.item.id);
    for (const auto& p : closeups::targetClips()) expectNamed(p.cls, p.reward.child, p.reward.id);
    for (const auto& p : closeups::chainedClips()) expectNamed(p.cls, p.item.child, p.item.id);
    for (const auto& p : closeups::pageClips()) expectNamed(p.cls, p.item.child, p.item.id);
    for (const auto& l : puzzles::dialLocks())
        for (const auto& p : l.pickups) expectNamed(l.cls, p.child, p.id);
    for (const auto& p : puzzles::FloodBoard::kPickups) expectNamed(puzzles::FloodBoard::kHolder, p.child, p.id);
    for (const auto& p : puzzles::LampPanel::kPickups) expectNamed(puzzles::LampPanel::kClass, p.child, p.id);
    for (const auto& p : puzzles::WheelBox::kPickups) expectNamed(puzzles::WheelBox::kBox, p.child, p.id);
    for (const auto& p : rooms::kMainPickups) expectNamed("Symbol2_54", p.child, p.item);

    // Each bar icon says what its picture says.
    const rt::ClipDef* strip = lib.find("InventoryContent");
    ASSERT_NE(strip, nullptr);
    int icons = 0;
    for (const auto& c : strip->children) {
        std::smatch m;
        if (!std::regex_match(c.name, m, std::regex("md([0-9]+)"))) continue;
        ++icons;
        const rt::ClipDef* icon = lib.find(c.className);
        ASSERT_NE(icon, nullptr) << c.className;
        const rt::Look* l = icon->lookAt(1);
        ASSERT_NE(l, nullptr) << c.className;
        EXPECT_EQ(read(l->caption), picture(std::stoi(m[1]))) << c.name;
    }
    EXPECT_EQ(icons, 67);
}

TEST_F(Names, NoCaptionShowsACatalogueName) {
    // A word run straight into a number, or one of the catalogue's own spellings.
    const std::regex catalogue("(^|.*[^a-z])([a-z]+[0-9]+|shavel|spary|eduki|magi|skey|sis|obj)([^a-z].*|$)");
    auto check = [&](const std::string& where, const std::string& text) {
        std::string t = read(text);
        EXPECT_FALSE(std::regex_match(t, catalogue)) << where << ": \"" << t << "\"";
    };
    for (const auto& [cls, d] : lib.all()) {
        for (const auto& fl : d.looks) check(cls, fl.look.caption);
        for (const auto& c : d.children) {
            if (c.kind == rt::ChildDef::Kind::Shape) check(cls + "." + c.name, c.look.caption);
            if (c.kind == rt::ChildDef::Kind::Text) check(cls + "." + c.name, c.text);
        }
    }
}

}  // namespace
