// The runtime's sounds as the art names them on clip frames, heard in the recorded mix: a looped
// sound plays while its clip stays in the span and ends when it leaves it or is destroyed; `each`
// sounds at every goto onto the span's frames; the sound table's faults stop the library's loading.
#include "../runtime/runtime_fixture.h"
#include "platform/recorded_audio.h"

namespace {

const char* kArt = R"J({"clips":[
  {"class":"Room","frames":2,"children":[{"name":"lamp","class":"Lamp","frames":1}]},
  {"class":"Lamp","frames":4},
  {"class":"Dial","frames":6}
]})J";
const char* kSounds = R"J({"sounds":[
  {"class":"Lamp","frames":[2,3],"sound":"room_main","loop":true},
  {"class":"Dial","frames":[2,6],"sound":"dial","each":true}
]})J";

struct Heard {
    rt::ClipLibrary lib;
    platform::RecordedAudio audio;
    std::unique_ptr<rt::Runtime> rt;
    Heard() {
        lib.loadText(kArt, "art.json");
        lib.loadText(kSounds, "sounds.json");
        lib.validate();
        rt = std::make_unique<rt::Runtime>(lib);
        rt->sounds().setDevice(&audio, std::filesystem::path(ESCAPE_ASSET_DIR) / "sounds");
    }
    ~Heard() { rt.reset(); }
    // The mix's loudness over the next `ms` of play.
    double next(double ms) {
        const double from = audio.nowMs();
        rt->advance(ms);
        return audio.loudness(from, audio.nowMs());
    }
};

TEST(SoundMix, ALoopedSoundPlaysWhileItsClipStaysInTheSpanAndEndsWithIt) {
    Heard h;
    auto room = h.rt->classes().create("Room");
    h.rt->stage().addChild(room);
    room->stop();
    auto* lamp = rt::findPath(*room, "lamp")->asClip();
    lamp->stop();
    EXPECT_EQ(h.next(300), 0) << "frame 1 names no sound";
    lamp->gotoAndStop(2);
    EXPECT_GT(h.next(300), 0);
    lamp->gotoAndStop(3);
    EXPECT_GT(h.next(3000), 0) << "still in the span, and looped past the file's two seconds";
    EXPECT_EQ(h.rt->sounds().playing().size(), 1u) << "not started again within the span";
    lamp->gotoAndStop(4);
    EXPECT_EQ(h.next(300), 0) << "the clip left the span";
    lamp->gotoAndStop(2);
    EXPECT_GT(h.next(300), 0) << "entered anew, it starts anew";
    room->gotoAndStop(2);  // the lamp's frame span on the room ends: it is destroyed
    EXPECT_EQ(h.next(300), 0) << "the clip was destroyed";
    EXPECT_TRUE(h.rt->sounds().playing().empty());
}

TEST(SoundMix, EachSoundsAtEveryGotoOntoTheSpanButNotWhilePlayingOn) {
    Heard h;
    auto dial = h.rt->classes().create("Dial");
    h.rt->stage().addChild(dial);
    dial->stop();
    dial->gotoAndStop(2);
    dial->gotoAndStop(3);
    dial->gotoAndStop(1);
    EXPECT_EQ(h.rt->sounds().started(), 2u);
    EXPECT_GT(h.next(100), 0);
    dial->gotoAndPlay(2);
    h.rt->advance(300);  // plays on through 3 to 6 and round
    EXPECT_EQ(h.rt->sounds().started(), 3u) << "only the goto sounds";
}

// Stopping all stops the loop for good: staying in the span does not start it again.
TEST(SoundMix, StopAllStopsEverySoundAndNothingRestartsIt) {
    Heard h;
    auto lamp = h.rt->classes().create("Lamp");
    h.rt->stage().addChild(lamp);
    lamp->gotoAndStop(2);
    EXPECT_GT(h.next(200), 0);
    h.rt->sounds().stopAll();
    EXPECT_EQ(h.next(1000), 0);
    lamp->gotoAndStop(3);
    EXPECT_EQ(h.next(1000), 0);
}

TEST(SoundMix, AFaultInTheSoundTableNamesTheFileAndTheRow) {
    struct Case {
        const char* fault;
        const char* table;
        const char* message;
    };
    const Case cases[] = {
        {"unknown class", R"J({"sounds":[{"class":"Nope","frames":1,"sound":"dial"}]})J", "unknown class 'Nope'"},
        {"frames beyond the class", R"J({"sounds":[{"class":"Lamp","frames":[2,5],"sound":"dial"}]})J",
         "outside class 'Lamp''s 1..4"},
        {"a path for a name", R"J({"sounds":[{"class":"Lamp","frames":1,"sound":"../../etc/x"}]})J",
         "'sound' must be a name"},
        {"no frames", R"J({"sounds":[{"class":"Lamp","sound":"dial"}]})J", "has no 'frames'"},
        {"unknown key", R"J({"sounds":[{"class":"Lamp","frames":1,"sound":"dial","volume":3}]})J", "volume"},
        {"loop not a flag", R"J({"sounds":[{"class":"Lamp","frames":1,"sound":"dial","loop":"yes"}]})J",
         "'loop' must be true or false"},
    };
    for (const auto& c : cases) {
        rt::ClipLibrary lib;
        try {
            lib.loadText(kArt, "art.json");
            lib.loadText(c.table, "sounds.json");
            lib.validate();
            ADD_FAILURE() << c.fault << ": no ArtError";
        } catch (const rt::ArtError& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find("sounds.json: sound 1"), std::string::npos) << c.fault << ": " << msg;
            EXPECT_NE(msg.find(c.message), std::string::npos) << c.fault << ": " << msg;
        }
    }
}

}  // namespace
