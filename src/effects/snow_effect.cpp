#include "effects/snow_effect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "runtime/log.h"

namespace effects {
namespace {

constexpr int kSubsamples = 8;  // per pixel and axis when a flake sample is rendered

// A number as the slideshow writes it: the whole text, blanks around it allowed; else nothing.
std::optional<double> number(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const char* s = text->c_str();
    while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r') ++s;
    if (!*s) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(s, &end);
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    if (end == s || *end || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Straight ARGB to premultiplied floats and back.
struct Px {
    float a = 0, r = 0, g = 0, b = 0;
};
Px premultiplied(uint32_t c) {
    float a = static_cast<float>(c >> 24) / 255.0f;
    return {a, a * static_cast<float>((c >> 16) & 0xff), a * static_cast<float>((c >> 8) & 0xff),
            a * static_cast<float>(c & 0xff)};
}
uint32_t straight(const Px& p) {
    if (p.a <= 0) return 0;
    auto ch = [&](float v) { return static_cast<uint8_t>(std::clamp(std::lround(v / p.a), 0L, 255L)); };
    uint8_t a = static_cast<uint8_t>(std::clamp(std::lround(p.a * 255.0f), 0L, 255L));
    return a ? rt::argb(a, ch(p.r), ch(p.g), ch(p.b)) : 0;
}

// One pass of a box blur `width` pixels wide (fractional ends weigh less) along rows or columns.
void boxBlur(std::vector<Px>& img, int w, int h, double width, bool alongRows) {
    const double half = width / 2;
    const int reach = static_cast<int>(std::ceil(half - 0.5));
    if (reach <= 0) return;
    std::vector<float> weight(static_cast<size_t>(reach) + 1);
    double sum = 0;
    for (int k = 0; k <= reach; ++k) {
        double lo = std::max(k - 0.5, -half), hi = std::min(k + 0.5, half);
        weight[k] = static_cast<float>(std::max(0.0, hi - lo));
        sum += k ? 2 * weight[k] : weight[k];
    }
    for (auto& wk : weight) wk = static_cast<float>(wk / sum);
    const int lines = alongRows ? h : w, len = alongRows ? w : h;
    std::vector<Px> line(static_cast<size_t>(len));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> Px& { return alongRows ? img[static_cast<size_t>(l) * w + i] : img[static_cast<size_t>(i) * w + l]; };
        for (int i = 0; i < len; ++i) {
            Px acc;
            for (int k = -reach; k <= reach; ++k) {
                int j = i + k;
                if (j < 0 || j >= len) continue;  // transparent beyond the edge
                const Px& p = at(j);
                float wk = weight[static_cast<size_t>(std::abs(k))];
                acc.a += wk * p.a;
                acc.r += wk * p.r;
                acc.g += wk * p.g;
                acc.b += wk * p.b;
            }
            line[static_cast<size_t>(i)] = acc;
        }
        for (int i = 0; i < len; ++i) at(i) = line[static_cast<size_t>(i)];
    }
}

// The colour of `img` at (x, y) in its pixels, bilinear, transparent outside.
Px bilinear(const rt::Image& img, double x, double y) {
    x -= 0.5;
    y -= 0.5;
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = static_cast<float>(x - x0), fy = static_cast<float>(y - y0);
    Px out;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            // Edge pixels extend outward, so a cover-fitted picture has no dark seam.
            int px = std::clamp(x0 + dx, 0, img.width() - 1), py = std::clamp(y0 + dy, 0, img.height() - 1);
            float wk = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            Px p = premultiplied(img.at(px, py));
            out.a += wk * p.a;
            out.r += wk * p.r;
            out.g += wk * p.g;
            out.b += wk * p.b;
        }
    return out;
}

}  // namespace

// A flake sample: a shape (a filled rectangle or the default round flake) or an image, with its
// bounds in its own coordinates.
struct SnowEffect::Sample {
    enum class Kind { Circle, Rect, Image } kind = Kind::Circle;
    rt::Rect bounds{-5, -5, 10, 10};
    uint32_t color = rt::argb(255, 255, 255, 255);
    std::shared_ptr<rt::Image> image;

