/*
 * Turns an address into a request that ends with a picture or with the reason there is none. A
 * local file is settled before fetch returns. A web address is queued for one worker thread, which
 * takes downloads in turn, or, in the browser, is handed to the page's fetch and settled by its
 * callbacks. These routes meet in decode, which turns the bytes into an ARGB image. The mutex
 * guards the queue and the setting of the stop flag; a transfer under way reads that flag without
 * the lock, so it is atomic.
 */
#include "platform/pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>
#else
#include <curl/curl.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/picture_size.h"

namespace platform {
namespace {

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// "scheme:" before any slash names an address scheme (http:, ftp:, data:, ...).
bool hasScheme(const std::string& a) {
    size_t colon = a.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    size_t slash = a.find('/');
    // A colon after a slash belongs to a path: "pics/a:b.png" has its slash at 4 and its colon at
    // 6, so it has no scheme.
    if (slash != std::string::npos && slash < colon) return false;
    return std::all_of(a.begin(), a.begin() + static_cast<long>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Takes over `loaded` and frees it on success and failure alike; a null one means the decoder
// failed, and its message becomes the error.
std::shared_ptr<rt::Image> fromSurface(SDL_Surface* loaded, std::string& error) {
    if (!loaded) {
        error = std::string("not a picture: ") + IMG_GetError();
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        error = SDL_GetError();
        return nullptr;
    }
    auto img = std::make_shared<rt::Image>(argb->w, argb->h);
    SDL_LockSurface(argb);
    // Copied row by row because a surface's pitch may be wider than its pixels. The target offset
    // counts 32-bit pixels, the source offset bytes.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(img->pixels() + static_cast<size_t>(y) * argb->w,
                    static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                    static_cast<size_t>(argb->w) * 4);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return img;
}

#ifndef __EMSCRIPTEN__
// What curl's callbacks share during one transfer. It lives on download's stack, so it must
// outlast curl_easy_perform.
struct Download {
    std::vector<unsigned char> bytes;
    rt::PictureRequest* request;
    const std::atomic<bool>* stopping;
    // Tells an oversized download from other failed writes, which curl reports with the same code.
    bool tooLarge = false;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* d = static_cast<Download*>(user);
    size_t n = size * count;
    // Tested before the bytes are added, so the buffer never grows past the limit; a download of
    // exactly the limit passes.
    if (d->bytes.size() + n > PictureLoader::kMaxDownloadBytes) {
        d->tooLarge = true;
        return 0;  // aborts the transfer
    }
    d->bytes.insert(d->bytes.end(), data, data + n);
    return n;
}

// A result other than 0 makes curl abort. curl also calls this while no data arrives, so a stalled
// transfer can still be cancelled or stopped at closing.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* d = static_cast<Download*>(user);
    return (d->request->cancelled() || *d->stopping) ? 1 : 0;
}

#endif

}  // namespace

PictureLoader::PictureLoader() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

PictureLoader::~PictureLoader() {
    {
        // The flag is set under the lock so that the worker cannot test it, find it unset and then
        // miss the wake-up. Requests still queued fail here; the one being downloaded is failed by
        // the worker once onProgress sees the flag.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        for (auto& r : queue_) r->fail("the game is closing");
        queue_.clear();
    }
    wake_.notify_all();
    // There is no thread to join if no download was ever queued. The join must come before curl's
    // global cleanup, since the worker may still be using curl.
    if (worker_.joinable()) worker_.join();
#ifdef __EMSCRIPTEN__
    while (!pageFetches_.empty()) abandon(pageFetches_.begin()->first, "the game is closing");
#else
    if (curlReady_) curl_global_cleanup();
#endif
}

std::shared_ptr<rt::Image> PictureLoader::decode(const void* bytes, size_t size, std::string& error) {
    // The size first, from the header: only a PNG or a JPEG of an acceptable size reaches its decoder.
    const auto declared = readPictureSize(static_cast<const unsigned char*>(bytes), size);
    if (!declared) {
        error = "not a picture: no PNG or JPEG header with a size";
        return nullptr;
    }
    // Multiplied in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and pass. 2048 x 2048 is
    // just accepted.
    if (static_cast<uint64_t>(declared->width) * declared->height > kMaxPicturePixels) {
        error = "declares " + std::to_string(declared->width) + " x " + std::to_string(declared->height) +
                " pixels, more than the " + std::to_string(kMaxPicturePixels) + " a picture may have";
        return nullptr;
    }
    // SDL reads the caller's memory in place, so `bytes` must stay valid until the decoder
    // returns.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(std::min<size_t>(size, INT32_MAX)));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    // The decoder is the one the header check chose. Neither closes the stream, so it is closed
    // here whether or not the load worked.
    SDL_Surface* loaded = declared->format == PictureSize::Format::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    return fromSurface(loaded, error);
}

std::shared_ptr<rt::Image> PictureLoader::decodeFile(const std::string& path, std::string& error) {
    // Read whole (within the download limit), so a file goes through the same checks as a download.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = std::strerror(errno);
        return nullptr;
    }
    std::vector<unsigned char> bytes;
    unsigned char chunk[64 * 1024];
    size_t got = 0;
    // Stops at the first chunk that passes the limit, so a huge file costs at most one chunk more
    // than the limit.
    while (bytes.size() <= kMaxDownloadBytes && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    // fread gives 0 at the end of the file and on an error alike; only the stream can tell which,
    // and only before it is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        error = "cannot be read";
        return nullptr;
    }
    if (bytes.size() > kMaxDownloadBytes) {
        error = "larger than " + std::to_string(kMaxDownloadBytes >> 20) + " MiB";
        return nullptr;
    }
    return decode(bytes.data(), bytes.size(), error);
}

