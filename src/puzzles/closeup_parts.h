#pragma once
// Parts shared by the locks and puzzles inside the close-ups: buttons, the room container's close
// button, the pick-ups of an opened frame and the highlight glow.
#include <functional>
#include <string>
#include <vector>

#include "closeups/closeup_clips.h"
#include "inventory/bar.h"
#include "runtime/clip.h"

namespace puzzles::parts {

// A thing to pick up on an opened frame: the child named after the item, its taken flag, its id
// (taken through the close-up clips' pick-up).
using Pickup = closeups::Item;

// Shown with the hand cursor and out of keyboard focus.
void asButton(rt::DisplayObject& o);
// Not a button any more and deaf to taps under `key`.
void disarm(rt::DisplayObject& o, const std::string& key);

// A tap (a completed click) on `target` runs `fn` with `owner`, while `owner` is alive; the listener
// goes with the owner.
void onTap(rt::DisplayObject& target, rt::Clip& owner, const std::string& key, std::function<void(rt::Clip&)> fn);

// A named child clip of `c` on its present frame; null (and one log line) when the art has none.
rt::Clip* childClip(rt::Clip& c, const std::string& name);

// The room container's close button: a clip in a close-up sits in its hotspot, which sits in the
// room clip, which sits in the container. Null when the clip is not placed so.
rt::DisplayObject* containerBack(rt::Clip& c);
void showContainerBack(rt::Clip& c, bool shown);

// The zoom into a lock, board or box: the room container's close button hides (the clip's own back
// button takes over) and the clip shows its frame 2.
void zoomIn(rt::Clip& c);
// The closed look of a lock, board or box (its frame 1): it rests there, or on `opened` once
// `solved` is set; until then a tap on its cover `cc` runs `open`.
void closedLook(rt::Clip& c, const char* solved, int opened, void (*open)(rt::Clip&) = zoomIn);
// The zoomed look (frame 2): its back button `Down_btn` shows the container's close button again and
// returns to frame 1; the clip rests there, or goes on to `opened` once `solved` is set. True while
// it is still to be solved.
bool zoomedLook(rt::Clip& c, const char* solved, int opened);

void setFlag(const char* name);
bool allSet(const std::vector<const char*>& flags);

// The highlight of a tapped button or a lit cell: pure yellow, blur 4, strength 3.
rt::GlowFilter yellowGlow();

}  // namespace puzzles::parts
