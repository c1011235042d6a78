#pragma once
// The snow effect: a display component that fills its area with falling snow seen in depth, over an
// optional slideshow of pictures that cross-fade, each with its own wind and gravity.
//
// The snow is 32 layers of flakes, depth 0 (largest, most blurred) at the bottom to depth 31
// (smallest, sharpest) on top. Each flake image is rendered once at set-up, blur included, and every
// flake of every layer is one sprite of one batch, so the platform draws the whole snow in one call.
// Per frame only positions change; layers 8 to 31 move every second frame by two steps.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "runtime/image.h"
#include "runtime/runtime.h"
#include "runtime/xml_list.h"

namespace effects {

class SnowEffect : public rt::Clip {
public:
    static constexpr int kLayers = 32;
    static constexpr int kChangeFrames = 72;  // frames a change of wind or gravity takes
    static constexpr int kMovedEveryFrame = 8;  // layers below this depth move on every frame
    static constexpr float kOffEdge = -16;   // where a flake comes back after leaving the area
    static constexpr double kDefaultDuration = 10;

    // A slideshow entry: attributes url, duration (seconds), wind, gravity.
    using Entry = rt::XmlElement;

    // Per layer: its size and blur, the size of its rendered images, and its flakes in the batch.
    struct Layer {
        int depth = 0;
        double size = 0, blur = 0;
        int imageWidth = 0, imageHeight = 0;  // as rendered (before the empty margin is cut away)
        size_t first = 0, count = 0;          // its flakes: sprites first .. first + count - 1
    };

    SnowEffect(rt::Runtime& rt, const rt::ClipDef& def);

    // ---- settings, assigned before set-up ----
    int numOfFlakes = 1000;  // at set-up replaced by the count per layer, 1 + numOfFlakes / 32
    double blurCoeff = 0.4;
    std::vector<std::string> flakeSamples;  // clip classes or picture files; empty: one default flake
    double transitionDuration = 2;          // seconds of a cross-fade
    uint32_t seed = 1;                      // of the flakes' places and drifts

    // ---- live values ----
    double wind() const { return wind_.value; }
    double gravity() const { return gravity_.value; }
    // Setting either starts a change over 72 frames toward the value.
    void setWind(double v);
    void setGravity(double v);
    // The size; a new one takes effect at the next frame.
    double width() const { return width_; }
    double height() const { return height_; }
    void setWidth(double w) { wantWidth_ = w; }
    void setHeight(double h) { wantHeight_ = h; }

    // Setting it to false sets the component up (once); true does nothing.
    void setComponentInspectorSetting(bool v);
    bool isSetUp() const { return setUp_; }

    // Starts or continues the slideshow, setting the component up first if need be. A list replaces
    // the current one; without a list and without a current one nothing else happens.
    void load();
    void load(std::vector<Entry> entries);

    // The per-frame update (runs on every display frame once set up).
    void update();

    // ---- what it holds ----
    static double layerSize(int depth) { return 330.0 / (55 + 20 * depth); }
    double layerBlur(int depth) const { return depth <= 6 ? blurCoeff * (14 - 2 * depth) : 2 * blurCoeff; }
    const std::vector<Layer>& layers() const { return layers_; }
    std::vector<float>& drifts() { return drift_; }
    rt::SpriteBatch* flakes() const { return flakes_.get(); }
    rt::DisplayObject* background() const { return background_.get(); }
    rt::Bitmap* stillImage() const { return still_.get(); }
    rt::Bitmap* picture() const { return picture_.get(); }  // null before the first entry
    size_t entryCount() const { return entries_.size(); }
    int nextEntry() const { return next_; }
    int nextCountdown() const { return countdown_; }
    int fadeCountdown() const { return fade_; }
    int frameToggle() const { return toggle_; }
    bool fetching() const { return pending_ != nullptr; }

protected:
    void constructed() override;

private:
    struct Change {
        double value, start, target;
    };
    struct Sample;
    void setUp();
    std::vector<Sample> resolveSamples() const;
    void loadEntry();
    void settle(rt::PictureRequest& request);
    void snapshot();
    void coverFit(rt::DisplayObject& obj, int w, int h) const;
    void restartChange();

    bool setUp_ = false;
    double width_, height_, wantWidth_, wantHeight_;
    Change wind_{0, 0, 0}, gravity_{0.4, 0.4, 0.4};
    int changeFrame_ = kChangeFrames;  // frames since the change restarted; kChangeFrames: none runs
    int toggle_ = 0;
    std::vector<Layer> layers_;
    std::vector<float> drift_;  // per flake, parallel to the batch's sprites
    std::shared_ptr<rt::DisplayObject> background_;
    std::shared_ptr<rt::Bitmap> still_, picture_;
    std::shared_ptr<rt::SpriteBatch> flakes_;
    std::vector<Entry> entries_;
    int next_ = 0;
    int countdown_ = -1;
    int fade_ = -1;
    bool loadedOnce_ = false;
    std::shared_ptr<rt::PictureRequest> pending_;
    std::mt19937 rng_;
};

// Reads a slideshow list; relative picture addresses are taken from the list's folder. False with a
// message naming the file when it cannot be read or is not XML.
bool readSlideshow(const std::filesystem::path& file, std::vector<SnowEffect::Entry>& out, std::string& error);

}  // namespace effects
