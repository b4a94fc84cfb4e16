#pragma once

#include "dyn/MethodTable.h"

namespace dyn {

// The members of maps, by name: get, set, exists, remove, keys, iterator (the values),
// keyValueIterator, copy, clear, toString. Keys of another kind are turned into text.
class MapMembers {
public:
    static const MethodTable& table();
};

} // namespace dyn
