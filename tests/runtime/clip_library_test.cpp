// The clip library: what a good art file gives, and a clear rt::ArtError (file, clip, fault) for a broken one.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "runtime_fixture.h"

namespace {

TEST(ClipLibrary, ReadsEveryFieldOfAGoodFile) {
    rt::ClipLibrary lib;
    lib.loadText(R"J({"note":"fixture","clips":[
      {"class":"Box","frames":3,"size":[40,30],"labels":{"1":"closed","3":"open"},"buttonMode":true,
       "looks":[{"frames":[1,2],"fill":"#112233","caption":"box (closed)"},
                {"frames":3,"fill":"#44556680","outline":"#ffffff","caption":"box (open)","captionSize":10,
                 "picture":"study/box_open","keepCaption":true}],
       "children":[
         {"name":"lid","class":"Lid","frames":[1,2],"x":5,"y":6,"scaleX":2,"alpha":0.5,"mouseEnabled":false},
         {"name":"dot","shape":{"fill":"#ff0000","rect":[1,2,3,4]},"frames":3,"visible":false},
         {"name":"txt","text":"hello","width":80,"height":12,"size":9,"color":"#00ff00","align":"center"},
         {"class":"Lid","frames":[3,3]}]},
      {"class":"Lid","size":[10,2]}]})J",
                 "fixture.json");
    lib.validate();
    const rt::ClipDef* box = lib.find("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(lib.find("Nope"), nullptr);
    EXPECT_EQ(box->file, "fixture.json");
    EXPECT_EQ(box->frames, 3);
    EXPECT_FLOAT_EQ(box->width, 40);
    EXPECT_EQ(box->frameOf("open"), 3);
    EXPECT_EQ(box->buttonMode, std::optional<bool>(true));
    ASSERT_EQ(box->looks.size(), 2u);
    EXPECT_EQ(box->lookAt(2)->caption, "box (closed)");
    EXPECT_EQ(box->lookAt(3)->fill->a, 0x80);
    EXPECT_EQ(box->lookAt(3)->captionSize, 10);
    EXPECT_EQ(box->lookAt(3)->picture, "study/box_open");
    EXPECT_TRUE(box->lookAt(3)->keepCaption);
    EXPECT_EQ(box->lookAt(1)->picture, "");
    EXPECT_FALSE(box->lookAt(1)->keepCaption);
    ASSERT_EQ(box->children.size(), 4u);
    const auto& lid = box->children[0];
    EXPECT_EQ(lid.kind, rt::ChildDef::Kind::Clip);
    EXPECT_EQ(lid.from, 1);
    EXPECT_EQ(lid.to, 2);
    EXPECT_FLOAT_EQ(lid.scaleX, 2);
    EXPECT_EQ(lid.mouseEnabled, std::optional<bool>(false));
    const auto& dot = box->children[1];
    EXPECT_EQ(dot.kind, rt::ChildDef::Kind::Shape);
    EXPECT_EQ(dot.from, 3);
    EXPECT_FLOAT_EQ(dot.look.rect.h, 4);
    EXPECT_FALSE(dot.visible);
    const auto& txt = box->children[2];
    EXPECT_EQ(txt.kind, rt::ChildDef::Kind::Text);
    EXPECT_EQ(txt.from, 1);
    EXPECT_EQ(txt.to, 3);  // no span: the whole timeline
    EXPECT_EQ(txt.align, "center");
    EXPECT_EQ(txt.color.g, 255);
    EXPECT_TRUE(box->children[3].name.empty());

    rt::Runtime r(lib);
    auto clip = r.classes().create("Box");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->buttonMode);
    EXPECT_EQ(clip->look->caption, "box (closed)");
    EXPECT_FALSE(clip->child("lid")->mouseEnabled);
    EXPECT_FLOAT_EQ(clip->child("lid")->alpha, 0.5f);
    clip->gotoAndStop("open");
    EXPECT_EQ(clip->look->caption, "box (open)");
    EXPECT_EQ(clip->child("lid"), nullptr);
    EXPECT_NE(clip->child("dot"), nullptr);
    EXPECT_EQ(r.classes().create("Nope"), nullptr);
}

