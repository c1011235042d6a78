#pragma once
// Pictures fetched for the game: local files decoded at once on the caller's thread, http(s)
// addresses downloaded and decoded on a worker thread. PNG and JPEG through SDL_image, once their
// header has declared a size within kMaxPicturePixels; downloads through libcurl, which is held to
// http and https (redirects included); in the browser, downloads go through the page's fetch
// (same-origin or CORS rules are the browser's). Any other address or format fails.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "runtime/image.h"

#ifdef __EMSCRIPTEN__
struct emscripten_fetch_t;
#endif

namespace platform {

class PictureLoader : public rt::PictureSource {
public:
    // Downloads (and local files) larger than this are abandoned.
    static constexpr size_t kMaxDownloadBytes = 32u << 20;
    // Pictures declaring more pixels than this are refused before they are decoded: they are drawn
    // at 800 x 480, and a decode cannot be interrupted (16384 x 16384 would take gigabytes and
    // seconds, even from a small file).
    static constexpr uint64_t kMaxPicturePixels = 2048 * 2048;

    PictureLoader();
    ~PictureLoader() override;  // abandons the downloads under way and waits for the worker
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    std::shared_ptr<rt::PictureRequest> fetch(const std::string& address) override;

    // Decodes PNG or JPEG bytes; null with `error` when they are not a picture or declare more than
    // kMaxPicturePixels.
    static std::shared_ptr<rt::Image> decode(const void* bytes, size_t size, std::string& error);
    static std::shared_ptr<rt::Image> decodeFile(const std::string& path, std::string& error);

private:
    void work();
    void download(rt::PictureRequest& request);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<rt::PictureRequest>> queue_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;  // started with the first download
#ifdef __EMSCRIPTEN__
    // The browser's fetch calls these on the game's thread; each settles the fetch's request.
    static std::shared_ptr<rt::PictureRequest> takePageFetch(emscripten_fetch_t* f);
    static void pageFetchSucceeded(emscripten_fetch_t* f);
    static void pageFetchFailed(emscripten_fetch_t* f);
    static void pageFetchProgress(emscripten_fetch_t* f);
    // Stops a fetch under way; its request fails with `why`.
    void abandon(emscripten_fetch_t* f, std::string why);
    std::map<emscripten_fetch_t*, std::shared_ptr<rt::PictureRequest>> pageFetches_;
    emscripten_fetch_t* closing_ = nullptr;  // the fetch abandon() is closing
    std::string closingWhy_;
#else
    bool curlTried_ = false;  // curl's global set-up has run (at the first download)
    bool curlReady_ = false;
#endif
};

}  // namespace platform