    // The colour at a point of the sample (straight ARGB), transparent outside it.
    uint32_t at(double x, double y) const {
        switch (kind) {
            case Kind::Circle: return x * x + y * y <= 25 ? color : 0;
            case Kind::Rect: return bounds.contains({static_cast<float>(x), static_cast<float>(y)}) ? color : 0;
            case Kind::Image: {
                double ix = std::floor(x - bounds.x), iy = std::floor(y - bounds.y);
                if (ix < 0 || iy < 0 || ix >= image->width() || iy >= image->height()) return 0;
                return image->at(static_cast<int>(ix), static_cast<int>(iy));
            }
        }
        return 0;
    }
};

SnowEffect::SnowEffect(rt::Runtime& rt, const rt::ClipDef& def) : rt::Clip(&rt, &def), rng_(seed) {
    width_ = wantWidth_ = rt::Runtime::kStageWidth;
    height_ = wantHeight_ = rt::Runtime::kStageHeight;
    mouseEnabled = false;
    mouseChildren = false;
}

// Construction: the stage's size, scale 1, and none of the children the art placed in it.
void SnowEffect::constructed() {
    scaleX = scaleY = 1;
    while (numChildren() > 0) {
        auto keep = children().back();
        keep->destroy();
    }
}

void SnowEffect::restartChange() {
    changeFrame_ = 0;
    wind_.start = wind_.value;
    gravity_.start = gravity_.value;
}

void SnowEffect::setWind(double v) {
    wind_.target = v;
    restartChange();
}

void SnowEffect::setGravity(double v) {
    gravity_.target = v;
    restartChange();
}

void SnowEffect::setComponentInspectorSetting(bool v) {
    if (!v) setUp();
}

std::vector<SnowEffect::Sample> SnowEffect::resolveSamples() const {
    std::vector<Sample> out;
    // Last to first, as named; a name the registry lacks gives the default flake.
    for (auto it = flakeSamples.rbegin(); it != flakeSamples.rend(); ++it) {
        Sample s;
        const std::string& name = *it;
        if (const rt::ClipDef* def = runtime_->library().find(name)) {
            // A class of the art is a shape: its first look's rectangle in its fill.
            if (const rt::Look* l = def->lookAt(1); l && !l->rect.empty()) {
                s.kind = Sample::Kind::Rect;
                s.bounds = l->rect;
                rt::Color c = l->fill.value_or(rt::Color{255, 255, 255, 255});
                s.color = rt::argb(c.a, c.r, c.g, c.b);
            }
        } else if (rt::PictureSource* src = runtime_->pictures()) {
            // Otherwise a picture file; only one that is there at once (a local file) serves.
            auto req = src->fetch(name);
            if (auto img = req->image()) {
                req->cancel();
                s.kind = Sample::Kind::Image;
                s.bounds = {0, 0, static_cast<float>(img->width()), static_cast<float>(img->height())};
                s.image = std::move(img);
            } else {
                req->cancel();
                rt::log(rt::LogLevel::Warn, "snow: flake sample '" + name + "' not found; the default flake is used");
            }
        }
        out.push_back(std::move(s));
    }
    if (out.empty()) out.emplace_back();
    std::reverse(out.begin(), out.end());  // sample i of the layer is flake i's image, mod their count
    return out;
}

void SnowEffect::setUp() {
    if (setUp_) return;
    setUp_ = true;
    rng_.seed(seed);
    // 1. The background: the still image of the previous picture, and later the picture above it.
    background_ = std::make_shared<rt::DisplayObject>(runtime_);
    background_->name = "background";
    still_ = std::make_shared<rt::Bitmap>(runtime_);
    still_->name = "still";
    still_->smoothing = true;
    background_->addChild(still_);
    addChildAt(background_, 0);
    // 2. Flakes per layer.
    numOfFlakes = 1 + std::max(0, numOfFlakes) / kLayers;
    // 3. The samples.
    const std::vector<Sample> samples = resolveSamples();
    // 4. The layers: every sample rendered once per depth, scaled and blurred; then the flakes.
    flakes_ = std::make_shared<rt::SpriteBatch>(runtime_);
    flakes_->name = "flakes";
    const size_t perLayer = static_cast<size_t>(numOfFlakes);
    flakes_->sprites.reserve(perLayer * kLayers);
    drift_.reserve(perLayer * kLayers);
    for (int d = 0; d < kLayers; ++d) {
        Layer layer;
        layer.depth = d;
        layer.size = layerSize(d);
        layer.blur = layerBlur(d);
        const double b = layer.blur, k = layer.size / 6;
        for (const Sample& s : samples) {
            const double w = s.bounds.w, h = s.bounds.h;
            const int iw = 1 + static_cast<int>(std::floor(2 * b + w)), ih = 1 + static_cast<int>(std::floor(2 * b + h));
            layer.imageWidth = iw;
            layer.imageHeight = ih;
            // The sample's origin sits at (b + w/2, b + h/2); the sample is drawn scaled about it.
            const double ox = b + w / 2, oy = b + h / 2;
            std::vector<Px> px(static_cast<size_t>(iw) * ih);
            for (int y = 0; y < ih; ++y)
                for (int x = 0; x < iw; ++x) {
                    Px acc;
                    for (int sy = 0; sy < kSubsamples; ++sy)
                        for (int sx = 0; sx < kSubsamples; ++sx) {
                            double lx = (x + (sx + 0.5) / kSubsamples - ox) / k, ly = (y + (sy + 0.5) / kSubsamples - oy) / k;
                            Px p = premultiplied(s.at(lx, ly));
                            acc.a += p.a;
                            acc.r += p.r;
                            acc.g += p.g;
                            acc.b += p.b;
                        }
                    const float n = kSubsamples * kSubsamples;
                    px[static_cast<size_t>(y) * iw + x] = {acc.a / n, acc.r / n, acc.g / n, acc.b / n};
                }
            // Two passes of the blur, each across and down.
            for (int pass = 0; pass < 2; ++pass) {
                boxBlur(px, iw, ih, b, true);
                boxBlur(px, iw, ih, b, false);
            }
            // The empty margin is cut away; the image keeps its place through its origin.
            int l = iw, t = ih, r = -1, bt = -1;
            for (int y = 0; y < ih; ++y)
                for (int x = 0; x < iw; ++x)
                    if (straight(px[static_cast<size_t>(y) * iw + x]) >> 24) {
                        l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), bt = std::max(bt, y);
                    }
            if (r < 0) l = t = r = bt = 0;
            auto img = std::make_shared<rt::Image>(r - l + 1, bt - t + 1);
            for (int y = t; y <= bt; ++y)
                for (int x = l; x <= r; ++x) img->set(x - l, y - t, straight(px[static_cast<size_t>(y) * iw + x]));
            img->originX = static_cast<float>(-l);
            img->originY = static_cast<float>(-t);
            flakes_->images.push_back(std::move(img));
        }
        layer.first = flakes_->sprites.size();
        layer.count = perLayer;
        std::uniform_real_distribution<double> px(0, width_), py(0, height_), drift(-layer.size, layer.size);
        for (size_t i = 0; i < perLayer; ++i) {
            rt::Sprite f;
            f.image = static_cast<uint32_t>(d * samples.size() + i % samples.size());
            f.x = static_cast<float>(px(rng_));
            f.y = static_cast<float>(py(rng_));
            flakes_->sprites.push_back(f);
            drift_.push_back(static_cast<float>(drift(rng_)));
        }
        layers_.push_back(layer);
    }
    flakes_->changed();
    // 5. The flakes above the background; they take no pointer input.
    addChildAt(flakes_, childIndex(background_.get()) + 1);
    // 6. The update on every frame from now on.
    on(rt::EventType::EnterFrame, "snowUpdate", [this](const rt::Event&) { update(); });
}