// Six digits mean an opaque colour and eight carry their own alpha. Hex digits may be of either
// case: "#FFa010" reads as 0xFF = 255, 0xA0 = 160 and 0x10 = 16. A missing '#', a wrong digit
// count or a non-hex digit is refused.
TEST(ClipLibrary, Colours) {
    struct Case {
        const char* text;
        bool ok;
        rt::Color c;
    } cases[] = {
        {"#000000", true, {0, 0, 0, 255}},      {"#FFa010", true, {255, 160, 16, 255}},
        {"#01020304", true, {1, 2, 3, 4}},      {"#12345", false, {}},
        {"123456", false, {}},                  {"#12345g", false, {}},
        {"#1234567", false, {}},                {"", false, {}},
        {"red", false, {}},                     {"#ff000", false, {}},
    };
    for (const auto& k : cases) {
        // The colour starts at 9s, a value that no expected colour contains, so a write by
        // parseColor shows up in the malformed cases.
        rt::Color c{9, 9, 9, 9};
        EXPECT_EQ(rt::parseColor(k.text, c), k.ok) << k.text;
        if (k.ok) {
            EXPECT_EQ(c.r, k.c.r) << k.text;
            EXPECT_EQ(c.g, k.c.g) << k.text;
            EXPECT_EQ(c.b, k.c.b) << k.text;
            EXPECT_EQ(c.a, k.c.a) << k.text;
        } else {
            EXPECT_EQ(c.r, 9) << k.text << ": untouched when malformed";
        }
    }
}

// One broken art text and what its error must say. The fault text only labels test failures; the
// message parts are looked for one by one, so their order and the words between them are free.
struct BrokenCase {
    const char* fault;
    std::string json;
    std::vector<std::string> message;  // parts the message must contain
};

// Classes L0 .. L{levels}, each holding `width` children of the next.
std::string nested(int levels, int width) {
    // For nested(2, 2), L0 holds two L1, each L1 holds two L2, and L2 is a leaf. Built as a tree
    // that is 1 + 2 + 4 = 7 objects from three short classes, which is how a small file can ask
    // for a huge tree.
    std::string clips;
    for (int k = 0; k < levels; ++k) {
        std::string kids;
        for (int i = 0; i < width; ++i)
            kids += std::string(i ? "," : "") + R"({"class":"L)" + std::to_string(k + 1) + "\"}";
        // The trailing comma is valid because the leaf class is always appended after the loop,
        // even when levels is 0.
        clips += R"({"class":"L)" + std::to_string(k) + R"(","children":[)" + kids + "]},";
    }
    return R"({"clips":[)" + clips + R"({"class":"L)" + std::to_string(levels) + "\"}]}";
}

