#pragma once
// The looks' pictures: SVG files rasterised at the size they are drawn on the screen, each kept as a
// texture until it is drawn at another size. A file that is missing or cannot be drawn is said once
// in the log and then left alone (its look is drawn without it).
//
// Headless (the default) a picture is rasterised when it is first drawn, so a screenshot is the same
// bytes every run. In the window (setAsync) a worker thread rasterises into surfaces, and the main
// thread makes textures of them between frames, within a time budget per frame: a frame never waits
// for a picture. A picture not ready yet is drawn from the texture it has at another size, if any,
// or not at all, until it is. Pictures wanted soon (prefetch) are made ahead the same way. Each size
// a picture is drawn at is a texture of its own. The textures held are bounded in bytes; those drawn
// least recently go first, and never one handed out for the frame being drawn.
#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

// Rasterises the SVG file `file` at w x h pixels into an ARGB8888 surface (the caller frees it); null
// with `error` when the file cannot be read or drawn, or uses what the loader cannot draw.
SDL_Surface* rasteriseSvg(const std::filesystem::path& file, int w, int h, std::string& error);

class SvgPictures {
  public:
    // Larger rasterisations are refused: no screen needs them.
    static constexpr int kMaxSide = 8192;
    // A picture's file larger than this is not read (a room is some tens of kilobytes).
    static constexpr size_t kMaxFileBytes = 4u << 20;

    explicit SvgPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SvgPictures();  // waits for the rasterisation under way
    SvgPictures(const SvgPictures&) = delete;
    SvgPictures& operator=(const SvgPictures&) = delete;

    // Where the keys' files are (KEY -> folder/KEY.svg); a change of folder forgets every picture.
    void setFolder(const std::filesystem::path& folder);
    // Rasterise on a worker thread from now on (the window), rather than when drawn (headless).
    void setAsync(bool on) { async_ = on; }
    bool async() const { return async_; }
    // The bytes of texture held at most (4 per pixel); 0: no bound.
    void setBudget(size_t bytes) { budget_ = bytes; }
    size_t budget() const { return budget_; }

    // The picture `key` to draw now at w x h pixels. Headless it is rasterised now when not held at
    // that size; in the window it is asked for, and the texture held at another size stands in.
    // Null when there is nothing to draw (it cannot be drawn, or is not ready yet).
    SDL_Texture* get(const std::string& key, int w, int h, uint64_t frame);
    // Whether `key` cannot be drawn (it was tried and failed).
    bool broken(const std::string& key) const { return broken_.count(key) != 0; }
    // The picture `key` at w x h will be wanted soon: made in the background (the window only) if it
    // fits in the budget beside what is held; false once it does not (nothing more fits either).
    bool prefetch(const std::string& key, int w, int h, uint64_t frame);
    // Makes textures of the rasterisations finished, for at most `budgetMs` (at least one, if any).
    // True when a picture asked for to be drawn now arrived (the frame should be drawn again).
    bool upload(double budgetMs, uint64_t frame);
    // Rasterisations asked for and not made into textures yet.
    bool waiting() const { return pending_ > 0; }
    // Releases the pictures not drawn or wanted since `before`.
    void dropUnusedSince(uint64_t before);

    size_t held() const;  // textures
    size_t bytes() const { return bytes_; }
    size_t peakBytes() const { return peakBytes_; }
    uint64_t rasterised() const { return rasterised_; }
    // Pictures drawn (in the window) before they were ready at their size: from an old size, or not at all.
    uint64_t notReady() const { return notReady_; }

  private:
    // One size of a picture: its texture once rasterised.
    struct Entry {
        int w = 0, h = 0;
        SDL_Texture* texture = nullptr;  // null until it arrives, and after it made way
        bool wanted = false;             // asked for and not arrived yet
        bool drawNow = false;            // asked for by get() rather than ahead of need
        size_t reserved = 0;             // bytes counted ahead while it is asked for ahead of need
        uint64_t lastUsed = 0;
    };
    struct Job {
        std::string key;
        std::filesystem::path file;
        int w, h;
    };
    struct Done {
        std::string key;
        int w, h;
        SDL_Surface* surface;  // null when it failed
        std::string error;
    };
    void clear();
    Entry* find(const std::string& key, int w, int h);
    Entry& make(const std::string& key, int w, int h);
    void ask(Entry& e, const std::string& key, bool now);
    // Makes the entry's texture from a surface (freed), or marks the key broken.
    void arrive(const std::string& key, int w, int h, SDL_Surface* surface, const std::string& error, uint64_t frame);
    void fail(const std::string& key, const std::filesystem::path& file, const std::string& error);
    // Releases the textures neither drawn nor wanted in `frame`, the least recent first, until `need`
    // more bytes fit in the budget; false when they cannot.
    bool makeRoom(size_t need, uint64_t frame);
    void work();
    void stopWorker();

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    bool async_ = false;
    size_t budget_ = 0;
    // Each picture's sizes (one, or a few when it is drawn at several sizes or while a new size is made).
    std::unordered_map<std::string, std::list<Entry>> entries_;
    std::unordered_set<std::string> broken_;  // said in the log once, not tried again
    size_t bytes_ = 0, peakBytes_ = 0;
    uint64_t rasterised_ = 0;
    uint64_t notReady_ = 0;
    int pending_ = 0;  // jobs asked for whose results have not been taken

    // The worker and what it shares with the main thread.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;  // pictures to draw now at the front, ahead of need at the back
    std::vector<Done> done_;
    bool stopping_ = false;
    std::thread worker_;  // started with the first job
};

}  // namespace platform
