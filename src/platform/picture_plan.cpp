#include "platform/picture_plan.h"

#include <algorithm>
#include <deque>
#include <set>
#include <tuple>
#include <vector>

#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace platform {
namespace {

struct Want {
    const rt::ClipDef* def;
    float sx, sy;  // the clip's scale on the stage
    int depth;     // classes below a clip on the stage
    bool shown;
};

struct Planner {
    SvgPictures& pictures;
    float outSx, outSy;
    uint64_t frame;
    bool full = false;

    // Scales multiply from the stage down, then by the output's, in the order drawing multiplies
    // them, so the size asked for here is the size drawing asks for.
    void look(const rt::Look& l, float sx, float sy) {
        if (full || l.picture.empty() || l.rect.empty()) return;
        full = !pictures.prefetch(l.picture, picturePixels(l.rect.w, sx * outSx), picturePixels(l.rect.h, sy * outSy), frame);
    }

    // Every clip in the tree, shown or not, and the shapes' looks (a shape makes no class to look into).
    void collect(rt::DisplayObject& o, float sx, float sy, bool shown, std::vector<Want>& out) {
        sx *= o.scaleX;
        sy *= o.scaleY;
        shown = shown && o.visible && o.alpha > 0;
        if (const rt::Clip* c = o.asClipConst()) out.push_back({&c->def(), sx, sy, 0, shown});
        else if (o.look && shown) look(*o.look, sx, sy);
        for (const auto& kid : o.children()) collect(*kid, sx, sy, shown, out);
    }
};

}  // namespace

void planPictures(rt::DisplayObject& stage, float outSx, float outSy, SvgPictures& pictures, uint64_t frame) {
    const rt::ClipLibrary& library = stage.runtime()->library();
    // Until the art is all read (after the first frame) nothing is planned: a plan must not read it.
    if (!pictures.async() || library.loading()) return;
    Planner p{pictures, outSx, outSy, frame};
    std::vector<Want> seeds;
    p.collect(stage, 1, 1, true, seeds);
    std::stable_partition(seeds.begin(), seeds.end(), [](const Want& w) { return w.shown; });
    std::deque<Want> queue(seeds.begin(), seeds.end());
    // A class is looked into once at each scale (the five rooms share classes at one scale).
    std::set<std::tuple<const rt::ClipDef*, int, int>> seen;
    while (!queue.empty() && !p.full) {
        const Want w = queue.front();
        queue.pop_front();
        if (!seen.insert({w.def, static_cast<int>(w.sx * 64), static_cast<int>(w.sy * 64)}).second) continue;
        for (const auto& fl : w.def->looks) p.look(fl.look, w.sx, w.sy);
        for (const auto& ch : w.def->children) {
            const float sx = w.sx * ch.scaleX, sy = w.sy * ch.scaleY;
            if (ch.kind == rt::ChildDef::Kind::Shape) p.look(ch.look, sx, sy);
            else if (ch.kind == rt::ChildDef::Kind::Clip && w.depth < kPlanDepth)
                if (const rt::ClipDef* d = library.find(ch.className)) queue.push_back({d, sx, sy, w.depth + 1, false});
        }
    }
}

}  // namespace platform
