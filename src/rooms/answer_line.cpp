#include "rooms/answer_line.h"

#include <memory>

#include "runtime/runtime.h"

namespace rooms {

void AnswerLine::say(const std::string& line, double ms) {
    rt::DisplayObject* o = tl_.ctl(kField);
    rt::TextField* field = o ? o->asText() : nullptr;
    if (!field) return;  // not in a room view
    rt::Runtime& rt = tl_.runtime();
    if (fade_) rt.timers().clearTimer(fade_);
    // A fade still running gives way to the new line at full strength.
    if (rt.tweens().tweening(field)) rt.tweens().tween(field->shared_from_this(), {{rt::Prop::Alpha, 1}}, 0);
    field->text = line;
    field->alpha = 1;
    field->visible = true;
    std::weak_ptr<rt::DisplayObject> weak = field->shared_from_this();
    fade_ = rt.timers().setTimeout(ms, [this, weak, &rt] {
        fade_ = 0;
        auto f = weak.lock();
        if (!f) return;
        rt.tweens().tween(f, {{rt::Prop::Alpha, 0}}, kFadeMs, rt::Ease::Default, [weak] {
            if (auto g = weak.lock())
                if (g->alpha == 0) g->asText()->text.clear();
        });
    }, field->shared_from_this());
}

std::string AnswerLine::shown() const {
    rt::DisplayObject* o = tl_.ctl(kField);
    rt::TextField* field = o ? o->asText() : nullptr;
    return field ? field->text : std::string();
}

}  // namespace rooms
