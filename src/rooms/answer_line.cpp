#include "rooms/answer_line.h"

#include <algorithm>
#include <memory>

#include "runtime/runtime.h"

namespace rooms {

namespace {
constexpr const char* kFadeKey = "answerFade";
}

// The line fades frame by frame on the clock rather than by a timer and a tween: it is no step
// of the game that anything waits for (a script's `idle` included).
void AnswerLine::say(const std::string& line, double ms) {
    rt::DisplayObject* o = tl_.ctl(kField);
    rt::TextField* field = o ? o->asText() : nullptr;
    if (!field) return;  // not in a room view
    rt::Runtime& rt = tl_.runtime();
    field->text = line;
    field->alpha = 1;
    field->visible = true;
    std::weak_ptr<rt::DisplayObject> back;
    if (rt::DisplayObject* b = tl_.ctl(kBack)) {
        b->alpha = 1;
        b->visible = !line.empty();
        back = b->shared_from_this();
    }
    const double shownAt = rt.nowMs();
    std::weak_ptr<rt::DisplayObject> weak = field->shared_from_this();
    field->off(rt::EventType::EnterFrame, kFadeKey);
    field->on(rt::EventType::EnterFrame, kFadeKey, [weak, back, &rt, shownAt, ms](const rt::Event&) {
        auto f = weak.lock();
        if (!f) return;
        const double t = (rt.nowMs() - shownAt - ms) / kFadeMs;
        if (t <= 0) return;
        const auto alpha = static_cast<float>(std::max(0.0, 1.0 - t));
        f->alpha = alpha;
        auto b = back.lock();
        if (b) b->alpha = alpha;
        if (t < 1) return;
        f->asText()->text.clear();
        if (b) b->visible = false;
        f->off(rt::EventType::EnterFrame, kFadeKey);
    });
}

std::string AnswerLine::shown() const {
    rt::DisplayObject* o = tl_.ctl(kField);
    rt::TextField* field = o ? o->asText() : nullptr;
    return field ? field->text : std::string();
}

}  // namespace rooms
