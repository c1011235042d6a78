/*
 * Wires the buttons of three link clips as each clip's frame 1 script runs, and turns their
 * presses into addresses from settings that the device opens. The more-games clip keeps what a
 * press needs in the button's own fields: its number and its resting scale. Wiring therefore has
 * to come before any press, because downFun and press read those fields back.
 */
#include "services/store_links.h"

#include <string>

#include "services/settings.h"

namespace services {
namespace {

void asLink(rt::DisplayObject& o) {
    o.tabEnabled = false;
    o.buttonMode = true;
    o.mouseChildren = false;
}

// The scale and position a button had when its clip started.
void remember(rt::DisplayObject& b) {
    b.fields["scalevx"] = static_cast<double>(b.scaleX);
    b.fields["scalevy"] = static_cast<double>(b.scaleY);
    b.fields["vx"] = static_cast<double>(b.x);
    b.fields["vy"] = static_cast<double>(b.y);
}

}  // namespace

void StoreLinks::registerScripts() {
    rt_.classes().addScript("Symbol109copy_52", 1, [this](rt::Clip& link) {
        link.stop();
        asLink(link);
        link.on(rt::EventType::PointerDown, "policyfun", [this](const rt::Event&) { policyfun(); });
    });
    rt_.classes().addScript("DeveloperPageLink", 1, [this](rt::Clip& link) {
        link.stop();
        asLink(link);
        link.on(rt::EventType::PointerDown, "morefun", [this](const rt::Event&) { morefun(); });
    });
    rt_.classes().addScript("morebg_7copy_7", 1, [this](rt::Clip& clip) { moreGamesFrame1(clip); });
}

void StoreLinks::policyfun() { device_.openUrl(std::string(settings::kPrivacyPage)); }

void StoreLinks::morefun() { device_.openUrl(std::string(settings::kDeveloperPage)); }

void StoreLinks::moreGamesFrame1(rt::Clip& clip) {
    clip.stop();
    // The list of the other games is settings::kOtherGames: entry 0 empty, one per button 1 to 4.
    if (auto* rate = clip.child("rateBtn")) rating_.wireRateBtn(*rate);
    // The names b1 to b4 carry the same numbers as the entries of kOtherGames; a button the clip
    // lacks is skipped.
    for (int n = 1; n <= 4; ++n) {
        rt::DisplayObject* b = clip.child("b" + std::to_string(n));
        if (!b) continue;
        remember(*b);
        b->filters.clear();
        asLink(*b);
        b->fields["aa"] = n;
        b->on(rt::EventType::PointerDown, "downFun", [this, b](const rt::Event&) { downFun(*b); });
    }
    // These buttons get no number, so no store page opens from here; rateBtn keeps this press
    // animation besides what wireRateBtn set up.
    for (const char* name : {"yes", "rateBtn", "no"}) {
        rt::DisplayObject* b = clip.child(name);
        if (!b) continue;
        remember(*b);
        b->tabEnabled = false;
        b->buttonMode = true;
        // The conversion to std::string compares the text; two plain char pointers would compare
        // addresses.
        if (std::string(name) == "no")
            b->on(rt::EventType::PointerDown, "popn", [this, b](const rt::Event&) { popn(*b); });
        else
            b->on(rt::EventType::PointerDown, "popy", [this, b](const rt::Event&) { popy(*b); });
    }
}

// Springs back to the scale stored at wiring, not to the current one, so quick repeated presses
// can't shrink a button for good. With a stored scale of 1.0 it jumps to 0.7 and returns to 1.0 in
// 200 ms.
void StoreLinks::press(rt::DisplayObject& b) {
    float sx = static_cast<float>(rt::toNumber(b.fields["scalevx"], b.scaleX));
    float sy = static_cast<float>(rt::toNumber(b.fields["scalevy"], b.scaleY));
    b.scaleX = sx - kPressShrink;
    b.scaleY = sy - kPressShrink;
    rt_.tweens().tween(b.shared_from_this(), {{rt::Prop::ScaleX, sx}, {rt::Prop::ScaleY, sy}}, kPressMs, rt::Ease::BackOut);
}

void StoreLinks::downFun(rt::DisplayObject& b) {
    press(b);
    int n = b.intField("aa");
    // Keeps the index inside the five entries and also turns away 0, whose empty entry would leave
    // a package id of the prefix alone.
    if (n < 1 || n > 4) return;
    device_.openUrl(std::string(settings::kStoreAppPage) + std::string(settings::kPackagePrefix) +
                    std::string(settings::kOtherGames[n]));
}

}  // namespace services
