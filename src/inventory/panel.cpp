#include "inventory/panel.h"

#include <string>

#include "state/my_var.h"

namespace inventory {

void Panel::registerFields(state::FieldTable& fields) { fields.add("DragClip", DragClip); }

void Panel::armClose() {
    if (auto* panel = tl_.ctl("panel"))
        if (auto* btn = panel->child("btn"))
            btn->on(rt::EventType::PointerDown, "btncloserfuns", [this](const rt::Event&) { btncloserfuns(); });
}

void Panel::givePendingSets() {
    struct PendingSet {
        const char* piece;
        int pieces;
        bool* given;
        int id;
    };
    const PendingSet sets[] = {{"smiley", 3, &MyVar::smil44_hit, 55}, {"color", 4, &MyVar::smil45_hit, 58}};
    for (const auto& s : sets) {
        bool any = false;
        for (int n = 1; n <= s.pieces; ++n) any = any || MyVar::isSet(s.piece + std::to_string(n) + "_hit");
        if (!any || *s.given) continue;
        *s.given = true;
        if (rt::DisplayObject* ic = bar_.icon(s.id))
            for (int n = 1; n <= s.pieces; ++n)
                if (auto* b = ic->child("b" + std::to_string(n)))
                    b->visible = MyVar::isSet(s.piece + std::to_string(n) + "_hit");
        bar_.subtakeInv(s.id);
    }
}

}  // namespace inventory
