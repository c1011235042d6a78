// Seeded random play: taps on whatever can be pressed, drags of held items onto drop zones, waits,
// trips to the background and relaunches (some in the middle of a drag). A relaunch gives back exactly
// what was saved. The game's invariants hold after every step: the score is
// 7 points per counted second, no item is held twice or out of range, no progress flag goes back to
// false, and an open close-up is the one TopCount names.
#include <map>
#include <random>
#include <set>

#include "game_fixture.h"
#include "inventory/panel.h"
#include "runtime/path.h"

namespace {

struct RandomPlay : GameTest {
    std::mt19937 rng;
    std::set<std::string> progress;  // flags seen true

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    void collect(rt::DisplayObject& o, std::vector<rt::DisplayObject*>& pressable, std::vector<rt::DisplayObject*>& zones) {
        if (!o.visible) return;
        if (o.buttonMode) pressable.push_back(&o);
        if (o.name == "hit" || o.name == "ss") zones.push_back(&o);
        for (const auto& c : o.children()) collect(*c, pressable, zones);
    }

    void checkInvariants(int step) {
        SCOPED_TRACE("step " + std::to_string(step));
        Ads& s = shell();
        ASSERT_EQ(s.clock().score, 7 * s.clock().timerunss);
        std::set<int> held;
        for (int id : s.bar().array) {
            ASSERT_GE(id, 1);
            ASSERT_LE(id, 67);
            ASSERT_TRUE(held.insert(id).second) << "item " << id << " held twice";
        }
        for (const auto& m : state::MyVar::members()) {
            if (m.kind != state::MyVar::Kind::Bool || m.group == state::MyVar::Group::Ui || m.group == state::MyVar::Group::Position) continue;
            bool on = std::get<bool>(state::MyVar::get(m));
            if (on) progress.insert(m.name);
            else ASSERT_FALSE(progress.count(m.name)) << m.name << " went back to false";
        }
        if (state::MyVar::TopCount > 0 && s.root().currentFrame() >= 4 && s.root().currentFrame() <= 8) {
            const char* boxes[] = {"dor1", "dor2", "dor3", "dor4", "dor5"};
            rt::DisplayObject* box = s.ctl(boxes[s.root().currentFrame() - 4]);
            rt::DisplayObject* spot = box ? rt::findPath(*box, "dor.m" + std::to_string(state::MyVar::TopCount)) : nullptr;
            if (spot && spot->asClip()) { ASSERT_EQ(spot->asClip()->currentFrame() >= 2, true) << "TopCount " << state::MyVar::TopCount; }
        }
    }

    void backgroundFor(int ms) {
        game->runtime().deactivate();
        game->runtime().advance(ms);
        game->runtime().activate();
    }

    // What a save must give back: the registry's saved members, the held list and the clock.
    struct Saved {
        std::map<std::string, rt::Value> members;
        std::vector<int> held;
        int timerunss, score;
    };
    Saved snapshot() {
        Saved s{{}, shell().bar().array, shell().clock().timerunss, shell().clock().score};
        for (const auto& m : state::MyVar::members())
            if (m.saved()) s.members[m.name] = state::MyVar::get(m);
        // A close-up that is still opening is not open yet; a drag under way is saved as gone back.
        if (state::MyVar::TopCount == 0) s.members["HitClip"] = false;
        if (game->runtime().stage().has(rt::EventType::PointerUp, "hitfunscheck") && shell().drag().ans == 9)
            s.members["RoundCount"] = state::MyVar::RoundCount + 1;
        return s;
    }

    // Away and back through a fresh start: a game in play must come back exactly as it was saved,
    // with a set icon due for pieces already placed given on the way.
    void relaunchAndContinue() {
        bool inPlay = shell().play().once;
        Saved before = snapshot();
        for (const auto& set : inventory::itemSets()) {
            bool placed = false;
            for (int n = 1; n <= set.pieces; ++n) placed = placed || state::MyVar::isSet(set.piece + std::to_string(n) + "_hit");
            if (placed && !state::MyVar::isSet(set.given)) {
                before.members[set.given] = true;
                before.held.insert(before.held.begin(), set.icon);
            }
        }
        game->runtime().deactivate();
        game->relaunch();
        play(kPastSplash);
        if (shell().clip("loadbtn") && shell().clip("loadbtn")->currentFrame() == 2) {
            play("tap loadbtn\n");
            if (!inPlay) return;
            Saved after = snapshot();
            EXPECT_EQ(after.held, before.held);
            EXPECT_EQ(after.timerunss, before.timerunss);
            EXPECT_EQ(after.score, before.score);
            for (const auto& [name, value] : before.members)
                EXPECT_EQ(after.members[name], value) << name << " changed across the relaunch";
        } else {
            EXPECT_FALSE(inPlay) << "a game in play is offered to continue";
            play("tap play_btn\ntap next_btns\n");
            progress.clear();
        }
    }

    void run(unsigned seed, int steps) {
        rng.seed(seed);
        auto rt = [this]() -> rt::Runtime& { return game->runtime(); };
        for (int step = 0; step < steps; ++step) {
            std::vector<rt::DisplayObject*> pressable, zones;
            collect(rt().stage(), pressable, zones);
            int roll = pick(100);
            if (roll < 45 && !pressable.empty()) {
                rt::Point p = pressable[pick(static_cast<int>(pressable.size()))]->stageBounds().centre();
                rt().pointerDown(p);
                rt().pointerUp(p);
            } else if (roll < 65 && !shell().bar().array.empty()) {
                rt::DisplayObject* icon = shell().bar().icon(shell().bar().array[pick(static_cast<int>(shell().bar().array.size()))]);
                rt::Point from = icon->stageBounds().centre();
                rt::Point to = zones.empty() || pick(4) == 0 ? rt::Point{float(pick(800)), float(pick(480))}
                                                             : zones[pick(static_cast<int>(zones.size()))]->stageBounds().centre();
                rt().pointerDown(from);
                rt().pointerMove(to);
                // Now and then the drag is still under way when the game goes away.
                int away = pick(10);
                if (away == 0) relaunchAndContinue();
                else if (away == 1) backgroundFor(pick(3000));
                if (away != 0) rt().pointerUp(to);
            } else if (roll < 93) {
                rt().advance(10 + pick(1500));
            } else if (roll < 98) {
                backgroundFor(pick(3000));
            } else {
                relaunchAndContinue();
            }
            checkInvariants(step);
            if (HasFatalFailure()) return;
        }
    }
};

TEST_F(RandomPlay, InvariantsHoldUnderRandomInput) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::filesystem::remove_all(saveDir);
        // Each seed starts in another room, with the door of the first room open so the arrows lead on.
        writeRecord({{"lastFrame", int(4 + seed % 5)}, {"key3_hit", true}, {"timeCnt", 400.0}});
        launch();
        progress.clear();
        play(std::string(kPastSplash) + "tap loadbtn\n");
        run(seed, 2000);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
