#pragma once
// A clip: a display object with a timeline of numbered frames, labels and frame scripts.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/clip_def.h"
#include "runtime/display_object.h"

namespace rt {

class Clip : public DisplayObject {
public:
    Clip(Runtime* rt, const ClipDef* def);

    const std::string& className() const { return def_->className; }
    const ClipDef& def() const { return *def_; }
    int currentFrame() const { return frame_; }
    int totalFrames() const { return def_->frames; }
    // The latest label at or before the current frame ("" when none).
    std::string currentLabel() const;
    int frameOf(const std::string& label) const { return def_->frameOf(label); }
    bool isPlaying() const { return playing_; }
    bool entered() const { return entered_; }
    // Counts the frame changes of this clip; the scripts of a frame stop once it has moved on.
    uint64_t frameChanges() const { return frameChanges_; }

    // A goto to the frame the clip already shows changes nothing but the playing state.
    // An unknown label or a frame out of range is logged and ignored.
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }

    // Creates the frame-1 children (done once by the library when the clip is made), then calls
    // constructed().
    void construct();
    // For a class implemented in code: runs once its frame-1 children exist, before it enters frame 1.
    virtual void constructed() {}
    // Per-instance classes of named children (ChildDef::with), set before construct().
    std::map<std::string, std::string> childClasses;
    // Runs the first-frame sequence of a clip that was created but not entered yet: its own frame 1
    // script, then its new children's first-frame scripts. Adding the clip to a parent does this; a
    // clip that has entered already is left alone.
    void enterFirstFrame();
    // One display frame of playing: on to the next frame, after the last back to frame 1.
    void advance();

private:
    void setPlaying(bool playing) {
        playing_ = playing;
        frameWorkChanged();
    }
    // `played`: the clip played on to the frame, rather than being sent there by a goto.
    void changeFrame(int frame, bool played = false);
    void applyLook();
    // Brings the timeline children in line with `to`; returns the children created.
    std::vector<std::shared_ptr<DisplayObject>> reconcile(int from, int to);
    int depthFor(int timelineIndex) const;  // where a new timeline child goes among the children
    void enterNew(const std::vector<std::shared_ptr<DisplayObject>>& created);
    int resolve(const std::string& label) const;
    bool validFrame(int frame) const;

    const ClipDef* def_;
    int frame_ = 1;
    bool playing_ = true;
    bool entered_ = false;
    uint64_t frameChanges_ = 0;
    std::vector<std::shared_ptr<DisplayObject>> constructed_;
};

}  // namespace rt