TEST(ClipLibrary, BrokenArtNamesTheFileTheClipAndTheFault) {
    const BrokenCase cases[] = {
        {"bad JSON", R"J({"clips":[{"class":"A",}]})J", {"fixture.json", "not valid JSON"}},
        {"not an object", R"J([1,2])J", {"fixture.json", "'clips'"}},
        {"unknown file key", R"J({"clips":[],"clipz":[]})J", {"fixture.json", "unknown key 'clipz'"}},
        {"clip without class", R"J({"clips":[{"frames":2}]})J", {"fixture.json", "clip 1", "no 'class'"}},
        {"unknown clip key", R"J({"clips":[{"class":"A","framez":2}]})J",
         {"fixture.json", "clip 'A'", "unknown key 'framez'"}},
        {"unknown child key", R"J({"clips":[{"class":"A","children":[{"name":"k","shape":{},"colour":"#fff"}]}]})J",
         {"fixture.json", "clip 'A'", "child 'k'", "unknown key 'colour'"}},
        {"unknown look key", R"J({"clips":[{"class":"A","looks":[{"fil":"#ffffff"}]}]})J",
         {"fixture.json", "clip 'A'", "look 1", "unknown key 'fil'"}},
        {"zero frames", R"J({"clips":[{"class":"A","frames":0}]})J", {"fixture.json", "clip 'A'", "'frames'"}},
        {"child span past the end", R"J({"clips":[{"class":"A","frames":3,"children":[{"name":"k","shape":{},"frames":[2,5]}]}]})J",
         {"fixture.json", "clip 'A'", "child 'k'", "frames 2..5 outside 1..3"}},
        {"child span before frame 1", R"J({"clips":[{"class":"A","frames":3,"children":[{"name":"k","shape":{},"frames":[0,2]}]}]})J",
         {"fixture.json", "clip 'A'", "child 'k'", "outside 1..3"}},
        {"child span backwards", R"J({"clips":[{"class":"A","frames":3,"children":[{"name":"k","shape":{},"frames":[3,2]}]}]})J",
         {"fixture.json", "clip 'A'", "child 'k'", "outside 1..3"}},
        {"look span out of range", R"J({"clips":[{"class":"A","frames":2,"looks":[{"frames":3,"fill":"#000000"}]}]})J",
         {"fixture.json", "clip 'A'", "look 1", "outside 1..2"}},
        {"unknown child class", R"J({"clips":[{"class":"A","children":[{"name":"k","class":"Ghost"}]}]})J",
         {"fixture.json", "clip 'A'", "child 'k'", "unknown class 'Ghost'"}},
        {"bad fill colour", R"J({"clips":[{"class":"A","looks":[{"fill":"#12345z"}]}]})J",
         {"fixture.json", "clip 'A'", "'fill'", "colour"}},
        {"bad shape colour", R"J({"clips":[{"class":"A","children":[{"name":"k","shape":{"outline":"blue"}}]}]})J",
         {"fixture.json", "clip 'A'", "child 'k'", "'outline'", "colour"}},
        {"bad text colour", R"J({"clips":[{"class":"A","children":[{"name":"k","text":"x","color":"#ff"}]}]})J",
         {"fixture.json", "clip 'A'", "child 'k'", "'color'", "colour"}},
        {"duplicate class", R"J({"clips":[{"class":"A"},{"class":"A"}]})J",
         {"fixture.json", "clip 'A'", "already defined in fixture.json"}},
        {"label past the end", R"J({"clips":[{"class":"A","frames":3,"labels":{"5":"late"}}]})J",
         {"fixture.json", "clip 'A'", "label at frame '5' outside 1..3"}},
        {"label at frame 0", R"J({"clips":[{"class":"A","frames":3,"labels":{"0":"early"}}]})J",
         {"fixture.json", "clip 'A'", "label at frame '0'"}},
        {"label frame not a number", R"J({"clips":[{"class":"A","frames":3,"labels":{"two":"x"}}]})J",
         {"fixture.json", "clip 'A'", "label at frame 'two'"}},
        {"label used twice", R"J({"clips":[{"class":"A","frames":3,"labels":{"1":"x","2":"x"}}]})J",
         {"fixture.json", "clip 'A'", "label 'x' is used twice"}},
        {"class contains itself", R"J({"clips":[{"class":"A","children":[{"name":"me","class":"A"}]}]})J",
         {"fixture.json", "clip 'A'", "contains itself", "'A'"}},
        {"classes contain each other", R"J({"clips":[{"class":"A","children":[{"class":"B"}]},{"class":"B","children":[{"class":"C"}]},{"class":"C","children":[{"class":"A"}]}]})J",
         {"fixture.json", "contains itself"}},
        {"child of two kinds", R"J({"clips":[{"class":"A","children":[{"name":"k","text":"x","shape":{}}]}]})J",
         {"fixture.json", "clip 'A'", "child 'k'", "exactly one of"}},
        {"two children of one name on one frame", R"J({"clips":[{"class":"A","frames":2,"children":[{"name":"k","shape":{}},{"name":"k","text":"x","frames":2}]}]})J",
         {"fixture.json", "clip 'A'", "two children named 'k'"}},
        {"number that is not", R"J({"clips":[{"class":"A","children":[{"name":"k","shape":{},"x":"left"}]}]})J",
         {"fixture.json", "clip 'A'", "child 'k'", "'x' must be a number"}},
        {"bad size", R"J({"clips":[{"class":"A","size":[10]}]})J", {"fixture.json", "clip 'A'", "'size'"}},
        {"bad align", R"J({"clips":[{"class":"A","children":[{"name":"k","text":"x","align":"middle"}]}]})J",
         {"fixture.json", "clip 'A'", "child 'k'", "'align'"}},
        {"bad mask", R"J({"clips":[{"class":"A","mask":[0,0,10]}]})J", {"fixture.json", "clip 'A'", "'mask'"}},
        {"instance class for a child the class lacks", R"J({"clips":[{"class":"Box"},{"class":"A","children":[{"name":"k","class":"Box","with":{"lid":"Box"}}]}]})J",
         {"fixture.json", "clip 'A'", "child 'k'", "no clip child 'lid'"}},
        {"instance class unknown", R"J({"clips":[{"class":"In"},{"class":"Box","children":[{"name":"lid","class":"In"}]},{"class":"A","children":[{"name":"k","class":"Box","with":{"lid":"Ghost"}}]}]})J",
         {"fixture.json", "clip 'A'", "child 'k'", "unknown class 'Ghost'"}},
        {"instance class contains its holder", R"J({"clips":[{"class":"In"},{"class":"Box","children":[{"name":"lid","class":"In"}]},{"class":"A","children":[{"name":"k","class":"Box","with":{"lid":"A"}}]}]})J",
         {"fixture.json", "contains itself"}},
        // Numbers are checked before they are narrowed to a float or an int.
        {"number beyond any double", R"J({"clips":[{"class":"A","children":[{"name":"k","shape":{},"x":1e400}]}]})J",
         {"fixture.json", "clip 'A'", "line 1", "the number 1e400 is beyond the range of numbers"}},
        {"number beyond any double before the class", "{\"clips\":[{\"class\":\"A\"},\n{\"size\":[-1e999,1],\"class\":\"B\"}]}",
         {"fixture.json", "clip 2", "line 2", "-1e999"}},
        {"syntax error", R"J({"clips":[{"class":"A","frames":2 "labels":{}}]})J", {"fixture.json", "clip 'A'", "not valid JSON"}},
        {"number beyond any float", R"J({"clips":[{"class":"A","children":[{"name":"k","shape":{},"scaleX":1e39}]}]})J",
         {"fixture.json", "clip 'A'", "child 'k'", "'scaleX' must be a number from -1000000 to 1000000"}},
        {"caption size beyond any int", R"J({"clips":[{"class":"A","looks":[{"caption":"x","captionSize":1e10}]}]})J",
         {"fixture.json", "clip 'A'", "look 1", "'captionSize' must be a size from 1 to 512"}},
        {"text size beyond any int", R"J({"clips":[{"class":"A","children":[{"name":"k","text":"x","size":1e10}]}]})J",
         {"fixture.json", "clip 'A'", "child 'k'", "'size' must be a size from 1 to 512"}},
        {"text size below 1", R"J({"clips":[{"class":"A","children":[{"name":"k","text":"x","size":-3}]}]})J",
         {"fixture.json", "clip 'A'", "child 'k'", "'size' must be a size"}},
        {"frame count beyond any int", R"J({"clips":[{"class":"A","frames":4294967297}]})J",
         {"fixture.json", "clip 'A'", "'frames' must be a whole number from 1 to 100000"}},
        {"child span beyond any int", R"J({"clips":[{"class":"A","frames":3,"children":[{"name":"k","shape":{},"frames":[1,4294967298]}]}]})J",
         {"fixture.json", "clip 'A'", "child 'k'", "outside 1..3"}},
        {"rect beyond any float", R"J({"clips":[{"class":"A","looks":[{"rect":[0,0,1e300,5]}]}]})J",
         {"fixture.json", "clip 'A'", "look 1", "'rect' must hold numbers"}},
        {"mask beyond any float", R"J({"clips":[{"class":"A","mask":[0,-1e39,5,5]}]})J", {"fixture.json", "clip 'A'", "'mask' must hold numbers"}},
        // A picture's key names a file under the pictures' folder and nowhere else.
        {"picture key with capitals", R"J({"clips":[{"class":"A","looks":[{"picture":"Study/Desk"}]}]})J",
         {"fixture.json", "clip 'A'", "look 1", "'picture' must be a key"}},
        {"picture key climbing out", R"J({"clips":[{"class":"A","looks":[{"picture":"../secret"}]}]})J",
         {"fixture.json", "clip 'A'", "'picture' must be a key"}},
        {"picture key from the root", R"J({"clips":[{"class":"A","children":[{"name":"k","shape":{"picture":"/etc/x"}}]}]})J",
         {"fixture.json", "clip 'A'", "child 'k'", "'picture' must be a key"}},
        {"picture key with an empty name", R"J({"clips":[{"class":"A","looks":[{"picture":"study//desk"}]}]})J",
         {"fixture.json", "'picture' must be a key"}},
        {"picture key empty", R"J({"clips":[{"class":"A","looks":[{"picture":""}]}]})J", {"fixture.json", "'picture' must be a key"}},
        {"picture key not a string", R"J({"clips":[{"class":"A","looks":[{"picture":3}]}]})J",
         {"fixture.json", "'picture' must be a string"}},
        {"keepCaption not a flag", R"J({"clips":[{"class":"A","looks":[{"keepCaption":"yes"}]}]})J",
         {"fixture.json", "clip 'A'", "'keepCaption' must be true or false"}},
        {"size beyond any float", R"J({"clips":[{"class":"A","size":[1e39,5]}]})J", {"fixture.json", "clip 'A'", "'size'"}},
        // A small file must not build a tree that exhausts the device.
        {"seven levels of ten children", nested(7, 10), {"fixture.json", "clip 'L0'", "more than 100000 objects"}},
        {"nested 40 deep", nested(40, 1), {"fixture.json", "clip 'L0'", "nests more than 32 levels deep"}},
    };
    for (const auto& k : cases) {
        rt::ClipLibrary lib;
        try {
            lib.loadText(k.json, "fixture.json");
            lib.validate();
            ADD_FAILURE() << k.fault << ": no ArtError";
        } catch (const rt::ArtError& e) {
            std::string msg = e.what();
            for (const auto& part : k.message)
                EXPECT_NE(msg.find(part), std::string::npos) << k.fault << ": \"" << msg << "\" lacks \"" << part << "\"";
        } catch (const std::exception& e) {
            ADD_FAILURE() << k.fault << ": threw something else: " << e.what();
        }
    }
}

