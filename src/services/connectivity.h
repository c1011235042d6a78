#pragma once
// The connectivity gate: play is held while the device has no active network interface.
#include "services/ad_service.h"
#include "services/platform.h"
#include "state/fields.h"
#include "state/main_timeline.h"
#include "state/play_state.h"

namespace services {

class Connectivity {
public:
    Connectivity(state::MainTimeline& timeline, const state::PlayState& play, svc::Device& device, AdService& ads)
        : tl_(timeline), play_(play), device_(device), ads_(ads) {}

    bool hasWifi = false, hasMobile = false;  // an active network interface was found

    void registerFields(state::FieldTable& fields);
    void isConnectionOn();
    void onNetwork_ChangeHandler() { isConnectionOn(); }

private:
    state::MainTimeline& tl_;
    const state::PlayState& play_;
    svc::Device& device_;
    AdService& ads_;
};

}  // namespace services