// Returns a request even on failure, never null; callers learn the outcome from the request.
std::shared_ptr<rt::PictureRequest> PictureLoader::fetch(const std::string& address) {
    auto request = std::make_shared<rt::PictureRequest>(address);
    const std::string scheme = lower(address.substr(0, address.find(':') + 1));
    if (hasScheme(address) && scheme != "file:" && scheme != "http:" && scheme != "https:") {
        request->fail("only http(s) addresses and local files are fetched");
        return request;
    }
    if (scheme == "http:" || scheme == "https:") {
#ifdef __EMSCRIPTEN__
        // The page downloads through the browser's own fetch, which answers on the game's thread.
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = 60000;
        // The callbacks are static and find their loader through this pointer.
        attr.userData = this;
        attr.onsuccess = pageFetchSucceeded;
        attr.onerror = pageFetchFailed;
        attr.onprogress = pageFetchProgress;
        // An entry in pageFetches_ means that the fetch's request is not settled yet.
        if (emscripten_fetch_t* f = emscripten_fetch(&attr, address.c_str())) pageFetches_[f] = request;
        else request->fail("cannot start a download");
        return request;
#else
        // curl's global set-up (its TLS library's too) costs about a millisecond, so it waits for the
        // first download; it runs once, here on the game's thread, before the worker starts (it is
        // not thread-safe).
        if (!curlTried_) {
            curlTried_ = true;
            curlReady_ = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        }
        if (!curlReady_) {
            request->fail("the download library could not be started");
            return request;
        }
        {
            // A worker started here blocks on this mutex until the request is in the queue. If it
            // is busy instead, the notification is not needed: it looks at the queue before it
            // waits again.
            std::lock_guard<std::mutex> lock(mutex_);
            if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
            queue_.push_back(request);
        }
        wake_.notify_one();
        return request;
#endif
    }
    // A local file: "file://" + absolute path, or a path.
    std::string path = address;
    if (hasScheme(address)) {
        path = address.substr(5);
        if (startsWith(path, "//")) {
            path = path.substr(2);
            if (startsWith(path, "localhost/")) path = path.substr(9);
            if (!startsWith(path, "/")) {
                request->fail("a file address names a file on this machine");
                return request;
            }
        }
    }
    std::string error;
    if (auto img = decodeFile(path, error)) request->succeed(std::move(img));
    else request->fail(error.empty() ? "cannot be read" : error);
    return request;
}

void PictureLoader::work() {
    while (true) {
        std::shared_ptr<rt::PictureRequest> request;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            // Checked before the queue is touched, because the destructor has emptied it by then.
            if (stopping_) {
                SDL_TLSCleanup();  // SDL's error text of this thread, which SDL did not start
                return;
            }
            // Taken out under the lock but downloaded after it is released, so fetch never waits
            // for a transfer.
            request = std::move(queue_.front());
            queue_.pop_front();
        }
        if (request->cancelled()) {
            request->fail("no longer wanted");
            continue;
        }
        download(*request);
    }
}

