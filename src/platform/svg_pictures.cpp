#include "platform/svg_pictures.h"

#include <SDL_image.h>
#ifndef __EMSCRIPTEN__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "platform/renderer.h"
#include "runtime/log.h"
#include "runtime/picture_check.h"

namespace platform {

namespace {

SDL_Surface* loadSized(const std::string& text, int w, int h, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* drawn = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!drawn) error = std::string("is not a picture the loader can draw (") + IMG_GetError() + ")";
    return drawn;
}

}  // namespace

SDL_Surface* rasteriseSvg(const std::filesystem::path& file, int w, int h, std::string& error) {
    if (w < 1 || h < 1 || w > SvgPictures::kMaxSide || h > SvgPictures::kMaxSide) {
        error = "cannot be drawn at " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
        return nullptr;
    }
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot be read";
        return nullptr;
    }
    if (size > SvgPictures::kMaxFileBytes) {
        error = "is larger than " + std::to_string(SvgPictures::kMaxFileBytes >> 20) + " MiB";
        return nullptr;
    }
    std::string text(static_cast<size_t>(size), '\0');
    std::ifstream in(file, std::ios::binary);
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        error = "cannot be read";
        return nullptr;
    }
    // What the loader would draw wrong without a word is refused, as the art check refuses it.
    rt::SvgShape shape;
    if (std::string fault = rt::svgFault(text, shape); !fault.empty()) {
        error = "is refused: " + fault;
        return nullptr;
    }
    SDL_Surface* drawn = loadSized(text, w, h, error);
    // The loader keeps the picture's shape, at the smaller of the two scales. A stage stretched
    // unevenly (a window of another shape) would then enlarge it one way and blur it: draw it at the
    // larger scale instead, which is then only narrowed.
    if (drawn && (drawn->w < w - 1 || drawn->h < h - 1)) {
        const double k = std::max(static_cast<double>(w) / drawn->w, static_cast<double>(h) / drawn->h);
        const int kw = static_cast<int>(std::ceil(drawn->w * k)), kh = static_cast<int>(std::ceil(drawn->h * k));
        SDL_FreeSurface(drawn);
        drawn = kw <= SvgPictures::kMaxSide && kh <= SvgPictures::kMaxSide ? loadSized(text, kw, kh, error)
                                                                          : loadSized(text, w, h, error);
    }
    if (!drawn) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, kSurfaceFormat, 0);
    SDL_FreeSurface(drawn);
    if (!argb) error = SDL_GetError();
    return argb;
}

SvgPictures::~SvgPictures() {
    stopWorker();
    clear();
}

void SvgPictures::stopWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void SvgPictures::clear() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ -= static_cast<int>(jobs_.size() + done_.size());
        jobs_.clear();
        for (Done& d : done_)
            if (d.surface) SDL_FreeSurface(d.surface);
        done_.clear();
    }
    for (auto& [key, sizes] : entries_)
        for (Entry& e : sizes)
            if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
    broken_.clear();
    bytes_ = 0;
}

void SvgPictures::setFolder(const std::filesystem::path& folder) {
    if (folder == folder_) return;
    clear();
    folder_ = folder;
}

void SvgPictures::fail(const std::string& key, const std::filesystem::path& file, const std::string& error) {
    if (!broken_.insert(key).second) return;
    rt::log(rt::LogLevel::Error, "picture '" + key + "' (" + file.string() + ") " + error + "; its look is drawn without it");
}

SvgPictures::Entry* SvgPictures::find(const std::string& key, int w, int h) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    for (Entry& e : it->second)
        if (e.w == w && e.h == h) return &e;
    return nullptr;
}

SvgPictures::Entry& SvgPictures::make(const std::string& key, int w, int h) {
    std::list<Entry>& sizes = entries_[key];
    sizes.push_back(Entry{});
    sizes.back().w = w;
    sizes.back().h = h;
    return sizes.back();
}

size_t SvgPictures::held() const {
    size_t n = 0;
    for (const auto& [key, sizes] : entries_)
        for (const Entry& e : sizes) n += e.texture != nullptr;
    return n;
}

SDL_Texture* SvgPictures::get(const std::string& key, int w, int h, uint64_t frame) {
    Entry* e = find(key, w, h);
    if (e) {
        e->lastUsed = frame;
        if (e->texture) return e->texture;
    }
    if (broken(key)) return nullptr;
    if (!e) e = &make(key, w, h);
    e->lastUsed = frame;
    if (!async_) {
        std::string error;
        SDL_Surface* surface = rasteriseSvg(folder_ / (key + ".svg"), w, h, error);
        e->wanted = true;
        arrive(key, w, h, surface, error, frame);
        e = find(key, w, h);
        return e ? e->texture : nullptr;
    }
    ask(*e, key, true);
    ++notReady_;
    // Until it arrives, the picture at another size stands in (the nearest in width).
    SDL_Texture* standIn = nullptr;
    int off = 0;
    for (Entry& other : entries_[key])
        if (other.texture && (!standIn || std::abs(other.w - w) < off)) {
            standIn = other.texture;
            off = std::abs(other.w - w);
            other.lastUsed = frame;  // drawn this frame: it must not go before the frame is issued
        }
    return standIn;
}

