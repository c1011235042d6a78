/*
 * Builds one JSON text from two name-to-value objects, converting each registry member and shell
 * field by the type it holds at the moment of the call.
 */
#include "app/state_dump.h"

#include <nlohmann/json.hpp>

#include "state/my_var.h"

namespace {
nlohmann::json toJson(const rt::Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* l = std::get_if<rt::IntList>(&v)) return *l;
    // A value of none of the types above becomes JSON null.
    return nullptr;
}
}  // namespace

std::string dumpState(const Ads& shell) {
    // ordered_json keeps insertion order, so names appear as the lists give them, not sorted.
    nlohmann::ordered_json out;
    nlohmann::ordered_json reg = nlohmann::ordered_json::object();
    for (const auto& m : state::MyVar::members()) reg[m.name] = toJson(state::MyVar::get(m));
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const auto& f : shell.fields().all()) fields[f.name] = toJson(f.get());
    out["MyVar"] = reg;
    out["shell"] = fields;
    return out.dump(2);
}
