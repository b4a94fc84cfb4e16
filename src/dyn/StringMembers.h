#pragma once

#include "dyn/MethodTable.h"

namespace dyn {

// The members of strings, by name: length, charAt, charCodeAt, indexOf, lastIndexOf, substr,
// substring, split, toLowerCase, toUpperCase, toString. Positions count bytes.
class StringMembers {
public:
    static const MethodTable& table();
};

} // namespace dyn
