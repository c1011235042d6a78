#include "puzzles/page_puzzles.h"

#include <memory>
#include <string>

#include "state/my_var.h"

namespace puzzles {
namespace {
constexpr const char* kRemotePage = "okhy12wSymbol40_168";
constexpr const char* kCluePage = "okhy12wSymbol42_183";
constexpr const char* kMobilePage = "okhy12wSymbol48_205";
constexpr const char* kMobileScreen = "Symbol4copy4_213";  // plays by itself and shows a code
constexpr int kMobileReady = 102;                        // "a5": waiting for the final button
constexpr int kMobileFinal = 103;                        // "a6": the final animation
constexpr int kMobileEnd = 105;

void armButton(rt::DisplayObject& b) {
    b.tabEnabled = false;
    b.buttonMode = true;
}
}  // namespace

const std::vector<closeups::ChainedClip>& chainedPages() {
    using B = closeups::By;
    // steps {wait, flag, by, lock, release, end, press child, second flag, marks}
    static const std::vector<closeups::ChainedClip> table = {
        {kRemotePage,
         {{1, "click22", B::Press, 0, 0, 2, "cc"},           // the cover
          {2, "click23", B::Press, 3, 15, 16, "cc1"},        // the compartment
          {16, "battery1_hit", B::Rule, 17, 29, 30},         // "a3": the first battery
          {30, "battery2_hit", B::Rule, 31, 44, 45},         // "a5": the second battery
          {45, "click24", B::Press, 46, 69, 70, "cc3"}},     // "a7": the button
         {"remote1", "remote1_taken", 54, 20}},              // "a9": the working remote
        {"okhy12wSymbol43_186",
         {{1, "magnet_hit", B::Rule, 0, 0, 2, "cc", "rope_hit", {{"magnet", "magnet_hit"}, {"rope", "rope_hit"}}}},
         {"magi", "magi_taken", 56, 33}},
        {kMobilePage,
         {{1, "click27", B::Press, 3, 34, 35, "cc1"},                                                   // the back
          {35, "power_hit", B::Rule, 36, 85, 86, "cc", "bluck_hit", {{"power", "power_hit"}, {"bluck", "bluck_hit"}}},  // "a3"
          {86, "click37", B::Press, 0, 0, 87, "mc1"},                                                   // "b1": the switch
          {87, "click38", B::Rule, 88, 101, kMobileReady}},                                             // "g1": the sheet
         {nullptr, nullptr, 0}},
        // The clue page's cover; frame 2 then waits for the lens.
        {kCluePage, {{1, "click25", B::Press, 0, 0, 2}}, {nullptr, nullptr, 0}},
    };
    return table;
}

const std::vector<ClueClip>& clueClips() {
    // class, flag, lock, release, stop
    static const std::vector<ClueClip> table = {
        {"okhy12wSymbol41copy_181", "hint1", 2, 6, 7},
        {"okhy12wSymbol41copy3_179", "hint2", 2, 6, 7},
        {"okhy12wSymbol41copy4_177", "hint3", 2, 7, 8},
    };
    return table;
}

void PagePuzzles::registerScripts() {
    for (const auto& page : chainedPages()) closeups_.registerChained(page);
    registerCluePage();
    registerMobileEnd();
    registerClueClips();
}

// The lens over the uncovered clue: the animation sets click29, hands the lens back and shows the
// page uncovered again, ready for the lens once more.
void PagePuzzles::registerCluePage() {
    rt_.addScript(kCluePage, 3, [this](rt::Clip&) {
        nav_.DisabledFunc();
        state::MyVar::click29 = true;
    });
    rt_.addScript(kCluePage, 29, [this](rt::Clip&) { drag_.allhidefun(); });
    rt_.addScript(kCluePage, 30, [](rt::Clip& c) { c.gotoAndStop(1); });
}

// The mobile phone's final button stays available on every showing; once pressed, the phone's
// screen shows and plays by itself.
void PagePuzzles::registerMobileEnd() {
    auto showScreen = [this](rt::Clip& page) {
        if (!state::MyVar::click28 || page.child("screen")) return;
        auto screen = rt_.create(kMobileScreen);
        if (!screen) return;
        screen->name = "screen";
        // Right of the page's caption, clear of the final button.
        screen->x = 296;
        screen->y = 70;
        page.addChild(screen);
    };
    rt_.addScript(kMobilePage, kMobileReady, [showScreen](rt::Clip& page) {
        page.stop();
        showScreen(page);
        rt::DisplayObject* mm = page.child("mm");
        if (!mm) return;
        armButton(*mm);
        std::weak_ptr<rt::DisplayObject> weak = page.shared_from_this();
        mm->on(rt::EventType::Click, "mmFun", [weak](const rt::Event&) {
            auto p = weak.lock();
            rt::Clip* c = p ? p->asClip() : nullptr;
            if (!c || !c->alive()) return;
            state::MyVar::click28 = true;
            c->gotoAndPlay(kMobileFinal);
        });
    });
    rt_.addScript(kMobilePage, kMobileFinal, [this, showScreen](rt::Clip& page) {
        nav_.DisabledFunc();
        showScreen(page);
    });
    rt_.addScript(kMobilePage, kMobileEnd, [this](rt::Clip& page) {
        page.stop();
        nav_.EnabledFunc();
    });
}

void PagePuzzles::registerClueClips() {
    for (const auto& clue : clueClips()) {
        const ClueClip* d = &clue;
        // Every showing starts covered, whatever the flag says.
        rt_.addScript(d->cls, 1, [d](rt::Clip& c) {
            c.stop();
            rt::DisplayObject* cc = c.child("cc");
            if (!cc) return;
            armButton(*cc);
            std::weak_ptr<rt::DisplayObject> weak = c.shared_from_this();
            cc->on(rt::EventType::Click, "ccFun", [d, weak](const rt::Event& e) {
                auto p = weak.lock();
                rt::Clip* clip = p ? p->asClip() : nullptr;
                if (!clip || !clip->alive()) return;
                if (bool* f = state::MyVar::flag(d->flag)) *f = true;
                if (e.currentTarget) e.currentTarget->off(rt::EventType::Click, "ccFun");
                clip->gotoAndPlay(2);
            });
        });
        rt_.addScript(d->cls, d->lock, [this](rt::Clip&) { nav_.DisabledFunc(); });
        rt_.addScript(d->cls, d->release, [this](rt::Clip&) { nav_.EnabledFunc(); });
        rt_.addScript(d->cls, d->stopAt, [](rt::Clip& c) { c.stop(); });
    }
}

}  // namespace puzzles