bool SvgPictures::prefetch(const std::string& key, int w, int h, uint64_t frame) {
    if (!async_ || broken(key)) return true;
    if (Entry* e = find(key, w, h); e && (e->texture || e->wanted)) {
        e->lastUsed = frame;
        return true;
    }
    // Room for it: what was neither drawn nor wanted this frame makes way, the least recent first.
    const size_t need = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    if (!makeRoom(need, frame)) return false;
    Entry* e = find(key, w, h);
    if (!e) e = &make(key, w, h);
    e->lastUsed = frame;
    ask(*e, key, false);
    // Counted now, so that what is planned after it finds the room it takes.
    bytes_ += need;
    e->reserved = need;
    return true;
}

void SvgPictures::ask(Entry& e, const std::string& key, bool now) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (e.wanted) {
        // Asked for ahead of need and wanted now: to the front of the queue.
        if (now && !e.drawNow) {
            e.drawNow = true;
            auto job = std::find_if(jobs_.begin(), jobs_.end(),
                                    [&](const Job& j) { return j.key == key && j.w == e.w && j.h == e.h; });
            if (job != jobs_.end()) {
                Job moved = std::move(*job);
                jobs_.erase(job);
                jobs_.push_front(std::move(moved));
            }
        }
        return;
    }
    e.wanted = true;
    e.drawNow = now;
    Job job{key, folder_ / (key + ".svg"), e.w, e.h};
    if (now) jobs_.push_front(std::move(job));
    else jobs_.push_back(std::move(job));
    ++pending_;
#ifndef __EMSCRIPTEN__
    if (!worker_.joinable()) {
        // The pictures' pixels are large blocks made on one thread and freed on another: each goes
        // straight to the system and back, rather than raising malloc's threshold and staying in
        // its heaps (which would keep the peak of every size ever rasterised).
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
        worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
#endif
}

void SvgPictures::work() {
    while (true) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (stopping_) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        std::string error;
        SDL_Surface* surface = rasteriseSvg(job.file, job.w, job.h, error);
        std::lock_guard<std::mutex> lock(mutex_);
        done_.push_back({std::move(job.key), job.w, job.h, surface, std::move(error)});
    }
    SDL_TLSCleanup();  // SDL's error text of this thread, which SDL did not start
}

bool SvgPictures::upload(double budgetMs, uint64_t frame) {
    if (pending_ == 0) return false;
    const Uint64 start = SDL_GetPerformanceCounter();
    const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000;
#ifdef __EMSCRIPTEN__
    // The page has no threads: rasterisations here, between frames, stand in for the worker's: at
    // least one, and more while the frame's budget lasts (a room's small things take a few each).
    auto elapsedMs = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerMs; };
    while (!jobs_.empty() && (done_.empty() || elapsedMs() < budgetMs)) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        std::string error;
        SDL_Surface* surface = rasteriseSvg(job.file, job.w, job.h, error);
        done_.push_back({std::move(job.key), job.w, job.h, surface, std::move(error)});
    }
#endif
    bool wanted = false;
    while (true) {
        Done d;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (done_.empty()) break;
            d = std::move(done_.front());
            done_.erase(done_.begin());
        }
        --pending_;
        const Entry* e = find(d.key, d.w, d.h);
        wanted |= e && e->drawNow;
        arrive(d.key, d.w, d.h, d.surface, d.error, frame);
        if (static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerMs >= budgetMs) break;
    }
    return wanted;
}

void SvgPictures::arrive(const std::string& key, int w, int h, SDL_Surface* surface, const std::string& error,
                         uint64_t frame) {
    Entry* e = find(key, w, h);
    // Forgotten since: not wanted.
    if (!e || !e->wanted) {
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    bytes_ -= e->reserved;
    e->reserved = 0;
    e->wanted = false;
    e->drawNow = false;
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
        fail(key, folder_ / (key + ".svg"), surface ? SDL_GetError() : error);
        return;
    }
    ++rasterised_;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    e->texture = texture;
    e->lastUsed = std::max(e->lastUsed, frame);  // not the first to make way for itself
    const size_t size = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    makeRoom(size, frame);
    bytes_ += size;
    peakBytes_ = std::max(peakBytes_, bytes_);
}

// Only textures neither drawn nor wanted in `frame` go: one handed out for this frame is still to be
// drawn (the frame's draws are issued at its end).
bool SvgPictures::makeRoom(size_t need, uint64_t frame) {
    if (budget_ == 0) return true;
    if (need > budget_) return false;
    while (bytes_ + need > budget_) {
        Entry* oldest = nullptr;
        for (auto& [k, sizes] : entries_)
            for (Entry& e : sizes)
                if (e.texture && e.lastUsed < frame && (!oldest || e.lastUsed < oldest->lastUsed)) oldest = &e;
        if (!oldest) return false;  // all of it drawn or wanted in this frame
        SDL_DestroyTexture(oldest->texture);
        oldest->texture = nullptr;
        bytes_ -= static_cast<size_t>(oldest->w) * static_cast<size_t>(oldest->h) * 4;
    }
    return true;
}

void SvgPictures::dropUnusedSince(uint64_t before) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        it->second.remove_if([&](Entry& e) {
            if (e.lastUsed >= before || e.wanted) return false;
            if (e.texture) {
                SDL_DestroyTexture(e.texture);
                bytes_ -= static_cast<size_t>(e.w) * static_cast<size_t>(e.h) * 4;
            }
            return true;
        });
        it = it->second.empty() ? entries_.erase(it) : std::next(it);
    }
}

}  // namespace platform
