/*
 * Gives images and batches process-unique ids and folds id and version into content signatures, so
 * an edit announced by touch() or changed() alters the signature. It also settles picture
 * requests, handing the result from the fetching thread to the reader.
 */
#include "runtime/image.h"

#include <algorithm>

namespace rt {
namespace {
std::atomic<uint64_t> nextImageId{1};
std::atomic<uint64_t> nextBatchId{1};

uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}
}  // namespace

// Negative sizes become 0; the pixel count uses the clamped members, which are declared before
// pixels_ and so are set first.
Image::Image(int width, int height, uint32_t fillWith)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_, fillWith),
      id_(nextImageId.fetch_add(1, std::memory_order_relaxed)) {}

void Image::fill(uint32_t argbValue) {
    std::fill(pixels_.begin(), pixels_.end(), argbValue);
    touch();
}

Bitmap::Bitmap(Runtime* rt, std::shared_ptr<Image> img) : DisplayObject(rt), image(std::move(img)) {
    mouseEnabled = false;
}

Rect Bitmap::contentRect() const {
    if (!image) return {};
    return {0, 0, static_cast<float>(image->width()), static_cast<float>(image->height())};
}

uint64_t Bitmap::contentSignature() const {
    if (!image) return 1;
    return mix(mix(image->id(), image->version()), smoothing ? 3 : 5);
}

SpriteBatch::SpriteBatch(Runtime* rt) : DisplayObject(rt), id_(nextBatchId.fetch_add(1, std::memory_order_relaxed)) {
    mouseEnabled = false;
    mouseChildren = false;
}

uint64_t SpriteBatch::contentSignature() const { return mix(id_, version_); }

void PictureRequest::succeed(std::shared_ptr<Image> picture) {
    // The first caller to swap the flag wins, so succeed() and fail() cannot both write the
    // result.
    if (settling_.exchange(true)) return;
    image_ = std::move(picture);
    if (!image_) error_ = "no picture";
    // Stored last with release, so a reader that sees the new state through state() also sees
    // image_ and error_.
    state_.store(image_ ? State::Loaded : State::Failed, std::memory_order_release);
}

void PictureRequest::fail(std::string why) {
    if (settling_.exchange(true)) return;
    error_ = std::move(why);
    state_.store(State::Failed, std::memory_order_release);
}

}  // namespace rt
