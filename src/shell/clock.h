#pragma once
// The game clock: counts the seconds actually played, 7 points each, shown as minutes and seconds;
// and the pause, which holds the clock and the countdown.
#include <limits>
#include <string>

#include "runtime/runtime.h"
#include "services/ad_service.h"
#include "state/fields.h"
#include "state/main_timeline.h"
#include "state/play_state.h"

class GameClock {
public:
    GameClock(state::MainTimeline& timeline, state::PlayState& play, const services::AdService& ads)
        : tl_(timeline), play_(play), ads_(ads) {}

    static constexpr int kPointsPerSecond = 7;
    // The clock stops counting here, so that the score always fits an int; about nine years of
    // play, which no game reaches.
    static constexpr int kMaxPlayedSeconds = std::numeric_limits<int>::max() / kPointsPerSecond;

    rt::TimerId gid = 0;  // the clock's 1-second timer
    int timerunss = 0;    // counted seconds of play
    int score = 0;
    std::string min, sec;  // the clock as shown

    void registerScripts();
    void registerFields(state::FieldTable& fields);

    // Starts (or restarts) the 1-second timer; stops it at the end of play.
    void start();
    void stop();
    // Back to a new game's clock.
    void reset();
    void gametimer();
    // Toggles the pause: the overlay shows and the visible control reads "Resume", or both go back.
    void pauseGame(const rt::Event& e);
    // The pause control as a button, armed with its overlay hidden (the first-entry setup), and
    // disarmed at the end of play.
    void armPause();
    void disarmPause();

private:
    state::MainTimeline& tl_;
    state::PlayState& play_;
    const services::AdService& ads_;  // an ad break holds the clock
};