// The bounds of a tree admit what they say: 32 levels, and 100000 objects counted as built.
TEST(ClipLibrary, TreeBoundsAdmitTheirLimits) {
    // Here levels counts the steps below L0, so a tree has levels + 1 layers: 31 gives the 32 that
    // are allowed and 32 gives one too many.
    struct Case {
        int levels, width;
        bool admitted;
    };
    // Width 17 over four steps makes 1 + 17 + 289 + 4913 + 83521 = 88741 objects, under the limit
    // of 100000. Width 18 makes 111151, which is over it, so these two widths lie on either side
    // of the bound.
    for (const Case& k : {Case{31, 1, true}, Case{32, 1, false}, Case{4, 17, true}, Case{4, 18, false}}) {
        SCOPED_TRACE(std::to_string(k.levels) + " levels of " + std::to_string(k.width));
        if (!k.admitted) {
            rt::ClipLibrary lib;
            // Loading stands outside EXPECT_THROW on purpose: an oversized tree must load as text
            // and be refused by validate(), before a clip is built from it.
            lib.loadText(nested(k.levels, k.width), "fixture.json");
            EXPECT_THROW(lib.validate(), rt::ArtError);
            continue;
        }
        // An admitted tree is really built and placed, so the test also shows that the arithmetic
        // behind the bound agrees with what the runtime makes.
        rtt::World w(nested(k.levels, k.width));
        auto top = w.place("L0");
        // A std::function rather than auto, because the lambda calls itself and needs a name with
        // a known type to capture.
        std::function<uint64_t(const rt::DisplayObject&)> count = [&](const rt::DisplayObject& o) {
            uint64_t n = 1;
            for (const auto& c : o.children()) n += count(*c);
            return n;
        };
        uint64_t expected = 0;
        // Adds width^0 up to width^levels. The power is added before it is multiplied, and the
        // last, unused product is at most 17^5 = 1419857, which fits an int.
        for (int l = 0, n = 1; l <= k.levels; ++l, n *= k.width) expected += n;
        EXPECT_EQ(count(*top), expected);
    }
}

