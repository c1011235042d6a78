/*
 * Gives access to the shell's fields by name, with rt::Value as the common currency. A static
 * table pairs each name with a getter built on wrap and a setter built on assign, and the lookup
 * scans that table.
 */
#include "app/shell_fields.h"

namespace {

// A value of the wrong type returns false and leaves the field as it was. Numeric fields take an
// int or a double and cast it, so 2.7 put in an int field becomes 2; a bool is refused.
template <typename T>
bool assign(T& field, const rt::Value& v) {
    if constexpr (std::is_same_v<T, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return field = *b, true;
        return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (auto* s = std::get_if<std::string>(&v)) return field = *s, true;
        return false;
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        if (auto* l = std::get_if<rt::IntList>(&v)) return field.assign(l->begin(), l->end()), true;
        return false;
    } else {
        if (!std::holds_alternative<int>(v) && !std::holds_alternative<double>(v)) return false;
        field = static_cast<T>(rt::toNumber(v));
        return true;
    }
}

rt::Value wrap(bool b) { return b; }
rt::Value wrap(int n) { return n; }
rt::Value wrap(double d) { return d; }
rt::Value wrap(const std::string& s) { return s; }
rt::Value wrap(const std::vector<int>& l) { return rt::IntList(l.begin(), l.end()); }

// The lambdas capture nothing, so they convert to the plain function pointers ShellField holds.
#define FIELD(f) \
    ShellField { #f, [](const Ads& s) { return wrap(s.f); }, [](Ads& s, const rt::Value& v) { return assign(s.f, v); } }

}  // namespace

const std::vector<ShellField>& shellFields() {
    static const std::vector<ShellField> fields = {
        FIELD(gametimeStart), FIELD(timedeactive), FIELD(adStatus), FIELD(once),      FIELD(gametimePause),
        FIELD(gameStatus),    FIELD(timeCnt),      FIELD(timerunss), FIELD(score),    FIELD(array),
        FIELD(total),         FIELD(hasWifi),      FIELD(hasMobile), FIELD(min),      FIELD(sec),
        FIELD(coomonboo),     FIELD(abcdefgh),     FIELD(a),         FIELD(i),        FIELD(ans),
        FIELD(valx),          FIELD(valy),         FIELD(smartVis1), FIELD(smartVis2), FIELD(DragClip),
    };
    return fields;
}

// Names match exactly, case included; the pointer stays valid because the table is static and
// const.
const ShellField* findShellField(const std::string& name) {
    for (const auto& f : shellFields())
        if (name == f.name) return &f;
    return nullptr;
}
