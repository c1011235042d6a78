/*
 * Builds a table of name, kind and address from the one member list, and owns the process's single
 * open store. Lookups by name go through an index into that table; get and set cast the untyped
 * address back by the member's kind. The store opens at the first so() and stays open until
 * closeStore() or a change of folder drops it.
 */
#include "state/my_var.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

namespace state {
namespace {

constexpr const char* kStoreName = "9qe";

// Declared without a body, so a listed member of a type other than the three below breaks the
// build instead of getting a wrong kind.
template <class T>
constexpr MyVar::Kind kindOf();
template <>
constexpr MyVar::Kind kindOf<bool>() { return MyVar::Kind::Bool; }
template <>
constexpr MyVar::Kind kindOf<int>() { return MyVar::Kind::Int; }
template <>
constexpr MyVar::Kind kindOf<double>() { return MyVar::Kind::Number; }

std::unique_ptr<rt::Store>& storeSlot() {
    static std::unique_ptr<rt::Store> store;
    return store;
}

std::filesystem::path& folderSlot() {
    static std::filesystem::path folder;
    return folder;
}

// $XDG_DATA_HOME/escape, else $HOME/.local/share/escape; only absolute bases count, as XDG asks.
// Empty when neither is set: there is no folder of the user's to keep the game in.
std::filesystem::path defaultFolder() {
    // An unset, empty or relative value counts as no folder: with XDG_DATA_HOME=data the search
    // moves on to HOME.
    auto absoluteEnv = [](const char* var) -> std::filesystem::path {
        const char* v = std::getenv(var);
        if (!v || !*v) return {};
        std::filesystem::path p(v);
        return p.is_absolute() ? p : std::filesystem::path{};
    };
    if (auto xdg = absoluteEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / "escape";
    if (auto home = absoluteEnv("HOME"); !home.empty()) return home / ".local" / "share" / "escape";
    return {};
}

const std::unordered_map<std::string_view, const MyVar::Member*>& byName() {
    // The keys view the table's string literals and the values point into the table, which is
    // static and const, so both stay valid.
    static const auto index = [] {
        std::unordered_map<std::string_view, const MyVar::Member*> m;
        for (const auto& member : MyVar::members()) m.emplace(member.name, &member);
        return m;
    }();
    return index;
}

}  // namespace

const std::vector<MyVar::Member>& MyVar::members() {
#define MYVAR_ROW(name, type, group) Member{#name, kindOf<type>(), Group::group, &MyVar::name},
    static const std::vector<Member> table{MYVAR_MEMBERS(MYVAR_ROW)};
#undef MYVAR_ROW
    return table;
}

const MyVar::Member* MyVar::find(std::string_view name) {
    const auto& index = byName();
    auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

bool* MyVar::flag(std::string_view name) {
    const Member* m = find(name);
    // The kind is tested before the cast, since the address of an int or double must not be read
    // as a bool.
    return m && m->kind == Kind::Bool ? static_cast<bool*>(m->ptr) : nullptr;
}

rt::Value MyVar::get(const Member& m) {
    switch (m.kind) {
        case Kind::Bool: return *static_cast<const bool*>(m.ptr);
        case Kind::Int: return *static_cast<const int*>(m.ptr);
        case Kind::Number: return *static_cast<const double*>(m.ptr);
    }
    return {};
}

bool MyVar::set(const Member& m, const rt::Value& v) {
    switch (m.kind) {
        case Kind::Bool:
            if (auto* b = std::get_if<bool>(&v)) {
                *static_cast<bool*>(m.ptr) = *b;
                return true;
            }
            return false;
        case Kind::Int:
            if (auto n = rt::wholeInt(v)) {
                *static_cast<int*>(m.ptr) = *n;
                return true;
            }
            return false;
        case Kind::Number:
            if (auto* d = std::get_if<double>(&v)) {
                if (!std::isfinite(*d)) return false;
                *static_cast<double*>(m.ptr) = *d;
                return true;
            }
            // A whole number may arrive as an int; a double holds it exactly.
            if (auto* i = std::get_if<int>(&v)) {
                *static_cast<double*>(m.ptr) = *i;
                return true;
            }
            return false;
    }
    return false;
}

void MyVar::reset_fun() {
// The empty value of each type comes from the list, so a member added there is reset too.
#define MYVAR_RESET(name, type, group) name = type{};
    MYVAR_MEMBERS(MYVAR_RESET)
#undef MYVAR_RESET
}

void MyVar::initialise() { reset_fun(); }

rt::Store& MyVar::so() {
    auto& store = storeSlot();
    if (!store) {
        store = std::make_unique<rt::Store>(storeFolder(), kStoreName);
        // One copy of the game writes a save folder: a second one finds it held and only reads.
        store->holdFolder();
    }
    return *store;
}

void MyVar::setStoreFolder(std::filesystem::path folder) {
    // Compared before the slot is overwritten. The paths are compared as given: going from an
    // empty path to the default folder spelled out also closes the store.
    if (folder != folderSlot()) closeStore();
    folderSlot() = std::move(folder);
}

namespace {
bool& lastsSlot() {
    static bool lasts = true;
    return lasts;
}
}  // namespace

void MyVar::setStoreLasts(bool lasts) { lastsSlot() = lasts; }
bool MyVar::storeLasts() { return lastsSlot(); }

// References obtained earlier from so() dangle after this; call so() again instead of keeping one.
void MyVar::closeStore() { storeSlot().reset(); }

std::filesystem::path MyVar::storeFolder() {
    return folderSlot().empty() ? defaultFolder() : folderSlot();
}

}  // namespace state
