#pragma once
// Close-up clip behaviours: the scripted clips inside the hotspots' close-ups through which items are
// found (pick-ups, openers, targets, chained clips) and the seen markers.
class Ads;

namespace closeups {

void registerCloseupClips(Ads& ads);

}  // namespace closeups
