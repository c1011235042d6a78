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
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "../runtime/runtime_fixture.h"
#include "effects/snow_effect.h"
#include "platform/picture_size.h"
#include "platform/renderer.h"

namespace {

using State = rt::PictureRequest::State;

// A PNG of w x h in one colour, as bytes and as a file in a temporary folder.
struct Pictures {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("escape-pictures-" + std::to_string(::getpid()));
    Pictures() { std::filesystem::create_directories(dir); }
    ~Pictures() { std::filesystem::remove_all(dir); }
    std::filesystem::path png(const std::string& name, int w, int h, SDL_Color c) { return save(name, w, h, c, false); }
    std::filesystem::path jpeg(const std::string& name, int w, int h, SDL_Color c) { return save(name, w, h, c, true); }
    std::filesystem::path file(const std::string& name, const std::string& bytes) {
        auto path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string bytes(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::filesystem::path save(const std::string& name, int w, int h, SDL_Color c, bool jpeg) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, platform::kSurfaceFormat);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        auto path = dir / name;
        if (jpeg) IMG_SaveJPG(s, path.string().c_str(), 90);
        else IMG_SavePNG(s, path.string().c_str());
        SDL_FreeSurface(s);
        return path;
    }
};

void bigEndian(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(v >> shift);
}

uint32_t crc32(const std::string& data) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char byte : data) {
        crc ^= byte;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// A well-formed PNG header declaring w x h pixels (8-bit RGB), with image data of one byte: a file
// of a hundred bytes that asks for a picture of any size.
std::string declaredPng(uint32_t w, uint32_t h) {
    auto chunk = [](std::string& out, const char* type, const std::string& data) {
        bigEndian(out, static_cast<uint32_t>(data.size()));
        const std::string typed = type + data;
        out += typed;
        bigEndian(out, crc32(typed));
    };
    std::string ihdr;
    bigEndian(ihdr, w);
    bigEndian(ihdr, h);
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);
    // A zlib stream of one stored block holding one zero byte.
    const std::string idat("\x78\x01\x01\x01\x00\xfe\xff\x00\x00\x01\x00\x01", 12);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", idat);
    chunk(png, "IEND", "");
    return png;
}

