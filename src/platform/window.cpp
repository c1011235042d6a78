#include "platform/window.h"

#include <algorithm>
#include <numeric>

#include "platform/renderer.h"
#include "runtime/log.h"

namespace platform {

namespace {
bool drawsNowhere(const std::string& driver) {
    for (const char* nowhere : {"offscreen", "dummy", "evdev"})
        if (SDL_strcasecmp(driver.c_str(), nowhere) == 0) return true;
    return false;
}
}  // namespace

Video::~Video() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Video::start(std::string& why) {
    if (started_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("video did not start: ") + SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (drawsNowhere(name)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        why = "no display answers (SDL chose its '" + name + "' video driver, which shows nothing)";
        return false;
    }
    started_ = true;
    return true;
}

DesktopWindow::DesktopWindow(rt::Runtime& rt, WindowOptions options) : rt_(rt), opts_(std::move(options)) {}

DesktopWindow::~DesktopWindow() {
    stage_.reset();  // its textures belong to the renderer
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopWindow::open(std::string& error) {
    if (window_) return true;
    // Touch arrives as finger events; do not let SDL also turn mouse input into touch, or back.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return false;
    }
    videoStarted_ = true;  // shares the program's start of video when there is one (SDL counts them)
    // The stage's shape at the largest size the display's usable area holds, unless a size is given.
    WindowPlace place{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                      opts_.width, opts_.height};
    if (opts_.width <= 0 || opts_.height <= 0) {
        SDL_Rect area{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(0, &area) != 0 && SDL_GetDisplayBounds(0, &area) != 0)
            area = {0, 0, WindowOptions::kMinWidth, WindowOptions::kMinHeight};
        place = fitStage(area.x, area.y, area.w, area.h);
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (opts_.inPage ? SDL_WINDOW_ALLOW_HIGHDPI : 0);
    window_ = SDL_CreateWindow(opts_.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!window_) {
        error = std::string("cannot create the window: ") + SDL_GetError();
        return false;
    }
    if (!opts_.inPage) SDL_SetWindowMinimumSize(window_, WindowOptions::kMinWidth, WindowOptions::kMinHeight);
    bordersFitted_ = opts_.inPage || (opts_.width > 0 && opts_.height > 0) || fitWithBorders();
    renderer_ = openRenderer(window_);
    if (!renderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    stage_ = std::make_unique<StageRenderer>(renderer_, opts_.fontFile);
    stage_->picturesAhead(true);
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    return true;
}

// With a window manager the title bar and frame take room too: the window is fitted again without
// them. A window manager tells its frame only once the window is mapped, so this is tried again
// as the window is shown; true once the frame was known and taken into account.
bool DesktopWindow::fitWithBorders() {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0 || top + bottom + left + right <= 0)
        return false;
    SDL_Rect area{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &area) != 0) return false;
    const WindowPlace place = fitStage(area.x, area.y, area.w, area.h, left + right, top + bottom);
    SDL_SetWindowSize(window_, place.w, place.h);
    SDL_SetWindowPosition(window_, place.x + left, place.y + top);
    return true;
}

SDL_Renderer* openRenderer(SDL_Window* window) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    return r ? r : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

WindowPlace fitStage(int areaX, int areaY, int areaW, int areaH, int borderW, int borderH) {
    const int sw = static_cast<int>(rt::Runtime::kStageWidth), sh = static_cast<int>(rt::Runtime::kStageHeight);
    const int g = std::gcd(sw, sh);  // 5:3 in whole pixels: multiples of (5, 3)
    const int fw = std::max(0, areaW - borderW), fh = std::max(0, areaH - borderH);
    const int k = std::max(std::min(fw / (sw / g), fh / (sh / g)), WindowOptions::kMinWidth / (sw / g));
    const int w = k * (sw / g), h = k * (sh / g);
    return {areaX + std::max(0, (areaW - borderW - w) / 2), areaY + std::max(0, (areaH - borderH - h) / 2), w, h};
}

WindowPlace letterbox(int w, int h) {
    const double sw = rt::Runtime::kStageWidth, sh = rt::Runtime::kStageHeight;
    w = std::max(1, w);
    h = std::max(1, h);
    const double k = std::min(w / sw, h / sh);
    const int vw = std::max(1, static_cast<int>(std::lround(sw * k))), vh = std::max(1, static_cast<int>(std::lround(sh * k)));
    return {(w - vw) / 2, (h - vh) / 2, vw, vh};
}

// Window pixels to stage units, in floating point, through the stage's place in the window (the
// bars beside it lie outside the stage).
rt::Point DesktopWindow::toStage(float wx, float wy) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    const WindowPlace v = letterbox(w, h);
    return {(wx - static_cast<float>(v.x)) * rt::Runtime::kStageWidth / static_cast<float>(v.w),
            (wy - static_cast<float>(v.y)) * rt::Runtime::kStageHeight / static_cast<float>(v.h)};
}

void DesktopWindow::setActive(bool active) {
    // One notification per change: a minimise and the focus loss it brings do not deactivate twice.
    if (active == active_) return;
    active_ = active;
    if (active) activatedAt_ = SDL_GetTicks64();
    active ? rt_.activate() : rt_.deactivate();
}

void DesktopWindow::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            closing_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    closing_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (!opts_.inPage) setActive(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (!opts_.inPage) setActive(true);
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MOVED:
                case SDL_WINDOWEVENT_EXPOSED:
                    if (!bordersFitted_) bordersFitted_ = fitWithBorders();
                    dirty_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            dirty_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touch also arrives as finger events; the mouse copies SDL makes of them are skipped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                if (wakes()) break;  // it only brings the game back to the front
                rt_.input().pointerDown(toStage(e.button.x, e.button.y));
            } else if (swallowUp_) {
                swallowUp_ = false;
            } else {
                rt_.input().pointerUp(toStage(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            rt_.input().pointerMove(toStage(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // made from the mouse
            // One pointer: the first finger down leads until it lifts; others are ignored.
            if (e.type == SDL_FINGERDOWN) {
                if (fingerDown_) break;
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
            } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
                break;
            }
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window_, &ww, &wh);
            rt::Point p = toStage(std::clamp(e.tfinger.x, 0.0f, 1.0f) * static_cast<float>(ww),
                                  std::clamp(e.tfinger.y, 0.0f, 1.0f) * static_cast<float>(wh));
            if (e.type == SDL_FINGERDOWN) {
                if (!wakes()) rt_.input().pointerDown(p);
            } else if (e.type == SDL_FINGERUP) {
                fingerDown_ = false;
                if (swallowUp_) swallowUp_ = false;
                else rt_.input().pointerUp(p);
            } else {
                rt_.input().pointerMove(p);
            }
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                // The phone's back key: the game hears it, then the app goes to the background. It goes
                // there first and only then asks to be minimised, so that where no window manager
                // answers the game is still saved and held; a press on the window brings it back.
                rt_.keyDown(rt::Key::Back);
                if (opts_.inPage) break;  // a page cannot be minimised: the game stays in front
                setActive(false);
                SDL_MinimizeWindow(window_);
            } else if (e.key.keysym.sym == SDLK_F9) {
                if (onDebugNetworkToggle) onDebugNetworkToggle();
            }
            break;
        default:
            break;
    }
}

// A press on the window while the game is in the background, or the one that gave the window its
// focus back a moment ago, brings the game to the front and does nothing else: it does not also act
// on what lies under it. Its release is dropped with it. In a page the game comes back when the page
// is shown again, never by a press, so every press there acts.
bool DesktopWindow::wakes() {
    if (opts_.inPage) return false;
    const bool wasAway = !active_;
    setActive(true);
    if (!wasAway && SDL_GetTicks64() - activatedAt_ > kWakeMs) return false;
    swallowUp_ = true;
    return true;
}

void DesktopWindow::updateCursor() {
    int shown = rt_.input().cursorVisible() ? SDL_ENABLE : SDL_DISABLE;
    if (shown != cursorShown_) {
        SDL_ShowCursor(shown);
        cursorShown_ = shown;
    }
    // The shape can change only when the pointer moves or a display frame has run.
    rt::Point p = rt_.input().pointer();
    if (p.x == cursorAt_.x && p.y == cursorAt_.y && rt_.frameCount() == cursorFrame_) return;
    cursorAt_ = p;
    cursorFrame_ = rt_.frameCount();
    int shape = rt_.input().handCursorAt(p) ? 1 : 0;
    if (shape != cursorShape_) {
        if (SDL_Cursor* c = shape ? hand_ : arrow_) SDL_SetCursor(c);
        cursorShape_ = shape;
    }
}

void DesktopWindow::drawFrame() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    // The bars beside the stage are cleared with the rest of the output.
    const WindowPlace v = letterbox(w, h);
    stage_->draw(rt_, SDL_Rect{v.x, v.y, v.w, v.h});
    SDL_RenderPresent(renderer_);
    // Said once, for the start-up benchmark and anyone timing the start with -v.
    if (++framesDrawn_ == 1) rt::log(rt::LogLevel::Debug, "window: first frame shown");
    dirty_ = false;
}

