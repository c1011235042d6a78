// Dotted paths: names, "*" for any one child, "@Class" for the first child of a clip class.
#include "runtime_fixture.h"

namespace {

// Small clip trees are built from this art to check that findPath turns a dotted path into the
// expected object or null, and that pathOf writes a path leading back to the same object. A "*"
// segment goes back and tries the next child when the rest of the path fails, while a name or
// class segment settles on its first match. Both doors hold a "dor" and only the lamp holds an
// "m3", so one tree can tell the two behaviours apart.
const char* kArt = R"({"clips":[
  {"class":"Room","children":[
     {"name":"dor1","class":"Door"},
     {"name":"dor2","class":"Door","x":100},
     {"name":"lamp","class":"Lamp"}]},
  {"class":"Door","children":[{"name":"dor","class":"Leaf"}]},
  {"class":"Lamp","children":[{"name":"m3","class":"Leaf"}]},
  {"class":"Leaf","size":[1,1]}
]})";

TEST(Path, Lookup) {
    rtt::World w(kArt);
    auto room = w.place("Room");
    room->name = "room";
    auto* dor1 = room->child("dor1");
    auto* dor2 = room->child("dor2");
    auto* lamp = room->child("lamp");
    auto* m3 = lamp->child("m3");
    struct Case {
        const char* path;
        rt::DisplayObject* expected;
    } cases[] = {
        {"", &w.stage()},
        {"root", &w.stage()},
        {"room", room.get()},
        {"root.room", room.get()},
        {"room.dor1", dor1},
        {"room.dor1.dor", dor1->child("dor")},
        {"room.dor2.dor", dor2->child("dor")},
        {"room.*", dor1},                    // the first child
        {"room.*.dor", dor1->child("dor")},  // the first that has one
        {"room.*.m3", m3},                   // "*" tries every child
        {"*.*.m3", m3},
        {"room.@Door", dor1},                // the first of the class
        {"room.@Door.dor", dor1->child("dor")},
        {"room.@Lamp.m3", m3},
        {"@Room.lamp", lamp},
        {"room.@Lamp.dor", nullptr},         // a class takes the first match only
        {"room.dor1.m3", nullptr},
        {"room.nope", nullptr},
        {"room.@Nope", nullptr},
        {"room..dor1", nullptr},
        {"room.dor1.", nullptr},
    };
    // Results are compared by pointer, so finding dor2's "dor" where dor1's is expected fails even
    // though the names are equal.
    for (const auto& k : cases) EXPECT_EQ(rt::findPath(w.stage(), k.path), k.expected) << "\"" << k.path << "\"";
    // From another root.
    EXPECT_EQ(rt::findPath(*room, "lamp.m3"), m3);
    // A leading "root" means the object the search starts from, here room, and not the stage.
    EXPECT_EQ(rt::findPath(*room, "root.lamp"), lamp);
}

TEST(Path, NamesTakeTheFirstMatchOnly) {
    rtt::World w(kArt);
    auto a = w.box("twin", 0, 0, 1, 1), b = w.box("twin", 0, 0, 1, 1);
    w.box("only", 0, 0, 1, 1, b.get());
    EXPECT_EQ(rt::findPath(w.stage(), "twin"), a.get());
    // The search settles on a, the first "twin", which has no children; "only" hangs under b,
    // which "*" reaches below.
    EXPECT_EQ(rt::findPath(w.stage(), "twin.only"), nullptr);
    EXPECT_NE(rt::findPath(w.stage(), "*.only"), nullptr);
}

TEST(Path, SplitAndPathOf) {
    EXPECT_EQ(rt::splitPath("a.b.c"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(rt::splitPath("a"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(rt::splitPath(""), (std::vector<std::string>{""}));
    rtt::World w(kArt);
    auto room = w.place("Room");
    auto* m3 = rt::findPath(w.stage(), "@Room.lamp.m3");
    ASSERT_NE(m3, nullptr);
    EXPECT_EQ(rt::pathOf(w.stage(), *m3), "@Room.lamp.m3");  // an unnamed clip shows as its class
    room->name = "room";
    EXPECT_EQ(rt::pathOf(w.stage(), *m3), "room.lamp.m3");
    EXPECT_EQ(rt::pathOf(*room, *m3), "lamp.m3");
    // This holds because every segment here is the first match among its siblings.
    EXPECT_EQ(rt::findPath(w.stage(), rt::pathOf(w.stage(), *m3)), m3);  // round trip
    auto stray = w.box("stray", 0, 0, 1, 1);
    EXPECT_EQ(rt::pathOf(*room, *stray), "");  // not below it
    // The starting object gives an empty path too, so an empty result does not tell "the same
    // object" from "not below it".
    EXPECT_EQ(rt::pathOf(*room, *room), "");
}

}  // namespace