// A real JPEG whose frame header is made to declare w x h pixels.
std::string declaredJpeg(Pictures& pics, uint16_t w, uint16_t h) {
    std::string jpeg = Pictures::bytes(pics.jpeg("small.jpg", 8, 8, {0, 200, 0, 255}));
    const size_t sof = jpeg.find(std::string("\xff\xc0\x00\x11\x08", 5));  // baseline, 3 components
    if (sof == std::string::npos) return {};
    std::string size;
    bigEndian(size, static_cast<uint32_t>(h) << 16 | w);
    jpeg.replace(sof + 5, 4, size);
    return jpeg;
}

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

    explicit LoopbackServer(const std::string& png, const std::map<std::string, std::string>& more = {}) {
        for (const auto& file : more)
            server.Get(file.first, [this, bytes = file.second](const httplib::Request&, httplib::Response& res) {
                count();
                res.set_content(bytes, "image/png");
            });
        server.Get("/lake.png", [this, png](const httplib::Request&, httplib::Response& res) {
            count();
            res.set_content(png, "image/png");
        });
        server.Get("/held.png", [this, png](const httplib::Request&, httplib::Response& res) {
            count();
            std::unique_lock<std::mutex> lock(m);
            cv.wait_for(lock, std::chrono::seconds(10), [&] { return open; });
            res.set_content(png, "image/png");
        });
        server.Get("/text.png", [this](const httplib::Request&, httplib::Response& res) {
            count();
            res.set_content("not a picture at all", "image/png");
        });
        server.Get("/elsewhere.png", [this](const httplib::Request&, httplib::Response& res) {
            count();
            res.set_redirect("ftp://127.0.0.1/lake.png");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        for (int i = 0; i < 1000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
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

// The size comes from the header alone: every prefix of a picture gives nothing or the full size
// (each prefix in a buffer of its own length, so a read past it is caught by the sanitizers).
TEST(Pictures, TheDeclaredSizeIsReadFromTheHeaderWithinItsBytes) {
    Pictures pics;
    using F = platform::PictureSize::Format;
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<F> format;  // none: no size
        uint32_t w = 0, h = 0;
    };
    const std::string jpeg = Pictures::bytes(pics.jpeg("a.jpg", 6, 4, {0, 0, 255, 255}));
    const Case cases[] = {
        {"a PNG", Pictures::bytes(pics.png("a.png", 6, 4, {0, 0, 255, 255})), F::Png, 6, 4},
        {"a JPEG", jpeg, F::Jpeg, 6, 4},
        {"a PNG declaring 16384 x 16384", declaredPng(16384, 16384), F::Png, 16384, 16384},
        {"a JPEG declaring 16384 x 16384", declaredJpeg(pics, 16384, 16384), F::Jpeg, 16384, 16384},
        // The decoder skips stray bytes before a marker; so does the reader.
        {"a JPEG with stray bytes after its start", jpeg.substr(0, 2) + std::string("\x12\x00\xff\x00", 4) + jpeg.substr(2), F::Jpeg, 6, 4},
        {"a PNG declaring no width", declaredPng(0, 4), std::nullopt},
        {"a PNG declaring a width past the format's", declaredPng(0x80000000u, 4), std::nullopt},
        {"a JPEG whose scan comes before its frame header", std::string("\xff\xd8\xff\xda\x00\x02\xff\xc0", 8), std::nullopt},
        {"a JPEG with a segment shorter than its length", std::string("\xff\xd8\xff\xe0\x00\x01\xff\xc0", 8), std::nullopt},
        {"text", "not a picture at all", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto size = platform::readPictureSize(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size());
        ASSERT_EQ(size.has_value(), c.format.has_value());
        if (!size) continue;
        EXPECT_EQ(size->format, *c.format);
        EXPECT_EQ(size->width, c.w);
        EXPECT_EQ(size->height, c.h);
        bool found = false;
        for (size_t n = 0; n < c.bytes.size(); ++n) {
            auto prefix = std::make_unique<unsigned char[]>(n + (n == 0));
            std::memcpy(prefix.get(), c.bytes.data(), n);
            auto p = platform::readPictureSize(prefix.get(), n);
            ASSERT_TRUE(!found || p) << "lost again at " << n;
            found = p.has_value();
            if (p) {
                EXPECT_TRUE(p->width == c.w && p->height == c.h) << n;
            }
        }
    }
}

// A picture that declares more than 2048 x 2048 pixels is refused from its header, before it is
// decoded, so a small file cannot make the game decode gigabytes; a local file and a download alike.
TEST(Pictures, PicturesDeclaringTooManyPixelsAreRefusedBeforeDecoding) {
    Pictures pics;
    struct Case {
        const char* name;
        std::string bytes;
        const char* refusal;  // null: it loads
    };
    const Case cases[] = {
        {"limit.png", Pictures::bytes(pics.png("limit.png", 2048, 2048, {0, 0, 255, 255})), nullptr},
        {"over.png", Pictures::bytes(pics.png("over.png", 2049, 2048, {0, 0, 255, 255})), "declares 2049 x 2048 pixels"},
        {"huge.png", declaredPng(16384, 16384), "declares 16384 x 16384 pixels"},
        {"huge.jpg", declaredJpeg(pics, 16384, 16384), "declares 16384 x 16384 pixels"},
    };
    std::map<std::string, std::string> served;
    for (const auto& c : cases) served["/" + std::string(c.name)] = c.bytes;
    LoopbackServer server("", served);
    platform::PictureLoader loader;
    for (const auto& c : cases)
        for (bool local : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (local ? " as a local file" : " downloaded"));
            auto r = loader.fetch(local ? pics.file(c.name, c.bytes).string() : server.url("/" + std::string(c.name)));
            ASSERT_TRUE(settles(*r));
            if (!c.refusal) {
                ASSERT_EQ(r->state(), State::Loaded) << r->error();
                EXPECT_EQ(r->image()->width(), 2048);
                continue;
            }
            EXPECT_EQ(r->state(), State::Failed);
            EXPECT_NE(r->error().find(c.refusal), std::string::npos) << r->error();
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

// Failed entries: nothing listening, and pictures too large (served and local), each one log line.
TEST(Pictures, TheSlideshowShowsPicturesServedOverHttpAndSkipsFailedOnes) {
    Pictures pics;
    LoopbackServer server(Pictures::bytes(pics.png("lake.png", 16, 8, {0, 0, 255, 255})),
                          {{"/huge.png", declaredPng(16384, 16384)}});
    const std::string hugeJpeg = pics.file("huge.jpg", declaredJpeg(pics, 16384, 16384)).string();
    platform::PictureLoader loader;
    rtt::World w(R"({"clips": [{"class": "SnowEffect"}]})");
    w.rt->classes().bindClass("SnowEffect", [](rt::Runtime& r, const rt::ClipDef& d) { return std::make_shared<effects::SnowEffect>(r, d); });
    w.rt->setPictureSource(&loader);
    auto snow = std::static_pointer_cast<effects::SnowEffect>(w.rt->classes().create("SnowEffect"));
    w.stage().addChild(snow);
    rtt::LogCapture log;
    auto settle = [&] {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (snow->fetching() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            w.frames(1);
        }
    };
    // Port 9 on the loopback address: nothing listens there.
    snow->load({{"picture", {{"url", server.url("/lake.png")}, {"duration", "4"}}},
                {"picture", {{"url", "http://127.0.0.1:9/nothing.png"}, {"duration", "4"}}},
                {"picture", {{"url", server.url("/huge.png")}, {"duration", "4"}}},
                {"picture", {{"url", hugeJpeg}, {"duration", "4"}}}});
    settle();
    ASSERT_NE(snow->picture()->image, nullptr);
    EXPECT_EQ(snow->picture()->image->width(), 16);
    EXPECT_FLOAT_EQ(snow->picture()->scaleX, 60);  // cover fit: 480 / 8
    // The other entries fail; the blue picture is kept as the still image.
    for (const char* name : {"nothing.png", "huge.png", "huge.jpg"}) {
        SCOPED_TRACE(name);
        w.frames(100);
        settle();
        EXPECT_EQ(snow->picture()->image, nullptr);
        ASSERT_NE(snow->stillImage()->image, nullptr);
        EXPECT_EQ(snow->stillImage()->image->at(10, 10), rt::argb(255, 0, 0, 255));
        EXPECT_EQ(log.count(name), 1);
    }
    EXPECT_EQ(log.count("16384 x 16384"), 2);
}

}  // namespace
