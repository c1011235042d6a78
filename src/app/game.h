#pragma once
// One run of the game: the clip library, the runtime, the simulated services and the shell, wired.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/pictures.h"
#include "platform/simulated_services.h"
#include "runtime/clip_library.h"
#include "runtime/runtime.h"
#include "shell/ads.h"

struct GameOptions {
    std::filesystem::path artDir;   // assets/art
    std::filesystem::path soundDir;  // assets/sounds
    rt::SoundDevice* sound = nullptr;  // what plays the sounds (null: nothing is heard); outlives the game
    std::filesystem::path saveDir;  // where the persistent store keeps its records
    bool phone = true;              // report the phone's architecture
    platform::ServiceSupport support;
    platform::AdFill fill;          // whether the simulated ad networks fill their loads
    bool openUrls = false;          // hand web addresses to the desktop's browser
    // The operating system's network interfaces; a test may stand in for it (null: the real one).
    std::function<platform::SimDevice::InterfaceList()> systemInterfaces;
};

class Game {
public:
    // How often the operating system's network interfaces are polled for a change.
    static constexpr double kNetworkPollMs = 1000;

    // Reads and checks the art the first frame is built from; throws rt::ArtError with the file, clip
    // and fault.
    explicit Game(GameOptions options);
    ~Game();

    // Reads the rest of the art and checks the whole of it, and puts the simulated ads' panels on
    // the stage (hidden); throws rt::ArtError as the constructor does. The program calls it once its
    // first frame is shown; anything that needs a class not read yet reads the rest first, and the
    // first ad shown places the panels.
    void finishLoading();

    // Starts the program state: services, shell, main timeline frame 1.
    void launch();
    // Ends the program state (as a process end: nothing is saved) and launches again from the
    // persistent store on the device.
    void relaunch();

    rt::Runtime& runtime() { return *rt_; }
    Ads& shell() { return *shell_; }
    platform::CallLog& calls() { return calls_; }
    platform::SimDevice& device() { return *device_; }
    platform::SimAdNetwork& ads() { return *ads_; }
    platform::SimVideoAds& video() { return *video_; }
    platform::SimRating& rating() { return *rating_; }
    // Whether the simulated networks fill their loads from now on (the driver's `ads` command).
    platform::AdFill& fill() { return options_.fill; }
    const rt::ClipLibrary& library() const { return library_; }
    const GameOptions& options() const { return options_; }
    // The input lock: pointer input below the shell's root is off.
    bool inputLocked() const;
    // One-shot timers of the outside services and the game's pending repeats of an ad load:
    // they are not steps of the game a script waits for.
    int serviceTimersPending() const;

private:
    void shutdown();
    GameOptions options_;
    rt::ClipLibrary library_;
    platform::PictureLoader pictures_;  // outlives every runtime it serves
    platform::CallLog calls_;
    std::unique_ptr<rt::Runtime> rt_;
    std::unique_ptr<platform::AdScreen> screen_;
    std::unique_ptr<platform::SimDevice> device_;
    std::unique_ptr<platform::SimAdNetwork> ads_;
    std::unique_ptr<platform::SimVideoAds> video_;
    std::unique_ptr<platform::SimPush> push_;
    std::unique_ptr<platform::SimRating> rating_;
    std::unique_ptr<Ads> shell_;
    std::optional<platform::SimDevice::InterfaceList> networkOverride_;
};