#ifdef __EMSCRIPTEN__
// Hands over the request and removes its entry, so one callback at most can settle it; a later one
// for the same fetch gets null.
std::shared_ptr<rt::PictureRequest> PictureLoader::takePageFetch(emscripten_fetch_t* f) {
    auto* self = static_cast<PictureLoader*>(f->userData);
    auto it = self->pageFetches_.find(f);
    if (it == self->pageFetches_.end()) return nullptr;
    auto request = std::move(it->second);
    self->pageFetches_.erase(it);
    return request;
}

void PictureLoader::pageFetchSucceeded(emscripten_fetch_t* f) {
    if (auto request = takePageFetch(f)) {
        std::string error;
        if (request->cancelled()) request->fail("no longer wanted");
        else if (f->numBytes > kMaxDownloadBytes) request->fail("larger than " + std::to_string(kMaxDownloadBytes >> 20) + " MiB");
        else if (auto img = decode(f->data, static_cast<size_t>(f->numBytes), error)) request->succeed(std::move(img));
        else request->fail(error);
    }
    // Closing frees the downloaded data too, so it has to follow the decode.
    emscripten_fetch_close(f);
}

void PictureLoader::pageFetchFailed(emscripten_fetch_t* f) {
    auto* self = static_cast<PictureLoader*>(f->userData);
    if (auto request = takePageFetch(f)) {
        // A close made by abandon arrives here as a failure, and its own reason takes precedence.
        // Only a status from 1 to 999 is reported as a server's answer.
        if (f == self->closing_) request->fail(self->closingWhy_);
        else if (f->status > 0 && f->status < 1000) request->fail("the server answered " + std::to_string(f->status));
        else request->fail("the download failed");
    }
    // A fetch being closed is freed by the close that called this.
    if (f != self->closing_) emscripten_fetch_close(f);
}

void PictureLoader::pageFetchProgress(emscripten_fetch_t* f) {
    auto* self = static_cast<PictureLoader*>(f->userData);
    auto it = self->pageFetches_.find(f);
    if (it == self->pageFetches_.end()) return;
    // The total is 0 while the length is unknown, so the position reached is checked as well.
    // After abandon, both `f` and `it` are invalid.
    if (f->totalBytes > kMaxDownloadBytes || f->dataOffset > kMaxDownloadBytes)
        self->abandon(f, "larger than " + std::to_string(kMaxDownloadBytes >> 20) + " MiB");
    else if (it->second->cancelled())
        self->abandon(f, "no longer wanted");
}

void PictureLoader::abandon(emscripten_fetch_t* f, std::string why) {
    closing_ = f;
    closingWhy_ = std::move(why);
    emscripten_fetch_close(f);  // calls pageFetchFailed, then frees the fetch
    // Cleared because a later fetch could be allocated at the same address and would be taken for
    // the one being closed.
    closing_ = nullptr;
}
#endif

// Runs on the worker, blocks until the transfer ends and settles the request on every path.
void PictureLoader::download(rt::PictureRequest& request) {
#ifdef __EMSCRIPTEN__
    request.fail("downloads in the browser go through the page's fetch");
#else
    CURL* curl = curl_easy_init();
    if (!curl) {
        request.fail("cannot start a download");
        return;
    }
    Download d{{}, &request, &stopping_};
    char why[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, request.address().c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Makes a status of 400 or more an error; otherwise the server's error page would go to
    // decode.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Off the main thread, curl must not use signals for its timeouts.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, why);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &d);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &d);
    // Progress calls are off by default; without this, onProgress would never run.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    // Comes before the result code, which for this abort would only speak of a failed write.
    if (d.tooLarge) {
        request.fail("larger than " + std::to_string(kMaxDownloadBytes >> 20) + " MiB");
    } else if (rc != CURLE_OK) {
        // curl may leave the buffer empty; the code's general text then stands in.
        request.fail(why[0] ? why : curl_easy_strerror(rc));
    } else {
        std::string error;
        if (auto img = decode(d.bytes.data(), d.bytes.size(), error)) request.succeed(std::move(img));
        else request.fail(error);
    }
#endif
}

}  // namespace platform
