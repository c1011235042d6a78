#pragma once
// The game shell: root of the display tree and owner of the main timeline, its screens and controls.
// It owns one object of each subsystem and wires them; clips reach a subsystem through the shell they
// find as the root, but include the subsystem's own header.
#include <memory>
#include <string>

#include "closeups/closeup_clips.h"
#include "effects/snow.h"
#include "inventory/bar.h"
#include "inventory/counted.h"
#include "inventory/drag_drop.h"
#include "inventory/panel.h"
#include "puzzles/code_locks.h"
#include "puzzles/ending.h"
#include "puzzles/exit_keypad.h"
#include "puzzles/flood_board.h"
#include "puzzles/lamp_panel.h"
#include "puzzles/page_puzzles.h"
#include "puzzles/wheel_box.h"
#include "rooms/navigation.h"
#include "rooms/room_clip.h"
#include "runtime/runtime.h"
#include "services/ad_cover.h"
#include "services/ad_service.h"
#include "services/connectivity.h"
#include "services/platform.h"
#include "services/rating_push.h"
#include "services/store_links.h"
#include "services/video_ads.h"
#include "services/walkthrough_offer.h"
#include "shell/clock.h"
#include "shell/labels_switch.h"
#include "shell/sound_switches.h"
#include "state/fields.h"
#include "state/main_timeline.h"
#include "state/play_state.h"
#include "state/player_settings.h"
#include "state/save_game.h"

class Ads : public puzzles::EndOfPlay, public services::AdCover {
public:
    Ads(rt::Runtime& rt, services::Services services);
    ~Ads() override;
    Ads(const Ads&) = delete;
    Ads& operator=(const Ads&) = delete;

    // Puts the main timeline on the stage and runs its frame 1 (the start-up).
    void start();

    rt::Clip& root() { return timeline_.root(); }
    // A control on the main timeline by name (null when the current frame has none).
    rt::DisplayObject* ctl(const std::string& name) const { return timeline_.ctl(name); }
    rt::Clip* clip(const std::string& name) const { return timeline_.clip(name); }

    // The subsystems that the driver, the state dump and the tests read.
    state::PlayState& play() { return play_; }
    const state::FieldTable& fields() const { return fields_; }
    state::SaveGame& saveGame() { return save_; }
    // The player's settings record (labels, mute, volume), read when the shell starts.
    state::PlayerSettings& settings() { return settings_; }
    rooms::Navigation& nav() { return nav_; }
    inventory::Bar& bar() { return bar_; }
    inventory::Counted& counted() { return counted_; }
    inventory::DragDrop& drag() { return drag_; }
    puzzles::FloodBoard& floodBoard() { return flood_; }
    GameClock& clock() { return clock_; }
    services::AdService& ads() { return ads_; }
    services::VideoAds& video() { return video_; }

    // The end of play, which the ending calls through its interface.
    void allremovedfuns() override;
    // A full-screen ad covers the game as the background does, and its closing brings it back.
    void fullScreenAdOpened(services::FullScreenAd ad) override;
    void fullScreenAdClosed(services::FullScreenAd ad) override;

private:
    // ---- start-up and lifecycle (startup.cpp) ----
    void frame1();
    void handleActivate();
    void handleDeactivate();
    void onResume();
    void okBtnFun();
    // The game's screen is in front while the application is active and no full-screen ad covers
    // it; leaving the front and coming back run the deactivation and the return.
    bool inFront() const { return appActive_ && !coveredBy_[0] && !coveredBy_[1]; }
    void toBackground();
    void backInFront();
    bool phoneLifecycle_ = false;         // the lifecycle handlers are subscribed (a phone)
    bool appActive_ = true;               // the application is in front on the device
    bool coveredBy_[2] = {false, false};  // an interstitial, a video covers the game

    // ---- screens (screens.cpp) ----
    void frame2();   // title
    void frame3();   // instructions
    void frame12();  // end screen
    void playNow1();
    void loadbtn_fun();
    void nxtpage();
    void playNow();
    void resetvaribl();
    bool myFormatLoaded = false;  // the end screen's empty text format is applied to the score text

    // ---- room views (first_entry.cpp) ----
    void roomView(int frame);  // frames 4 to 11
    // The first-entry setup: arms the shell when the first room view of a play is shown.
    void coomonfunscalls();

    void registerScripts();
    void registerFields();
    void registerSplash();
    rt::Runtime& rt_;
    services::Services svc_;
    state::MainTimeline timeline_;
    state::PlayState play_;
    state::FieldTable fields_;
    state::SaveGame save_{fields_, play_};
    state::PlayerSettings settings_;
    SoundSwitches soundSwitches_{rt_, settings_};
    LabelsSwitch labelsSwitch_{rt_, settings_};
    rooms::Navigation nav_{timeline_};
    rooms::RoomClips rooms_{timeline_, nav_};
    inventory::Bar bar_{timeline_, nav_};
    inventory::Counted counted_{timeline_, nav_, bar_};
    inventory::Panel panel_{timeline_, bar_};
    inventory::DragDrop drag_{timeline_, nav_, bar_, counted_, panel_};
    closeups::CloseupClips closeups_{rt_, {nav_, rooms_, bar_, counted_, drag_}};
    puzzles::PagePuzzles pagePuzzles_{rt_, closeups_, nav_, drag_};
    puzzles::CodeLocks codeLocks_{rt_, nav_, bar_, closeups_};
    puzzles::ExitKeypad keypad_{rt_, nav_, rooms_, bar_};
    puzzles::FloodBoard flood_{rt_, nav_, bar_, closeups_};
    puzzles::LampPanel lamps_{rt_, nav_, closeups_};
    puzzles::WheelBox wheel_{rt_, nav_, bar_, closeups_};
    puzzles::Ending ending_{timeline_, nav_, *this};
    services::AdService ads_{timeline_, play_, svc_.ads, *this};
    services::VideoAds video_{timeline_, svc_.video, *this};
    services::WalkthroughOffer offer_{timeline_, video_, svc_.device};
    services::Connectivity connectivity_{timeline_, play_, svc_.device, ads_};
    services::RatingPush ratingPush_{timeline_, svc_.rating, svc_.push};
    services::StoreLinks storeLinks_{rt_, ratingPush_, svc_.device};
    GameClock clock_{timeline_, play_, ads_};
    effects::Snow snow_{rt_};
};
