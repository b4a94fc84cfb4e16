#pragma once

#include "dyn/Value.h"

namespace dyn {

class Class;

// A loose record seen as a map from field names to values; it keeps no state of its own.
// Keys of another kind are turned into text first. Registered as the static class
// "utils._DynamicAccess.DynamicAccess_Impl_".
class DynamicAccess {
public:
    static Value create();
    static Value get(const Value& record, const Value& key);
    // Sets or adds the field and returns value.
    static Value set(const Value& record, const Value& key, const Value& value);
    static bool exists(const Value& record, const Value& key);
    // True when the field was there.
    static bool remove(const Value& record, const Value& key);
    // The record's field names in its own order.
    static Value keys(const Value& record);

    static const Class& reflection();
};

} // namespace dyn