int DesktopWindow::run() {
    if (!window_) {
        rt::log(rt::LogLevel::Error, "the window was not opened");
        return 1;
    }
    while (step(true)) {
    }
    return 0;
}

bool DesktopWindow::step(bool mayWait) {
    if (closing_ || quit_ || !window_) return leave();
    if (lastTick_ == 0) {
        lastTick_ = SDL_GetPerformanceCounter();
        drawnFrame_ = rt_.frameCount();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    if (closing_ || quit_) return leave();

    // Real elapsed time drives the clock, one capped step at a time.
    const double ticksPerUs = SDL_GetPerformanceFrequency() / 1e6;
    Uint64 now = SDL_GetPerformanceCounter();
    auto stepUs = static_cast<int64_t>((now - lastTick_) / ticksPerUs);
    lastTick_ = now;
    rt_.advanceTo(rt_.nowUs() + std::clamp<int64_t>(stepUs, 0, kMaxStepUs));

    updateCursor();
    // Pictures rasterised since: made textures within a share of the frame; one the screen waits
    // for draws the frame again.
    if (stage_->uploadPictures(kUploadMs)) dirty_ = true;
    if (rt_.frameCount() != drawnFrame_ || dirty_) {
        // A new display frame is drawn only if it changed the picture (a tick of the clock does).
        drawnFrame_ = rt_.frameCount();
        uint64_t sig = rt_.stageSignature();
        if (dirty_ || sig != drawnSignature_) {
            drawFrame();
            drawnSignature_ = sig;
        }
    } else if (mayWait) {
        // Sleep until the next display frame is due or an event comes.
        int64_t nextUs = static_cast<int64_t>((rt_.frameCount() + 1) * 1000000ULL / rt::Runtime::kFrameRate);
        int waitMs = static_cast<int>(std::clamp<int64_t>((nextUs - rt_.nowUs()) / 1000, 1, 50));
        if (stage_->picturesWaiting()) waitMs = std::min(waitMs, kPictureWaitMs);
        SDL_WaitEventTimeout(nullptr, waitMs);
    }
    return true;
}

bool DesktopWindow::leave() {
    // Leaving saves on a phone: the game hears it goes to the background before the window goes.
    setActive(false);
    return false;
}

}  // namespace platform
