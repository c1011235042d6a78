#pragma once
// The clip classes of the art as code sees them: frame scripts attached to a class and frame, the
// classes that code implements (a subclass of Clip), and making clips and timeline children.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/clip.h"
#include "runtime/clip_library.h"

namespace rt {

class Runtime;
using FrameScript = std::function<void(Clip&)>;
// Makes the clip object of a class that code implements (a component placed by the art).
using ClipFactory = std::function<std::shared_ptr<Clip>(Runtime&, const ClipDef&)>;

class ClipClasses {
public:
    static constexpr int kMaxGotoDepth = 64;

    ClipClasses(Runtime& runtime, const ClipLibrary& library) : runtime_(runtime), library_(library) {}

    // Frame scripts, attached to a clip class and frame; several may share one frame, in order, until one
    // moves the clip to another frame.
    void addScript(const std::string& className, int frame, FrameScript script);
    void runScripts(Clip& clip, int frame);
    // Registers scripts (and class bindings) for classes of the art that the library reads after the
    // first frame: `registrar` runs once the library is whole, before the next clip is made, or at
    // once if it is whole now. No clip of those classes can be made earlier, as making one reads the
    // rest; a registrar that reaches a class already made is a fault (std::logic_error).
    void addScriptsLater(std::function<void()> registrar);

    // Makes a clip of `className` with its frame-1 children, not entered yet: it enters its frame 1 when
    // it is added to a parent. Null if the class is unknown.
    // childClasses: classes for the new clip's own named children, in place of the art's defaults.
    std::shared_ptr<Clip> create(const std::string& className,
                                 const std::map<std::string, std::string>& childClasses = {});
    std::shared_ptr<DisplayObject> createChild(const ChildDef& def);
    // From now on, clips of `className` are made by `make` (a subclass of Clip); the art still gives
    // their size, frames and children.
    void bindClass(const std::string& className, ClipFactory make);

    // Goto nesting guard: a runaway chain of frame scripts that jump is cut at kMaxGotoDepth.
    bool enterGoto();
    void leaveGoto();

private:
    void runLaterScripts();
    void requireNotMadeEarly(const std::string& className) const;

    Runtime& runtime_;
    const ClipLibrary& library_;
    std::map<std::string, ClipFactory> factories_;
    // Every frame script, where it stays while it runs (a script may add others); and by class, its
    // scripts in frame order, those of one frame in the order they were added.
    struct ScriptAt {
        int frame;
        const FrameScript* script;
    };
    std::deque<FrameScript> scriptStore_;
    std::unordered_map<std::string, std::vector<ScriptAt>> scripts_;
    // Registrars waiting for the whole library, and the classes made while they wait.
    std::vector<std::function<void()>> laterScripts_;
    std::unordered_set<std::string> madeEarly_;
    bool registeringLater_ = false;
    int gotoDepth_ = 0;
    bool gotoCut_ = false;
};

}  // namespace rt