TEST(ClipLibrary, DuplicateClassAcrossFilesNamesBoth) {
    rt::ClipLibrary lib;
    lib.loadText(R"J({"clips":[{"class":"A"}]})J", "first.json");
    try {
        // B is new and goes in without complaint; the clash comes from A. It is found by loadText
        // itself, with no validate() call, and the message gives the file being read as the place
        // and the earlier file as the first definition.
        lib.loadText(R"J({"clips":[{"class":"B"},{"class":"A"}]})J", "second.json");
        FAIL() << "no ArtError";
    } catch (const rt::ArtError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("second.json"), std::string::npos) << msg;
        EXPECT_NE(msg.find("clip 'A'"), std::string::npos) << msg;
        EXPECT_NE(msg.find("already defined in first.json"), std::string::npos) << msg;
    }
}

TEST(ClipLibrary, ChildClassMayComeFromAnotherFile) {
    rt::ClipLibrary lib;
    lib.loadText(R"J({"clips":[{"class":"Room","children":[{"name":"door","class":"Door"}]}]})J", "room.json");
    // The Room was loaded while Door was still unknown, and that was no fault. References between
    // files are settled in validate(), so the order of the loadText calls does not matter.
    lib.loadText(R"J({"clips":[{"class":"Door","size":[5,5]}]})J", "door.json");
    EXPECT_NO_THROW(lib.validate());
}

