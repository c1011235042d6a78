#pragma once
// Banner and interstitial ads, and the countdown to the next ad break with the ad-break holder `nMc`.
#include "runtime/runtime.h"
#include "services/ad_cover.h"
#include "services/platform.h"
#include "services/retry_backoff.h"
#include "state/fields.h"
#include "state/main_timeline.h"
#include "state/play_state.h"

namespace services {

class AdService {
public:
    AdService(state::MainTimeline& timeline, const state::PlayState& play, AdNetwork& ads, AdCover& cover)
        : tl_(timeline), play_(play), ads_(ads), cover_(cover), retry_(timeline.runtime(), "interstitial") {}

    static constexpr double kPeriod = 420;  // seconds of play between two ad breaks

    double timeCnt = 0;      // seconds left to the next ad break
    rt::TimerId tInt = 0;    // the countdown's 1-second timer
    bool smartVis1 = false;  // the smart banner was asked for
    bool smartVis2 = false;  // the standard banner was asked for
    bool adStatus = false;   // the break's insert was stopped as the game went to the background

    void registerScripts();
    void registerFields(state::FieldTable& fields);

    void AdMobExample();
    void showSmartBanner();
    void showAdBottomCenter();
    void destroyAd();
    void preloadInterstitialAd();
    void showInterstitialAd();
    void showPendingInterstitial();
    // The countdown: started with a full period for a new game, stopped once the game is over.
    void initAds();
    // Writes the seconds left into the countdown text `txt1` of the room views.
    void showCountdown();
    // (Re)starts the countdown's timer from now.
    void restartCountdown();
    void stopCountdown();
    void timerFun();
    // The end of play: a break under way ends without its interstitial, and the countdown stops for
    // good.
    void endOfPlay();
    // The ad-break holder shows its insert ("adv"): play is held meanwhile.
    bool breakShowing() const;
    // The game goes to the background: an insert in the middle of its count (frames 2 to 88) stops
    // where it is, and plays on when the game is back in front.
    void holdBreak();
    void resumeBreak();
    // A failed interstitial waits for its time before it is asked for again.
    bool retryPending() const { return retry_.pending(); }

private:
    rt::Clip* insert() const;  // the running break's insert, null when none shows
    state::MainTimeline& tl_;
    const state::PlayState& play_;
    AdNetwork& ads_;
    AdCover& cover_;
    RetryBackoff retry_;  // a failed interstitial is asked for again after a growing pause
};

}  // namespace services
