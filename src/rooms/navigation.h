#pragma once
// Room navigation and the input lock: the arrows each room view shows, the moves between the views
// (each deferred 10 ms under the input lock), the room transition and the record of the last view.
#include "rooms/answer_line.h"
#include "state/main_timeline.h"

namespace rooms {

class Navigation {
public:
    explicit Navigation(state::MainTimeline& timeline) : tl_(timeline), answer_(timeline) {}

    // The line that answers a tap; every subsystem that takes the input lock reaches it here.
    AnswerLine& answer() { return answer_; }

    // The input lock: pointer input off below the main timeline. Not counted: any release ends it.
    void DisabledFunc();
    void EnabledFunc();
    bool inputLocked() const;

    void Right_btnFun();
    void Left_btnFun();
    void Up_btnFun();
    void Down_btnFun() {}  // the shell's own down arrow has no action

    // The room view's part of showing room view `frame` (4 to 11): its arrows and their presses, and
    // the view recorded as the last one.
    void enterView(int frame);
    // The room transition rests hidden on its empty frame 1; played from frame 2 on a move to the right,
    // it stops on its last, where it hides again.
    void registerScripts();
    // The arrows as buttons out of keyboard focus, armed with the transition hidden (the first-entry
    // setup), and disarmed at the end of play.
    void armArrows();
    void disarmArrows();
    // The three arrows that a close-up hides and shows again.
    void showArrows(bool right, bool left, bool up);

private:
    void move(const char* arrow);
    // Greys the arrows that lead nowhere from the view shown and takes their hand cursor away.
    void markDeadArrows();
    state::MainTimeline& tl_;
    AnswerLine answer_;
};

}  // namespace rooms
