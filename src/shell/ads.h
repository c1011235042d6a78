#pragma once
// The game shell: root of the display tree and owner of the main timeline, its controls and every
// piece of state that outlives one view. Clips reach it as the root and call its operations.
#include <memory>
#include <string>
#include <vector>

#include "runtime/runtime.h"
#include "services/platform.h"

class Ads {
public:
    Ads(rt::Runtime& rt, svc::Services services);
    ~Ads();
    Ads(const Ads&) = delete;
    Ads& operator=(const Ads&) = delete;

    // Puts the main timeline on the stage and runs its frame 1 (the start-up).
    void start();

    rt::Runtime& runtime() { return rt_; }
    rt::Clip& root() { return *root_; }
    std::shared_ptr<rt::Clip> rootShared() { return root_; }
    svc::Services& services() { return svc_; }
    // A control on the main timeline by name (null when the current frame has none).
    rt::DisplayObject* ctl(const std::string& name) const;
    rt::Clip* clip(const std::string& name) const;

    // ---- shell state (start-up values as given by frame 1) ----
    bool gametimeStart = false;  // play is under way
    bool timedeactive = false;   // in the background during play
    bool adStatus = false;       // the ad-break insert was frozen by a deactivation
    bool once = false;           // the first-entry setup has run
    bool gametimePause = false;  // the player paused
    bool gameStatus = false;     // the game is over
    double timeCnt = 0;          // seconds left to the next ad break
    rt::TimerId tInt = 0;        // the countdown's 1-second timer
    rt::TimerId gid = 0;         // the game clock's 1-second timer
    int timerunss = 0;           // counted seconds of play
    int score = 0;
    std::vector<int> array;      // held item ids, newest first
    int total = 67;              // number of item ids
    bool hasWifi = false, hasMobile = false;
    std::string min, sec;        // the clock as shown
    // Drag-and-drop state.
    bool coomonboo = false, abcdefgh = false;
    int a = 0, i = 0, ans = 0;
    double valx = 0, valy = 0;
    // Banner state.
    bool smartVis1 = false, smartVis2 = false;
    // The end screen's empty text format is applied to the score text.
    bool myFormatLoaded = false;
    bool DragClip = false;       // the examine panel shows a page

    // ---- start-up and lifecycle ----
    void frame1();
    void handleActivate(const rt::Event& e);
    void handleDeactivate(const rt::Event& e);
    void onResume(const rt::Event& e);
    void handleKeys(const rt::Event& e);
    void okBtnFun(const rt::Event& e);

    // ---- screens ----
    void frame2();   // title
    void frame3();   // instructions
    void frame4();   // first room view
    void roomView(int frame);  // frames 5 to 11
    void frame12();  // end screen
    void playNow1();
    void loadbtn_fun();
    void nxtpage();
    void allremovedfuns();
    void playNow();
    void resetvaribl();

    // ---- room navigation and the input lock (rooms/) ----
    void DisabledFunc();
    void EnabledFunc();
    bool inputLocked() const;
    void Right_btnFun();
    void Left_btnFun();
    void Up_btnFun();
    void Down_btnFun() {}  // the shell's own down arrow has no action
    void coomonfunscalls();

    // ---- inventory bar (inventory/) ----
    void subtakeInv(int id);
    void Splicefun(int id);
    void funloop();
    void inventrys();
    void pannalscontentclicks(const rt::Event& e);
    void btncloserfuns();

    // ---- drag and drop (inventory/) ----
    std::weak_ptr<rt::DisplayObject> anothermov;  // the icon pressed
    void hitfunscheck(const rt::Event& e);
    void coomonremo();
    void allhidefun();
    void showobjects();
    // The examine page a press on this item opens instead of a drag; 0: none (the panel fills it).
    int examinePageOf(int id) const { return 0; }

    // ---- counted items (inventory/) ----
    void RoundtextFun();
    void RoundCountFun1();
    void RoundCountFun2();
    void RoundStartFun1();
    void RoundTakeFun();
    void SymboltextFun();
    void SymbolCountFun1();
    void SymbolCountFun2();
    void SymbolStartFun1();
    void SticktextFun();
    void StickCountFun1();
    void StickCountFun2();
    void StickStartFun1();
    void NailtextFun();
    void NailCountFun1();
    void NailCountFun2();
    void NailStartFun1();
    // Icon md<id> and slot marker nn<k> inside the bar's strip; null when absent.
    rt::DisplayObject* icon(int id) const;
    rt::DisplayObject* slot(int k) const;

    // ---- pause and the walkthrough button ----
    void pauseGame(const rt::Event& e);
    void walk_fun();

    // ---- save game ----
    void saveFun();
    void loadFun();

    // ---- clock and sound ----
    void gametimer();
    void playSound(const std::string& name) {}

    // ---- services ----
    void AdMobExample();
    void showSmartBanner();
    void showAdBottomCenter();
    void destroyAd();
    void preloadInterstitialAd();
    void showInterstitialAd();
    void showPendingInterstitial();
    void initAds();
    void timerFun();
    void AdColonyExample();
    void AdcolonyRequestFun();
    void initPush();
    void setupOneSignal();
    void initRatingPrompt();
    void rateAppFun();
    void wireRateBtn();
    void isConnectionOn();
    void onNetwork_ChangeHandler();

private:
    void registerScripts();
    void registerSplash();
    void registerAdBreak();
    void registerInventoryBar();
    void registerPauseOverlay();
    void putBackHeld();
    // The counted items by id (9, 10, 21, 63): text refresh, count down, count up, count-up flight.
    void countText(int id);
    void countDown(int id);
    void countUp(int id);
    void countUpFlight(int id);
    void move(const char* arrow);
    rt::Runtime& rt_;
    svc::Services svc_;
    std::shared_ptr<rt::Clip> root_;
};
