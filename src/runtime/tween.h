#pragma once
// Tweens of x, y, scaleX, scaleY and alpha with three easings.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

class DisplayObject;

enum class Prop { X, Y, ScaleX, ScaleY, Alpha };
enum class Ease { Default, SineIn, BackOut };  // Default: quadratic ease-out

struct TweenProp {
    Prop prop;
    float to;
};

inline double ease(Ease e, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (e) {
        case Ease::SineIn: return 1 - std::cos(t * M_PI / 2);
        case Ease::BackOut: {
            const double s = 1.70158;
            double u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::Default: default: return 1 - (1 - t) * (1 - t);
    }
}

float getProp(const DisplayObject& obj, Prop p);
void setProp(DisplayObject& obj, Prop p, float v);

struct TweenState {
    // What every step reads comes first, so a step reads one or two cache lines of each tween.
    // Kept by the runtime: whether it still runs and its place in the order of making (a new one for
    // each tween the state serves).
    bool running = true;
    Ease ease = Ease::Default;
    uint64_t seq = 0;
    int64_t start = 0, end = 0;
    std::weak_ptr<DisplayObject> target;
    struct Channel {
        Prop prop;
        float from, to;
    };
    // At most one channel per property, held in the tween itself (no allocation of its own): a later
    // channel of a property replaces the earlier, which is what applying both in turn would leave.
    struct Channels {
        static_assert(static_cast<int>(Prop::Alpha) == 4, "one slot per property");
        std::array<Channel, 5> items{};
        uint8_t count = 0;
        void set(const Channel& c) {
            for (uint8_t i = 0; i < count; ++i)
                if (items[i].prop == c.prop) {
                    items[i] = c;
                    return;
                }
            items[count++] = c;
        }
        template <class Pred>
        void eraseIf(Pred gone) {
            uint8_t kept = 0;
            for (uint8_t i = 0; i < count; ++i)
                if (!gone(items[i])) items[kept++] = items[i];
            count = kept;
        }
        bool empty() const { return count == 0; }
        const Channel* begin() const { return items.data(); }
        const Channel* end() const { return items.data() + count; }
    };
    Channels channels;
    // Its neighbours in its target's list of running tweens (DisplayObject::tweens), and what runs
    // at its end.
    TweenState *prevOnTarget = nullptr, *nextOnTarget = nullptr;
    std::function<void()> onComplete;
    // Puts every channel of `obj` (its target) at progress t (0..1) of its easing.
    void apply(DisplayObject& obj, double t) const;
};

}  // namespace rt
