#pragma once
// The desktop window: real time into the runtime's clock, mouse and touch as pointer events, the
// cursor, focus as activate / deactivate, and the stage drawn to fill the window. The stage is drawn
// only when its picture changed (its digest) or the window needs it (resized, exposed, reset); between
// display frames the loop sleeps.
#include <SDL.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "runtime/runtime.h"

namespace platform {

class StageRenderer;

// SDL's video for the program's window, started once. The check that a display answers and the
// window share this one start: starting video again right after stopping it connects to the display
// anew, which a busy display server can refuse, and SDL then falls back to a driver that draws
// nowhere, so the window would open where nobody sees it.
class Video {
public:
    Video() = default;
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    // Starts video and keeps it when it reaches a display a person can see. When the display DISPLAY
    // names does not answer, SDL falls back to a driver that draws nowhere (offscreen, dummy, evdev):
    // false then, video is stopped again, and `why` says which driver it chose or why it did not start.
    bool start(std::string& why);

private:
    bool started_ = false;
};

// The window's first size and place: the stage's 5:3 shape at the largest size that fits the
// usable area of the display (x, y, w, h), less the window's borders, centred in it; never smaller
// than the minimum size, where text is still readable.
struct WindowPlace {
    int x, y, w, h;
};
WindowPlace fitStage(int areaX, int areaY, int areaW, int areaH, int borderW = 0, int borderH = 0);

// The renderer the window draws with: accelerated with vsync, else SDL's software one; null with SDL's
// error when neither opens.
SDL_Renderer* openRenderer(SDL_Window* window);

struct WindowOptions {
    // The least size of the window: captions of 12 stage pixels are still 9 pixels high.
    static constexpr int kMinWidth = 600;
    static constexpr int kMinHeight = 360;
    int width = 0;   // 0: fit the display
    int height = 0;
    std::string fontFile;
    std::string title = "Escape";
    // In a browser's canvas: its size is the page's to choose (no least size, sharp at the pixel
    // ratio), and the page tells when the game goes to the background (focus is not followed).
    bool inPage = false;
};

class DesktopWindow {
  public:
    // The longest step of the clock at once, so a stall does not fire hundreds of frames.
    static constexpr int64_t kMaxStepUs = 250000;
    // Between frames, textures are made of rasterised pictures for at most this long; while some are
    // being rasterised the loop looks for them this often.
    static constexpr double kUploadMs = 4;
    static constexpr int kPictureWaitMs = 4;

    DesktopWindow(rt::Runtime& rt, WindowOptions options);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Opens the window and its renderer; false with a message when that fails.
    bool open(std::string& error);
    // Draws the stage and shows it at once, as run() does for each changed frame.
    void drawFrame();
    // Runs until the window is closed or requestQuit(); returns the exit code.
    int run();
    // One pass of run(): the events, the clock, and the frame when it changed; between frames it
    // sleeps when `mayWait` (the browser's loop must return instead). False once the window closes.
    bool step(bool mayWait);
    // The game goes to the background or comes back (a hidden or shown page).
    void setActive(bool active);
    // Ends run() as closing the window would (the game is told it goes to the background first).
    void requestQuit() { quit_ = true; }

    // Debug key F9.
    std::function<void()> onDebugNetworkToggle;

    // Frames drawn and presented since the window opened.
    uint64_t framesDrawn() const { return framesDrawn_; }

  private:
    void handle(const SDL_Event& e);
    rt::Point toStage(int wx, int wy) const;
    void updateCursor();
    bool leave();

    rt::Runtime& rt_;
    WindowOptions opts_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<StageRenderer> stage_;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    int cursorShape_ = -1;  // 0 arrow, 1 hand, -1 not set yet
    int cursorShown_ = -1;  // last SDL_ShowCursor state
    bool active_ = true;    // the game starts in the foreground
    bool closing_ = false;  // the window was closed
    std::atomic<bool> quit_{false};
    bool dirty_ = true;        // draw even without a change on the stage (resize, expose, reset)
    uint64_t drawnSignature_ = 0;  // the stage's digest when it was last drawn
    uint64_t framesDrawn_ = 0;
    Uint64 lastTick_ = 0;      // the performance counter at the last step (0: none yet)
    uint64_t drawnFrame_ = 0;  // the runtime's display frame at the last draw
    rt::Point cursorAt_{-1, -1};   // where the cursor shape was last decided, and at which frame
    uint64_t cursorFrame_ = ~0ULL;
    SDL_FingerID finger_ = 0;  // the finger that acts as the pointer
    bool fingerDown_ = false;
};

}  // namespace platform