// Five containers of one class, each holding its own room: the instance names the child's class.
TEST(ClipLibrary, InstanceClassReplacesANamedChild) {
    // "with" maps a child's name inside the class to the class to use in its place. Holders a and
    // b share one definition, so finding Room1 in a after b asked for Room2 shows that the
    // replacement stays with the instance.
    rtt::World w(R"J({"clips":[
        {"class":"Room1","size":[10,10]}, {"class":"Room2","size":[20,20]},
        {"class":"Holder","children":[{"name":"room","class":"Room1"},{"name":"back","shape":{}}]},
        {"class":"Top","children":[{"name":"a","class":"Holder"},{"name":"b","class":"Holder","with":{"room":"Room2"}}]}]})J");
    auto top = w.place("Top");
    // Walks from the named holder to its "room" child and gives the class that was really built
    // there.
    auto cls = [&](const char* holder) { return top->child(holder)->child("room")->asClip()->className(); };
    EXPECT_EQ(cls("a"), "Room1");
    EXPECT_EQ(cls("b"), "Room2");
}

TEST(ClipLibrary, MissingFolderIsAnArtError) {
    rt::ClipLibrary lib;
    // EXPECT_THROW demands this very type, so a std::filesystem error escaping from the library
    // would fail the test.
    EXPECT_THROW(lib.loadDirectory("/nonexistent/art/folder"), rt::ArtError);
}

}  // namespace

// ---- read in two steps: the first frame's files, then the rest ----

namespace twosteps {

// A folder of art files, removed at the end.
struct Folder {
    std::filesystem::path dir;
    // The process id keeps test programs running side by side apart, and the object's address
    // keeps apart two Folders alive in the same process.
    explicit Folder(const std::vector<std::pair<std::string, std::string>>& files)
        : dir(std::filesystem::temp_directory_path() / ("escape-art-" + std::to_string(::getpid()) + "-" +
                                                         std::to_string(reinterpret_cast<uintptr_t>(this)))) {
        std::filesystem::create_directories(dir);
        // The stream is a temporary, so it is flushed and closed at the end of the statement and
        // the library reads complete files. The folder has to exist first, since an ofstream does
        // not create one.
        for (const auto& [name, text] : files) std::ofstream(dir / name) << text;
    }
    // The recursive removal also takes what a test adds later, such as a subfolder posing as an
    // art file.
    ~Folder() { std::filesystem::remove_all(dir); }
};

// What loadDirectory throws for the folder, or "" when it reads.
std::string inOneStep(const std::filesystem::path& dir) {
    try {
        rt::ClipLibrary lib;
        // There is no validate() call here: loadDirectory also reports faults between files, such
        // as a child class that no file defines, and a case below relies on that.
        lib.loadDirectory(dir);
        return "";
    } catch (const rt::ArtError& e) {
        return e.what();
    }
}

}  // namespace twosteps

