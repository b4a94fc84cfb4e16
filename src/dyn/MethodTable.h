#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dyn/NameIndex.h"
#include "dyn/Value.h"

namespace dyn {

// The members of a built-in kind (arrays, strings, maps), answered by name like the
// members of a reflected class. A field entry is read without arguments; a method entry
// reads as a function value bound to its receiver.
class MethodTable {
public:
    using Body = Value (*)(const Value& self, std::span<const Value> args);
    struct Entry {
        const char* name;
        int arity; // -1 for a field
        Body body;
        bool changes = false; // the method changes its receiver
    };

    MethodTable(std::initializer_list<Entry> entries);

    const Entry* find(std::string_view name) const;
    // Null when the name is unknown.
    Value get(const Value& self, std::string_view name) const;
    // Raises dyn::Error when the name is not a method.
    Value call(const Value& self, std::string_view name, std::span<const Value> args) const;

private:
    std::vector<Entry> entries_;
    NameIndex<const Entry*> index_;
};

} // namespace dyn
