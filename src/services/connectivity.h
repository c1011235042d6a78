#pragma once
// The connectivity gate: play is held while the device has no active network interface, and the
// no-connection popup `popUp` says so two seconds later. Its "try again" button shows the re-check
// clip, which checks again.
#include <vector>

#include "runtime/runtime.h"
#include "services/ad_service.h"
#include "services/platform.h"
#include "state/fields.h"
#include "state/main_timeline.h"
#include "state/play_state.h"

namespace services {

class Connectivity {
public:
    static constexpr double kPopupDelayMs = 2000;
    // How long the popup shows that it is checking before it offers to try again.
    static constexpr double kCheckingMs = 600;

    Connectivity(state::MainTimeline& timeline, const state::PlayState& play, Device& device, AdService& ads)
        : tl_(timeline), play_(play), device_(device), ads_(ads) {}
    ~Connectivity();
    Connectivity(const Connectivity&) = delete;
    Connectivity& operator=(const Connectivity&) = delete;

    bool hasWifi = false, hasMobile = false;  // an active network interface was found

    void registerFields(state::FieldTable& fields);
    // The re-check clip and the popup's button.
    void registerScripts();
    void isConnectionOn();
    void onNetwork_ChangeHandler() { isConnectionOn(); }

private:
    // Asks for the smart banner again, while a game is played.
    void banner_new();
    void popupTimerFired();
    state::MainTimeline& tl_;
    const state::PlayState& play_;
    Device& device_;
    AdService& ads_;
    std::vector<rt::TimerId> popupTimers_;  // the popup's timers that may still be pending
};

}  // namespace services
