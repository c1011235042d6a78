#pragma once
// The main timeline, the root of the game's display tree: the controls placed on it are found here by
// name by every subsystem that drives one. The shell creates the root and puts it on the stage.
#include <memory>
#include <string>

#include "runtime/runtime.h"

namespace state {

class MainTimeline {
public:
    explicit MainTimeline(rt::Runtime& rt) : rt_(rt) {}

    rt::Runtime& runtime() const { return rt_; }
    void setRoot(std::shared_ptr<rt::Clip> root) { root_ = std::move(root); }
    bool present() const { return root_ != nullptr; }
    rt::Clip& root() const { return *root_; }
    const std::shared_ptr<rt::Clip>& rootShared() const { return root_; }

    // A control on the main timeline by name (null when the current frame has none).
    rt::DisplayObject* ctl(const std::string& name) const { return root_ ? root_->child(name) : nullptr; }
    rt::Clip* clip(const std::string& name) const {
        rt::DisplayObject* o = ctl(name);
        return o ? o->asClip() : nullptr;
    }
    // The hook for the named sounds the clips ask for; the game has no sounds, so it plays nothing.
    void playSound(const std::string&) const {}

private:
    rt::Runtime& rt_;
    std::shared_ptr<rt::Clip> root_;
};

}  // namespace state