void SnowEffect::update() {
    if (!setUp_) return;
    // A download that has finished since the last frame is shown now.
    if (pending_ && pending_->state() != rt::PictureRequest::State::Pending) {
        auto req = std::move(pending_);
        settle(*req);
    }
    // 1. Wind and gravity on their way to their targets.
    if (changeFrame_ < kChangeFrames) {
        ++changeFrame_;
        for (Change* c : {&wind_, &gravity_})
            c->value = changeFrame_ == kChangeFrames ? c->target
                                                     : c->start + (c->target - c->start) * changeFrame_ / kChangeFrames;
    }
    // 2. A new size: positions scale in place, and every layer moves in this frame.
    double fx = 1, fy = 1;
    if (wantWidth_ != width_ || wantHeight_ != height_) {
        fx = width_ != 0 ? wantWidth_ / width_ : 1;
        fy = height_ != 0 ? wantHeight_ / height_ : 1;
        width_ = wantWidth_;
        height_ = wantHeight_;
        if (picture_ && picture_->image) coverFit(*picture_, picture_->image->width(), picture_->image->height());
        if (fade_ >= 0 && still_->image) {
            still_->scaleX = static_cast<float>(width_ / still_->image->width());
            still_->scaleY = static_cast<float>(height_ / still_->image->height());
        }
        toggle_ = 0;
    }
    // 3. The cross-fade.
    if (fade_ >= 0 && picture_) {
        const double frames = rt::Runtime::kFrameRate * transitionDuration;
        picture_->alpha = frames > 0 ? static_cast<float>(1 - fade_ / frames) : 1.0f;
        --fade_;
    }
    // 4. The frame toggle.
    toggle_ = 1 - toggle_;
    // 5. The flakes.
    auto& sprites = flakes_->sprites;
    const float W = static_cast<float>(width_), H = static_cast<float>(height_);
    const bool rescale = fx != 1 || fy != 1;
    for (const Layer& layer : layers_) {
        const int steps = layer.depth < kMovedEveryFrame ? 1 : (toggle_ == 1 ? 2 : 0);
        if (!steps) continue;
        const float dx = static_cast<float>(steps * layer.size * wind_.value);
        const float dy = static_cast<float>(steps * layer.size * gravity_.value);
        const float stepsF = static_cast<float>(steps);
        rt::Sprite* f = sprites.data() + layer.first;
        const float* v = drift_.data() + layer.first;
        for (size_t i = 0; i < layer.count; ++i) {
            float x = f[i].x + stepsF * v[i] + dx, y = f[i].y + dy;
            if (y > H) y = kOffEdge;
            if (x > W) x = kOffEdge;
            else if (x < kOffEdge) x = W;
            f[i].x = x;
            f[i].y = y;
        }
        if (rescale)
            for (size_t i = 0; i < layer.count; ++i) {
                f[i].x = static_cast<float>(f[i].x * fx);
                f[i].y = static_cast<float>(f[i].y * fy);
            }
    }
    flakes_->changed();
    // 6. The slideshow.
    if (countdown_ < 0) {
        if (!entries_.empty()) loadEntry();
    } else {
        --countdown_;
    }
}

