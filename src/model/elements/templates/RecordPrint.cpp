/*
 * Turns any reflected record into one line of text by asking its dynamic class for member names
 * and reading each value by name, so the templates need no printing code of their own.
 */
#include "elements/templates/RecordPrint.h"

#include <algorithm>
#include <vector>

#include "dyn/Class.h"
#include "dyn/Reflected.h"
#include "dyn/Std.h"

namespace elements::templates {

// With the default separator, a record with name Fire and level 2 gives [name: "Fire", level:
// "2"]. Quotes inside a value are not escaped, so the text is for reading and not for parsing
// back.
std::string RecordPrint::print(const dyn::Reflected& record,
                               std::initializer_list<std::string_view> excluded,
                               std::string_view separator) {
    const dyn::Class* cls = record.reflectedClass();
    // A record without a dynamic class has no names to read and prints as an empty pair of
    // brackets.
    if (cls == nullptr) return "[]";
    std::vector<std::string> members = cls->methods();
    for (std::string& f : cls->instanceFields()) members.push_back(std::move(f));
    // Printing reads members through the dynamic layer, which wants a handle.
    dyn::Value self = const_cast<dyn::Reflected&>(record).self();
    std::string out = "[";
    // Tracks the first member really printed and not the first in the list, so excluded names at
    // the front leave no stray separator.
    bool first = true;
    for (const std::string& name : members) {
        if (std::find(excluded.begin(), excluded.end(), name) != excluded.end()) continue;
        if (!first) out += separator;
        first = false;
        out += name;
        out += ": \"";
        out += dyn::Std::string(cls->get(self, name));
        out += '"';
    }
    out += ']';
    return out;
}

} // namespace elements::templates
