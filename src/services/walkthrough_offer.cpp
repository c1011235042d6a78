/*
 * Runs the walkthrough dialog through flags in state::MyVar that other code reads too: while
 * Hint_clicked is set, GameClock counts no time. A yes either shows a video, with the page
 * following in videoClosed, or opens the page directly. Each path that closes the dialog after an
 * answer also clears Hint_clicked, so play can go on.
 */
#include "services/walkthrough_offer.h"

#include <string>

#include "services/settings.h"
#include "state/my_var.h"

namespace services {

WalkthroughOffer::WalkthroughOffer(state::MainTimeline& timeline, VideoAds& video, Device& device)
    : tl_(timeline), video_(video), device_(device) {
    // onClosed holds a single callback, so assigning it elsewhere would cut the offer off from the
    // video's end.
    video_.onClosed = [this] { videoClosed(); };
}

void WalkthroughOffer::registerScripts() {
    tl_.runtime().addScript("Symbol2copy25_368", 1, [this](rt::Clip& offer) {
        offer.stop();
        // Both buttons share one handler that differs only in the flag it raises; playVideo then
        // reads and clears that flag.
        auto wire = [this](rt::DisplayObject* btn, bool* flag) {
            if (!btn) return;
            btn->tabEnabled = false;
            btn->buttonMode = true;
            btn->on(rt::EventType::Click, "playVideo", [this, flag](const rt::Event&) {
                *flag = true;
                playVideo();
            });
        };
        wire(offer.child("vid_Btn"), &state::MyVar::yes_Clicked);
        wire(offer.child("vidNo_Btn"), &state::MyVar::no_Clicked);
    });
}

void WalkthroughOffer::wireWalkButton() {
    hide();
    if (auto* walk = tl_.ctl("walk_btn")) {
        walk->buttonMode = true;
        walk->tabEnabled = false;
        walk->on(rt::EventType::Click, "walk_fun", [this](const rt::Event&) { walk_fun(); });
    }
}

void WalkthroughOffer::walk_fun() {
    if (auto* offer = tl_.ctl("watch_vid")) offer->visible = true;
    state::MyVar::Hint_clicked = true;
    device_.stopAllSounds();
}

void WalkthroughOffer::hide() {
    if (auto* offer = tl_.ctl("watch_vid")) offer->visible = false;
}

void WalkthroughOffer::openPage() { device_.openUrl(std::string(settings::kWalkthroughPage)); }

void WalkthroughOffer::playVideo() {
    if (state::MyVar::yes_Clicked) {
        state::MyVar::yes_Clicked = false;
        // A first yes with a video loaded comes here. Once that video has closed, screenDismiss is
        // true and a later yes goes to the last branch, even if another video is ready.
        if (video_.supported() && !state::MyVar::screenDismiss && video_.RequestFilled) {
            // The offer stays open until the video closes; offline, nothing happens.
            if (!state::MyVar::monVal) video_.showHeldAd();
        } else if (!state::MyVar::screenDismiss && state::MyVar::Hint_clicked && !video_.RequestFilled) {
            // Clearing no_Clicked here also keeps the separate no block below from running in the
            // same call.
            state::MyVar::Hint_clicked = state::MyVar::yes_Clicked = state::MyVar::no_Clicked = false;
            hide();
            openPage();
        } else if (state::MyVar::screenDismiss) {
            state::MyVar::no_Clicked = state::MyVar::Hint_clicked = false;
            hide();
            openPage();
        }
    }
    if (state::MyVar::no_Clicked) {
        state::MyVar::no_Clicked = false;
        hide();
        state::MyVar::Hint_clicked = false;
    }
}

void WalkthroughOffer::videoClosed() {
    // Hint_clicked is still set when the offer started the video, because playVideo leaves it so;
    // a video of a break finds it false and opens no page.
    if (!state::MyVar::Hint_clicked || state::MyVar::screenDismiss) return;  // not a video started from the offer
    state::MyVar::screenDismiss = true;
    state::MyVar::no_Clicked = false;
    hide();
    state::MyVar::Hint_clicked = false;
    openPage();
}

}  // namespace services