void SnowEffect::load() {
    setUp();
    if (entries_.empty()) return;
    loadEntry();
}

void SnowEffect::load(std::vector<Entry> entries) {
    entries_ = std::move(entries);
    next_ = 0;
    load();
}

void SnowEffect::coverFit(rt::DisplayObject& obj, int w, int h) const {
    if (w <= 0 || h <= 0) return;
    const double k = std::max(width_ / w, height_ / h);
    obj.scaleX = obj.scaleY = static_cast<float>(k);
    obj.x = static_cast<float>((width_ - w * k) / 2);
    obj.y = static_cast<float>((height_ - h * k) / 2);
}

// The shown picture drawn into the still image at the component's size, with its cover fit.
void SnowEffect::snapshot() {
    if (!picture_ || !picture_->image) return;
    const int W = static_cast<int>(std::floor(width_)), H = static_cast<int>(std::floor(height_));
    if (W <= 0 || H <= 0) return;
    if (!still_->image || still_->image->width() != W || still_->image->height() != H)
        still_->image = std::make_shared<rt::Image>(W, H, rt::argb(255, 255, 255, 255));
    still_->scaleX = still_->scaleY = 1;
    still_->x = still_->y = 0;
    const rt::Image& pic = *picture_->image;
    rt::Image& out = *still_->image;
    const double k = picture_->scaleX, ox = picture_->x, oy = picture_->y;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Px src = bilinear(pic, (x + 0.5 - ox) / k, (y + 0.5 - oy) / k);
            Px dst = premultiplied(out.at(x, y));
            const float inv = 1 - src.a;
            out.set(x, y, straight({src.a + dst.a * inv, src.r + dst.r * inv, src.g + dst.g * inv, src.b + dst.b * inv}));
        }
    out.touch();
}

