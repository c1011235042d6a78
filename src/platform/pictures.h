#pragma once
// Pictures fetched for the game: local files decoded at once on the caller's thread, http(s)
// addresses downloaded and decoded on a worker thread. PNG and JPEG through SDL_image; downloads
// through libcurl, which is held to http and https (redirects included). Any other address fails.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "runtime/image.h"

namespace platform {

class PictureLoader : public rt::PictureSource {
public:
    // Downloads larger than this are abandoned.
    static constexpr size_t kMaxDownloadBytes = 32u << 20;

    PictureLoader();
    ~PictureLoader() override;  // abandons the downloads under way and waits for the worker
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    std::shared_ptr<rt::PictureRequest> fetch(const std::string& address) override;

    // Decodes PNG or JPEG bytes; null with `error` when they are not a picture.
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
    bool curlTried_ = false;  // curl's global set-up has run (at the first download)
    bool curlReady_ = false;
};

}  // namespace platform
