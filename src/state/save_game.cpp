// The one-slot save game: every saved member of the registry and five shell fields, each under its
// own name with its own type.
#include "runtime/log.h"
#include "shell/ads.h"
#include "state/my_var.h"

void Ads::saveFun() {
    if (!once) return;
    rt::Store& so = MyVar::so();
    for (const auto& m : MyVar::members())
        if (m.saved()) so.set(m.name, MyVar::get(m));
    so.set("timeCnt", timeCnt);
    so.set("gameStatus", gameStatus);
    so.set("array", rt::IntList(array.begin(), array.end()));
    so.set("timerunss", timerunss);
    so.set("score", score);
    so.flush();
}

void Ads::loadFun() {
    rt::Store& so = MyVar::so();
    for (const auto& m : MyVar::members()) {
        if (!m.saved()) continue;
        const rt::Value* v = so.get(m.name);
        if (!v || !MyVar::set(m, *v)) MyVar::set(m, m.kind == MyVar::Kind::Bool ? rt::Value(false) : rt::Value(0));
    }
    auto number = [&](const char* key) { const rt::Value* v = so.get(key); return v ? rt::toNumber(*v) : 0.0; };
    timeCnt = number("timeCnt");
    timerunss = static_cast<int>(number("timerunss"));
    score = static_cast<int>(number("score"));
    const rt::Value* gs = so.get("gameStatus");
    gameStatus = gs && std::holds_alternative<bool>(*gs) && std::get<bool>(*gs);
    array.clear();
    if (const rt::Value* held = so.get("array"))
        if (auto* l = std::get_if<rt::IntList>(held)) array.assign(l->begin(), l->end());
    once = false;
}
