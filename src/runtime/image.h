#pragma once
// Pictures as data: pixels the game makes or fetches and the platform draws. Bitmaps show one image;
// a sprite batch draws many small images (particles) in one call.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display_object.h"

namespace rt {

// Straight-alpha pixels, one 0xAARRGGBB word each, rows top first.
class Image {
public:
    Image(int width, int height, uint32_t fill = 0);
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t* pixels() { return pixels_.data(); }
    const uint32_t* pixels() const { return pixels_.data(); }
    uint32_t at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void set(int x, int y, uint32_t argb) { pixels_[static_cast<size_t>(y) * width_ + x] = argb; }
    void fill(uint32_t argb);

    // Unique per image for the life of the process; the version changes with every touch(), which a
    // writer of the pixels calls so that a drawn copy is brought up to date.
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }
    void touch() { ++version_; }

    // The point of the image that a sprite's position names (its origin), in pixels.
    float originX = 0, originY = 0;

private:
    int width_, height_;
    std::vector<uint32_t> pixels_;
    uint64_t id_;
    uint64_t version_ = 1;
};

inline constexpr uint32_t argb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    return (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

// Shows an image with its top-left corner at the object's origin, one image pixel per unit. Bitmaps
// count for bounds but take no pointer input.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Runtime* rt, std::shared_ptr<Image> img = nullptr);
    // The image may be swapped or null (draws nothing).
    std::shared_ptr<Image> image;
    bool smoothing = false;  // filtered when scaled
    const Bitmap* asBitmap() const override { return this; }
    Rect contentRect() const override;
    uint64_t contentSignature() const override;
};

// One small image drawn at a position, scaled about the image's origin, with its own opacity.
struct Sprite {
    float x = 0, y = 0;
    float scale = 1;
    float alpha = 1;
    uint32_t image = 0;  // index into the batch's images
};

// Many sprites over one set of images, drawn in list order in one call. The owner edits `sprites` (and
// `images`) in place and calls changed() once it is done with a frame's edits. A batch has no bounds
// of its own and takes no pointer input.
class SpriteBatch : public DisplayObject {
public:
    explicit SpriteBatch(Runtime* rt);
    const SpriteBatch* asBatch() const override { return this; }
    std::vector<std::shared_ptr<const Image>> images;
    std::vector<Sprite> sprites;
    void changed() { ++version_; }
    uint64_t version() const { return version_; }
    uint64_t id() const { return id_; }
    uint64_t contentSignature() const override;

private:
    uint64_t id_;
    uint64_t version_ = 1;
};

// ---- pictures fetched from an address ----

// One fetch of a picture: pending until the fetcher (on any thread) succeeds or fails it once.
class PictureRequest {
public:
    enum class State { Pending, Loaded, Failed };
    explicit PictureRequest(std::string address) : address_(std::move(address)) {}

    const std::string& address() const { return address_; }
    State state() const { return state_.load(std::memory_order_acquire); }
    // The decoded picture once loaded, else null.
    std::shared_ptr<Image> image() const { return state() == State::Loaded ? image_ : nullptr; }
    // Why it failed, once it has.
    std::string error() const { return state() == State::Failed ? error_ : std::string(); }

    // For the fetcher: each request is settled once; later calls are ignored.
    void succeed(std::shared_ptr<Image> picture);
    void fail(std::string why);
    // For the requester: it no longer wants the picture, so the fetcher may skip the work.
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

private:
    std::string address_;
    std::atomic<State> state_{State::Pending};
    std::atomic<bool> settling_{false};
    std::atomic<bool> cancelled_{false};
    std::shared_ptr<Image> image_;
    std::string error_;
};

// Fetches pictures: local files and http(s) addresses. The platform implements it; a local file may
// be settled before fetch() returns, a download is settled later from another thread.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    virtual std::shared_ptr<PictureRequest> fetch(const std::string& address) = 0;
};

}  // namespace rt
