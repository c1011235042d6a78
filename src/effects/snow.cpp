/*
 * Binds the snow class to SnowEffect and, from its frame 1 script, sets each instance up and
 * starts it on one shared, lazily read slideshow.
 */
#include "effects/snow.h"

#include "runtime/log.h"

namespace effects {

void Snow::registerScripts() {
    rt_.classes().bindClass(kClass, [](rt::Runtime& rt, const rt::ClipDef& def) { return std::make_shared<SnowEffect>(rt, def); });
    // The script captures this object, so it must outlive the scripts it registers.
    rt_.classes().addScript(kClass, 1, [this](rt::Clip& c) {
        if (auto* snow = dynamic_cast<SnowEffect*>(&c)) place(*snow);
    });
}

void Snow::place(SnowEffect& snow) {
    // The settings are the component's defaults: 1,000 flakes (32 a layer), the default flake.
    snow.setComponentInspectorSetting(false);
    // load takes the list by value, so each instance steps through its own copy from the first
    // entry.
    snow.load(slideshow());
}

const std::vector<SnowEffect::Entry>& Snow::slideshow() {
    if (read_) return entries_;
    // Set before the lookup, so a failure is neither retried nor logged again for the next
    // instance.
    read_ = true;
    const rt::ClipDef* def = rt_.library().find(kClass);
    if (!def) return entries_;
    std::filesystem::path file = std::filesystem::path(def->file).parent_path() / kSlideshowFile;
    std::string error;
    if (!readSlideshow(file, entries_, error))
        rt::log(rt::LogLevel::Error, "snow: no slideshow: " + error);
    return entries_;
}

}  // namespace effects