void SnowEffect::loadEntry() {
    if (entries_.empty()) return;
    // 1. The entry, and the index moves on.
    if (next_ < 0 || next_ >= static_cast<int>(entries_.size())) next_ = 0;
    const Entry entry = entries_[static_cast<size_t>(next_)];
    next_ = (next_ + 1) % static_cast<int>(entries_.size());
    // 2. Its address and how long it stays.
    const std::string url = entry.attribute("url").value_or("");
    double duration = number(entry.attribute("duration")).value_or(kDefaultDuration);
    if (duration <= 3) duration = kDefaultDuration;
    countdown_ = static_cast<int>(std::min<double>(std::floor(duration * rt::Runtime::kFrameRate),
                                                   std::numeric_limits<int>::max()));
    // 3. Its wind and gravity, reached over the next 72 frames.
    if (auto w = number(entry.attribute("wind"))) setWind(*w);
    if (auto g = number(entry.attribute("gravity"))) setGravity(*g);
    // 4. The picture shown so far becomes the still image; the first entry makes the picture holder.
    if (pending_) {
        pending_->cancel();
        pending_.reset();
    }
    if (loadedOnce_) {
        snapshot();
        picture_->image = nullptr;
    } else {
        loadedOnce_ = true;
        picture_ = std::make_shared<rt::Bitmap>(runtime_);
        picture_->name = "picture";
        background_->addChildAt(picture_, background_->childIndex(still_.get()) + 1);
    }
    // 5. The fetch: a local file is there at once, a download comes on a later frame.
    rt::PictureSource* source = runtime_->pictures();
    if (!source) {
        rt::log(rt::LogLevel::Warn, "snow: picture '" + url + "' skipped: nothing fetches pictures here");
        return;
    }
    auto req = source->fetch(url);
    if (req->state() == rt::PictureRequest::State::Pending) pending_ = std::move(req);
    else settle(*req);
}

void SnowEffect::settle(rt::PictureRequest& request) {
    auto img = request.image();
    if (!img) {
        // Nothing is shown: the still image of the previous picture stays until the next entry.
        rt::log(rt::LogLevel::Warn, "snow: picture '" + request.address() + "' skipped: " + request.error());
        return;
    }
    picture_->image = std::move(img);
    picture_->smoothing = true;
    picture_->alpha = 0;
    fade_ = static_cast<int>(std::floor(rt::Runtime::kFrameRate * transitionDuration));
    coverFit(*picture_, picture_->image->width(), picture_->image->height());
}

bool readSlideshow(const std::filesystem::path& file, std::vector<SnowEffect::Entry>& out, std::string& error) {
    if (!rt::readXmlListFile(file, out, error)) return false;
    for (auto& e : out)
        for (auto& [key, value] : e.attributes) {
            if (key != "url" || value.empty()) continue;
            // An address without a scheme (http:, file:) is a file; a relative one is beside the list.
            size_t colon = value.find(':'), slash = value.find('/');
            bool scheme = colon != std::string::npos && colon > 0 && (slash == std::string::npos || colon < slash);
            if (!scheme && value[0] != '/') value = (file.parent_path() / value).lexically_normal().string();
        }
    return true;
}

}  // namespace effects
