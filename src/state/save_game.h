#pragma once
// The one-slot save game: every saved member of the registry and every saved shell field, each under
// its own name, plus the format version. Loading applies a checked copy only (save_record.h).
#include <functional>
#include <vector>

#include "runtime/store.h"
#include "state/fields.h"
#include "state/play_state.h"
#include "state/save_record.h"

namespace state {

class SaveGame {
public:
    SaveGame(const FieldTable& fields, const PlayState& play) : fields_(fields), play_(play) {}

    // Writes the game to the device; only while a game is in progress (`once`).
    void saveFun();
    // Applies the stored game, once checked; false (nothing applied) when there is none to continue.
    bool loadFun();
    // What the title screen can offer: reads and checks the record on the device. One that cannot be
    // continued is moved aside (NAME.json.damaged), kept for the player and out of the new game's way.
    Reading::Verdict offer();
    // False when another copy of the game holds the save folder: this one never saves.
    bool writable() const;
    // False when what is saved does not outlive this run (the device keeps no storage for the game).
    bool lasts() const;

    // A subsystem in the middle of a gesture writes its part as the gesture would end (a drag under
    // way is saved as if the item had gone back).
    using Amend = std::function<void(rt::Store&)>;
    void amendSave(Amend amend) { amends_.push_back(std::move(amend)); }

private:
    const FieldTable& fields_;
    const PlayState& play_;
    std::vector<Amend> amends_;
};

}  // namespace state
