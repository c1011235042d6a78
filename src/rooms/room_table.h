#pragma once
// The five rooms with hotspots: their containers, room clip classes and, per hotspot, the flags
// that leave it unclickable and the clip its close-up holds.
#include <string>
#include <vector>

namespace rooms {

struct HotspotDef {
    int num;                         // m<num>
    std::vector<const char*> gate;   // unclickable once every one of these flags is set
    const char* closeup;             // class of the clip its close-up shows
};

struct RoomDef {
    const char* container;  // dor1 .. dor5, on the main timeline
    const char* view;       // the room view's label
    const char* roomClass;  // the room clip, the container's child "dor"
    std::vector<HotspotDef> hotspots;
};

const std::vector<RoomDef>& roomTable();
const RoomDef* roomByClass(const std::string& roomClass);

// The room clip of "main" also holds two pick-ups lying in the room and a target for the ladder.
struct RoomPickup {
    const char* child;
    const char* taken;
    int item;
};
inline constexpr RoomPickup kMainPickups[] = {{"stick", "stick_taken", 33}, {"ladder", "ladder_taken", 62}};
inline constexpr const char* kMainRoomTarget = "_12wSymbol9_63";  // child "box"
// Hotspot m1 of "main" sits too high to reach before the ladder stands under it.
inline constexpr const char* kMainHighShelfNeeds = "ladder_hit";

}  // namespace rooms
