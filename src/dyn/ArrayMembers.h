#pragma once

#include "dyn/MethodTable.h"

namespace dyn {

// The members of arrays, by name: length, push, pop, shift, unshift, insert, remove, indexOf,
// lastIndexOf, contains, join, concat, copy, slice, splice, reverse, sort, iterator, toString, map,
// filter.
class ArrayMembers {
public:
    static const MethodTable& table();
};

} // namespace dyn
