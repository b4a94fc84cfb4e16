#pragma once
#include <span>
#include <string>

#include "dyn/MethodTable.h"
#include "dyn/Value.h"

namespace rmscript {

// The members of the built-in kinds (arrays, texts, maps) found by site: a field or method
// site keeps the entry it found for the kind it met last, so its next run on that kind
// skips the lookup by name.
class BuiltinMembers {
public:
    using Entry = dyn::MethodTable::Entry;
    struct Cache {
        dyn::Kind kind = dyn::Kind::Null;
        const Entry* entry = nullptr;
    };
    // Whether o is of a kind with members of its own: an array, a text or a map.
    static bool holds(const dyn::Value& o) {
        constexpr unsigned kinds = 1u << static_cast<unsigned>(dyn::Kind::Array) |
                                   1u << static_cast<unsigned>(dyn::Kind::String) |
                                   1u << static_cast<unsigned>(dyn::Kind::Map);
        return kinds >> static_cast<unsigned>(o.kind()) & 1u;
    }
    // The entry named on o's kind; null for other kinds and unknown names. The site's last
    // kind again is answered here, inline in the calls.
    static const Entry* find(const dyn::Value& o, const std::string& name, Cache& cache) {
        if (cache.entry && cache.kind == o.kind()) [[likely]]
            return cache.entry;
        return lookUp(o, name, cache);
    }
    // A method entry called as the kind's table calls it.
    static dyn::Value call(const Entry& e, const dyn::Value& self,
                           std::span<const dyn::Value> args);

private:
    static const Entry* lookUp(const dyn::Value& o, const std::string& name, Cache& cache);
};

} // namespace rmscript
