/*
 * Finds a field by linear scan: the first match wins, and a later add() may invalidate the
 * pointer.
 */
#include "state/fields.h"

namespace state {

const FieldTable::Field* FieldTable::find(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace state
