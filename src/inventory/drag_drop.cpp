// Dragging an item from the bar onto the scene: the press on an icon, the release handed to the
// item-use rules, and the three endings (spent, kept, back to its slot).
#include "shell/ads.h"

void Ads::pannalscontentclicks(const rt::Event&) {}
void Ads::hitfunscheck(const rt::Event&) {}
void Ads::coomonremo() {}
void Ads::allhidefun() {}
void Ads::showobjects() {}
