// Pictures fetched by the platform: local files at once, http(s) from a server on the loopback address
// off the game thread, every other address refused; and the snow's slideshow fed from that server.
#include "platform/pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "../runtime/runtime_fixture.h"
#include "effects/snow_effect.h"
#include "platform/renderer.h"

namespace {

using State = rt::PictureRequest::State;

// A PNG of w x h in one colour, as bytes and as a file in a temporary folder.
struct Pictures {
    // The process id keeps test programs running at the same time apart. Within one process every
    // instance names the same folder, so two must not be alive together: the first destroyed would
    // delete the other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("escape-pictures-" + std::to_string(::getpid()));
    Pictures() { std::filesystem::create_directories(dir); }
    ~Pictures() { std::filesystem::remove_all(dir); }
    std::filesystem::path png(const std::string& name, int w, int h, SDL_Color c) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, platform::kSurfaceFormat);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        auto path = dir / name;
        IMG_SavePNG(s, path.string().c_str());
        SDL_FreeSurface(s);
        return path;
    }
    // Binary mode keeps the PNG's bytes unaltered. The result is a copy, so the server can go on
    // sending it whatever becomes of the file.
    static std::string bytes(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// Waits (in real time, bounded) until the request is settled.
bool settles(const rt::PictureRequest& r, std::chrono::seconds limit = std::chrono::seconds(10)) {
    // The steady clock does not jump when the system time is set, so the limit holds.
    auto end = std::chrono::steady_clock::now() + limit;
    while (r.state() == State::Pending && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The state is read once more after the loop, so a request that settles right at the deadline
    // still counts. True means only "no longer pending": callers must check for Loaded before they
    // use the image.
    return r.state() != State::Pending;
}

// A server on 127.0.0.1 with an ephemeral port, stopped when the test ends. /held.png waits until the
// test opens the gate.
struct LoopbackServer {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex m;
    std::condition_variable cv;
    // Guarded by m, as is the count below, because the handlers run on the server's threads while
    // the test thread opens the gate.
    bool open = false;
    int requests = 0;

    explicit LoopbackServer(const std::string& png) {
        // The bytes are captured by value: the handlers run long after the constructor's argument,
        // a temporary in these tests, is gone.
        server.Get("/lake.png", [this, png](const httplib::Request&, httplib::Response& res) {
            count();
            res.set_content(png, "image/png");
        });
        server.Get("/held.png", [this, png](const httplib::Request&, httplib::Response& res) {
            // This must come before the lock below: count() takes the same mutex, which is not
            // recursive, so the handler would block itself.
            count();
            std::unique_lock<std::mutex> lock(m);
            // The wait gives up the mutex, so release() and other handlers can take it. With the
            // gate already open it returns at once, and after 10 seconds it answers anyway, so a
            // forgotten gate cannot hold the handler for ever.
            cv.wait_for(lock, std::chrono::seconds(10), [&] { return open; });
            res.set_content(png, "image/png");
        });
        server.Get("/text.png", [this](const httplib::Request&, httplib::Response& res) {
            count();
            // The content type claims a PNG, so only decoding the bytes can show that this is no
            // picture.
            res.set_content("not a picture at all", "image/png");
        });
        server.Get("/elsewhere.png", [this](const httplib::Request&, httplib::Response& res) {
            count();
            res.set_redirect("ftp://127.0.0.1/lake.png");
        });
        // Binding happens here rather than in the thread, so the port is known before any test
        // calls url().
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Waits for the listening loop to start, giving up after 1000 sleeps of a millisecond, so
        // that tests do not normally race the new thread.
        for (int i = 0; i < 1000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // The gate opens first, or a handler still waiting in /held.png could delay the shutdown
        // by up to 10 seconds. The join must come last, after stop() has ended the loop;
        // destroying a thread that was not joined would terminate the program.
        release();
        server.stop();
        thread.join();
    }
    void count() {
        std::lock_guard<std::mutex> lock(m);
        ++requests;
    }
    void release() {
        {
            std::lock_guard<std::mutex> lock(m);
            // Set under the mutex so that the change cannot fall between a handler's check of the
            // flag and its going to sleep, which would lose the wake-up.
            open = true;
        }
        cv.notify_all();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
};

TEST(Pictures, LocalFilesAreThereAtOnce) {
    Pictures pics;
    auto path = pics.png("red.png", 6, 4, {255, 0, 0, 255});
    std::ofstream(pics.dir / "text.png") << "not a picture";
    platform::PictureLoader loader;
    // The temporary path is absolute, so the second form has three slashes (an empty host) and the
    // third names localhost.
    for (const std::string& address : {path.string(), "file://" + path.string(), "file://localhost" + path.string()}) {
        SCOPED_TRACE(address);
        auto r = loader.fetch(address);
        // Checked with no wait in between: a local file must be settled when fetch() returns.
        ASSERT_EQ(r->state(), State::Loaded) << r->error();
        EXPECT_EQ(r->image()->width(), 6);
        EXPECT_EQ(r->image()->height(), 4);
        // (5, 3) is the last pixel of the 6 x 4 picture. rt::argb takes alpha first, while the
        // SDL_Color above has it last.
        EXPECT_EQ(r->image()->at(5, 3), rt::argb(255, 255, 0, 0));
    }
    // Failures come back at once too, with what went wrong.
    for (const std::string& address : {(pics.dir / "none.png").string(), (pics.dir / "text.png").string()}) {
        SCOPED_TRACE(address);
        auto r = loader.fetch(address);
        EXPECT_EQ(r->state(), State::Failed);
        EXPECT_FALSE(r->error().empty());
    }
}

TEST(Pictures, OnlyHttpAddressesAndLocalFilesAreFetched) {
    platform::PictureLoader loader;
    for (const char* address : {"ftp://127.0.0.1/lake.png", "data:image/png;base64,iVBORw0KGgo=", "javascript:alert(1)",
                                "file://otherhost/etc/lake.png", "gopher://127.0.0.1/"}) {
        SCOPED_TRACE(address);
        auto r = loader.fetch(address);
        EXPECT_EQ(r->state(), State::Failed);
    }
}

TEST(Pictures, DownloadsFromTheLoopbackServerOffTheGameThread) {
    Pictures pics;
    LoopbackServer server(Pictures::bytes(pics.png("lake.png", 12, 8, {0, 0, 255, 255})));
    // Declared after the server, so it is destroyed first, while the server is still running.
    platform::PictureLoader loader;
    // The server holds its answer: fetch() has returned all the same, and the request waits.
    auto held = loader.fetch(server.url("/held.png"));
    EXPECT_EQ(held->state(), State::Pending);
    auto plain = loader.fetch(server.url("/lake.png"));  // queued behind it
    // Gives a download that wrongly ignored the gate time to finish, so that the second Pending
    // check means something.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(held->state(), State::Pending);
    server.release();
    ASSERT_TRUE(settles(*held));
    ASSERT_EQ(held->state(), State::Loaded) << held->error();
    EXPECT_EQ(held->image()->width(), 12);
    EXPECT_EQ(held->image()->at(0, 0), rt::argb(255, 0, 0, 255));
    ASSERT_TRUE(settles(*plain));
    EXPECT_EQ(plain->state(), State::Loaded) << plain->error();
    // Failed downloads: a missing page, bytes that are no picture, a redirect away from http(s).
    for (const char* path : {"/missing.png", "/text.png", "/elsewhere.png"}) {
        SCOPED_TRACE(path);
        auto r = loader.fetch(server.url(path));
        ASSERT_TRUE(settles(*r));
        EXPECT_EQ(r->state(), State::Failed);
        EXPECT_FALSE(r->error().empty());
    }
}

TEST(Pictures, ClosingTheLoaderAbandonsDownloadsUnderWay) {
    Pictures pics;
    LoopbackServer server(Pictures::bytes(pics.png("lake.png", 2, 2, {0, 0, 255, 255})));
    // Held outside the loader's scope so that their final states can be read after it is gone.
    std::shared_ptr<rt::PictureRequest> a, b;
    {
        platform::PictureLoader loader;
        a = loader.fetch(server.url("/held.png"));
        b = loader.fetch(server.url("/lake.png"));
    }  // returns without the server answering /held.png
    // There is no settles() here: the loader's destructor must itself have failed both requests.
    // The gate is still shut, and /lake.png, which is answered without delay, fails because it was
    // queued behind the held one.
    EXPECT_EQ(a->state(), State::Failed);
    EXPECT_EQ(b->state(), State::Failed);
}

TEST(Pictures, TheSlideshowShowsPicturesServedOverHttpAndSkipsFailedOnes) {
    Pictures pics;
    LoopbackServer server(Pictures::bytes(pics.png("lake.png", 16, 8, {0, 0, 255, 255})));
    platform::PictureLoader loader;
    rtt::World w(R"({"clips": [{"class": "SnowEffect"}]})");
    // The binding must precede create(), since the static cast below relies on getting a
    // SnowEffect.
    w.rt->bindClass("SnowEffect", [](rt::Runtime& r, const rt::ClipDef& d) { return std::make_shared<effects::SnowEffect>(r, d); });
    w.rt->setPictureSource(&loader);
    auto snow = std::static_pointer_cast<effects::SnowEffect>(w.rt->create("SnowEffect"));
    w.stage().addChild(snow);
    rtt::LogCapture log;
    // Port 9 on the loopback address: nothing listens there.
    snow->load({{"picture", {{"url", server.url("/lake.png")}, {"duration", "4"}}},
                {"picture", {{"url", "http://127.0.0.1:9/nothing.png"}, {"duration", "4"}}}});
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The download advances in real time on another thread and the effect by frames, so each turn
    // gives a little of both.
    while (snow->fetching() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        w.frames(1);
    }
    ASSERT_NE(snow->picture()->image, nullptr);
    EXPECT_EQ(snow->picture()->image->width(), 16);
    // The larger ratio wins: the width alone would need only 800 / 16 = 50.
    EXPECT_FLOAT_EQ(snow->picture()->scaleX, 60);  // cover fit: 480 / 8
    // The second entry fails; the blue picture is kept as the still image.
    w.frames(100);
    end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (snow->fetching() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        w.frames(1);
    }
    EXPECT_EQ(snow->picture()->image, nullptr);
    ASSERT_NE(snow->stillImage()->image, nullptr);
    // The 16 x 8 source has no row 10, so this pixel belongs to a larger still image.
    EXPECT_EQ(snow->stillImage()->image->at(10, 10), rt::argb(255, 0, 0, 255));
    EXPECT_EQ(log.count("nothing.png"), 1);
}

}  // namespace