TEST(ClipLibrary, TwoStepsReadTheLibraryOneStepReads) {
    const std::filesystem::path art = std::filesystem::path(ESCAPE_TEST_DIR) / ".." / "assets" / "art";
    // The same real art is read in both ways, so the expected content comes from the one-step
    // library and need not be kept up to date here.
    rt::ClipLibrary whole, steps;
    whole.loadDirectory(art);
    steps.startLoading(art, {"start.json", "screens.json"});
    // The first files' classes are there before the rest is read.
    EXPECT_TRUE(steps.loading());
    // Looking up a class from the first files must not trigger the rest of the reading, which the
    // next check confirms.
    ASSERT_NE(steps.find("Ads"), nullptr);
    EXPECT_TRUE(steps.loading());
    // A class of the rest reads the rest.
    ASSERT_NE(steps.find("InventoryBar"), nullptr);
    EXPECT_FALSE(steps.loading());
    // Equal sizes, together with the loop finding each name of the whole library in the other,
    // show that the two hold the same classes with no extras.
    ASSERT_EQ(steps.all().size(), whole.all().size());
    for (const auto& [name, def] : whole.all()) {
        const rt::ClipDef* d = steps.find(name);
        ASSERT_NE(d, nullptr) << name;
        EXPECT_EQ(d->file, def.file);
        EXPECT_EQ(d->children.size(), def.children.size()) << name;
    }
}

// A fault gives the message the one-step read gives, whichever step finds it; a fault in the first
// files is found before any of their classes can be used.
TEST(ClipLibrary, TwoStepsReportTheFaultOneStepReports) {
    // Root is sound by itself but names Later, which another file defines. An unknown child class
    // in a first file can therefore not be called a fault until the rest has been read.
    const std::string good = R"J({"clips":[{"class":"Root","frames":2,"children":[{"name":"later","class":"Later","frames":2}]}]})J";
    const std::string later = R"J({"clips":[{"class":"Later"}]})J";
    struct Case {
        const char* fault;
        std::vector<std::pair<std::string, std::string>> files;  // first.json is read first
        bool atStart;                                             // startLoading itself throws
    };
    // In the case of the class given twice, a.json comes before first.json by name but is read
    // after it in two steps, and still the message must match. In the self-containing case Loop
    // holds Root on frame 3 alone: a cycle counts whatever frames it runs through. It lies wholly
    // in first.json, so startLoading can find it, while the one through Later has to wait.
    const Case cases[] = {
        {"a broken file among the rest", {{"first.json", good}, {"rest.json", later}, {"arest.json", "{\"clips\": [}"}}, false},
        {"a class given twice, first in a later-read file",
         {{"first.json", good}, {"rest.json", later}, {"a.json", R"J({"clips":[{"class":"Root"}]})J"}}, false},
        {"a child of a first class that no file has", {{"first.json", good}}, false},
        {"a first class that contains itself",
         {{"first.json", R"J({"clips":[{"class":"Root","children":[{"class":"Loop"}]},{"class":"Loop","frames":3,"children":[{"class":"Root","frames":3}]}]})J"},
          {"rest.json", later}},
         true},
        {"a first class that nests through a class of the rest into itself",
         {{"first.json", R"J({"clips":[{"class":"Root","children":[{"class":"Later"}]}]})J"},
          {"rest.json", R"J({"clips":[{"class":"Later","children":[{"class":"Root"}]}]})J"}},
         false},
        {"a broken first file", {{"first.json", "{"}, {"rest.json", later}}, true},
    };
    for (const Case& k : cases) {
        twosteps::Folder f(k.files);
        // The expected text is produced from the same folder, so the paths in both messages agree
        // and can be compared in full.
        const std::string expected = twosteps::inOneStep(f.dir);
        // Without this guard, a folder that reads without fault would compare "" with "" and pass
        // while testing nothing.
        ASSERT_FALSE(expected.empty()) << k.fault;
        rt::ClipLibrary lib;
        std::string got;
        bool atStart = false;
        try {
            // The inner try only notes that startLoading was the thrower and then rethrows the
            // same exception; the outer one collects the message from whichever step failed.
            try {
                lib.startLoading(f.dir, {"first.json"});
            } catch (const rt::ArtError&) {
                atStart = true;
                throw;
            }
            // Reached only if the first step succeeded. It forces the remaining files to be read
            // without looking up a class.
            lib.finishLoading();
        } catch (const rt::ArtError& e) {
            got = e.what();
        }
        EXPECT_EQ(got, expected) << k.fault;
        EXPECT_EQ(atStart, k.atStart) << k.fault;
    }
}

