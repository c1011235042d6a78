#include "runtime/clip_classes.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/flag_scope.h"
#include "runtime/log.h"

namespace rt {

void ClipClasses::addScript(const std::string& className, int frame, FrameScript script) {
    requireNotMadeEarly(className);
    scriptStore_.push_back(std::move(script));
    std::vector<ScriptAt>& list = scripts_[className];
    // After every script of this frame and the frames before it.
    auto at = std::upper_bound(list.begin(), list.end(), frame, [](int f, const ScriptAt& s) { return f < s.frame; });
    list.insert(at, {frame, &scriptStore_.back()});
}

void ClipClasses::runScripts(Clip& clip, int frame) {
    auto cls = scripts_.find(clip.className());
    if (cls == scripts_.end()) return;
    const std::vector<ScriptAt>& list = cls->second;
    auto firstOfFrame = [&] {
        return static_cast<size_t>(
            std::lower_bound(list.begin(), list.end(), frame, [](const ScriptAt& s, int f) { return s.frame < f; }) -
            list.begin());
    };
    // The scripts there now; one a script adds waits for the next visit. One added to an earlier frame
    // meanwhile moves this frame's along, so where they start is found again when the list grows.
    size_t start = firstOfFrame(), n = 0, seen = list.size();
    while (start + n < list.size() && list[start + n].frame == frame) ++n;
    // Once a script has moved the clip to another frame (a nested goto, carried out at once), the rest
    // of this frame's scripts do not run: the clip has left the frame, even if it has come back to it
    // meanwhile (that visit ran the frame's scripts itself). A goto to the frame it shows moves nothing.
    const uint64_t entry = clip.frameChanges();
    for (size_t i = 0; i < n; ++i) {
        if (!clip.alive() || clip.frameChanges() != entry) return;
        if (list.size() != seen) start = firstOfFrame(), seen = list.size();
        (*list[start + i].script)(clip);
    }
}

void ClipClasses::addScriptsLater(std::function<void()> registrar) {
    laterScripts_.push_back(std::move(registrar));
    if (!library_.loading() && !registeringLater_) runLaterScripts();
}

void ClipClasses::runLaterScripts() {
    FlagScope later(registeringLater_);
    // Each runs once, in the order they came; one a registrar adds runs after it.
    while (!laterScripts_.empty()) {
        auto batch = std::move(laterScripts_);
        laterScripts_.clear();
        for (auto& registrar : batch) registrar();
    }
    madeEarly_.clear();
}

void ClipClasses::requireNotMadeEarly(const std::string& className) const {
    if (registeringLater_ && madeEarly_.count(className))
        throw std::logic_error("scripts for clip class '" + className + "' were registered after one was made");
}

std::shared_ptr<Clip> ClipClasses::create(const std::string& className,
                                      const std::map<std::string, std::string>& childClasses) {
    const ClipDef* def = library_.find(className);
    if (!def) {
        log(LogLevel::Error, "no clip class '" + className + "' in the art");
        return nullptr;
    }
    // Finding a class may have read the rest of the art.
    if (!laterScripts_.empty() && !registeringLater_) {
        if (library_.loading()) madeEarly_.insert(className);
        else runLaterScripts();
    }
    std::shared_ptr<Clip> clip;
    if (auto f = factories_.find(className); f != factories_.end()) clip = f->second(runtime_, *def);
    if (!clip) clip = std::make_shared<Clip>(&runtime_, def);
    clip->mask = def->mask;
    clip->childClasses = childClasses;
    clip->construct();
    return clip;
}

void ClipClasses::bindClass(const std::string& className, ClipFactory make) {
    requireNotMadeEarly(className);
    factories_[className] = std::move(make);
}

std::shared_ptr<DisplayObject> ClipClasses::createChild(const ChildDef& d) {
    std::shared_ptr<DisplayObject> obj;
    switch (d.kind) {
        case ChildDef::Kind::Clip: obj = create(d.className, d.with); break;
        case ChildDef::Kind::Text: {
            auto t = std::make_shared<TextField>(&runtime_);
            t->text = d.text;
            t->width = d.width;
            t->height = d.height;
            t->size = d.size;
            t->color = d.color;
            t->align = d.align;
            obj = t;
            break;
        }
        case ChildDef::Kind::Shape:
            obj = std::make_shared<DisplayObject>(&runtime_);
            obj->look = d.look;
            break;
    }
    if (!obj) return nullptr;
    obj->name = d.name;
    obj->x = d.x;
    obj->y = d.y;
    obj->scaleX = d.scaleX;
    obj->scaleY = d.scaleY;
    obj->alpha = d.alpha;
    obj->visible = d.visible;
    if (d.mouseEnabled) obj->mouseEnabled = *d.mouseEnabled;
    if (d.mouseChildren) obj->mouseChildren = *d.mouseChildren;
    if (d.buttonMode) obj->buttonMode = *d.buttonMode;
    return obj;
}

bool ClipClasses::enterGoto() {
    // Once a chain has been cut, every goto is refused until the outermost one returns; otherwise a
    // script that jumps twice would restart the chain at every level on the way back (2^depth runs).
    if (gotoCut_ || gotoDepth_ >= kMaxGotoDepth) {
        if (!gotoCut_) log(LogLevel::Error, "frame scripts jump too deep: chain cut at depth " + std::to_string(kMaxGotoDepth));
        gotoCut_ = true;
        return false;
    }
    ++gotoDepth_;
    return true;
}

void ClipClasses::leaveGoto() {
    if (--gotoDepth_ == 0) gotoCut_ = false;
}

}  // namespace rt