// Scripts for classes of the rest are registered once the rest is read, before its first clip is
// made, so they run on it from its first frame; reaching a class made before then is a fault.
TEST(ClipLibrary, ScriptsRegisteredForTheRestRunFromItsFirstClip) {
    twosteps::Folder f({{"first.json", R"J({"clips":[{"class":"Root"}]})J"},
                        {"rest.json", R"J({"clips":[{"class":"Later","frames":2}]})J"}});
    std::vector<std::string> ran;
    {
        rt::ClipLibrary lib;
        lib.startLoading(f.dir, {"first.json"});
        rt::Runtime run(lib);
        run.classes().addScriptsLater([&] {
            ran.push_back("registered");
            run.classes().addScript("Later", 1, [&](rt::Clip&) { ran.push_back("Later 1"); });
        });
        auto root = run.classes().create("Root");
        run.stage().addChild(root);
        EXPECT_TRUE(ran.empty()) << "registered while the rest is unread";
        auto later = run.classes().create("Later");
        ASSERT_NE(later, nullptr);
        run.stage().addChild(later);
        EXPECT_EQ(ran, (std::vector<std::string>{"registered", "Later 1"}));
        // Once read, a registrar runs at once.
        run.classes().addScriptsLater([&] { ran.push_back("at once"); });
        EXPECT_EQ(ran.back(), "at once");
    }
    {
        rt::ClipLibrary lib;
        lib.startLoading(f.dir, {"first.json"});
        rt::Runtime run(lib);
        run.classes().addScriptsLater([&] { run.classes().addScript("Root", 1, [](rt::Clip&) {}); });
        auto root = run.classes().create("Root");
        EXPECT_THROW(run.classes().create("Later"), std::logic_error);
    }
}

// An art file that cannot be read (here a folder with a file's name) is named, in either step; a
// first file that is not there is only not read first.
TEST(ClipLibrary, AFileThatCannotBeReadIsNamed) {
    twosteps::Folder f({{"first.json", R"J({"clips":[{"class":"Root"}]})J"}, {"b.json", R"J({"clips":[]})J"}});
    std::filesystem::create_directory(f.dir / "later.json");
    // With first.json in the list the folder is met while reading the rest; with later.json it is
    // met in startLoading. Both must give the same words.
    for (const std::vector<std::string>& first : {std::vector<std::string>{"first.json"},
                                                  std::vector<std::string>{"later.json"}}) {
        rt::ClipLibrary lib;
        try {
            lib.startLoading(f.dir, first);
            lib.finishLoading();
            ADD_FAILURE() << "read a folder as art";
        } catch (const rt::ArtError& e) {
            EXPECT_EQ(std::string(e.what()), (f.dir / "later.json").string() + ": cannot be read");
        }
    }
    // A fault in a file before it is reported first, as file by file.
    std::ofstream(f.dir / "a.json") << "{\"clips\": [}";
    // rfind with position 0 can match only at the start of the text, so this checks that the
    // message begins with the path of a.json and its line.
    EXPECT_EQ(twosteps::inOneStep(f.dir).rfind((f.dir / "a.json").string() + ": line 1", 0), 0u) << twosteps::inOneStep(f.dir);
    // Both bad entries go, so that what follows reads a folder with nothing but good files.
    std::filesystem::remove(f.dir / "a.json");
    std::filesystem::remove(f.dir / "later.json");
    rt::ClipLibrary lib;
    // The missing name is passed over without an error, and the next name in the list is still
    // read in the first step.
    lib.startLoading(f.dir, {"missing.json", "first.json"});
    EXPECT_NE(lib.find("Root"), nullptr);
}
