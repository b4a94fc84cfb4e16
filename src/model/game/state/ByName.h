#pragma once

#include <string_view>

#include "dyn/Value.h"

// The game's reach into objects of classes it only knows by name (fighters, floors):
// reads, writes and calls go through their reflection with the host's access.
class ByName {
public:
    // Null when the value is not a reflected object or has no such member.
    static dyn::Value get(const dyn::Value& object, std::string_view name);
    static void set(const dyn::Value& object, std::string_view name, const dyn::Value& value);
    // Calls the method when the object has it; null otherwise.
    static dyn::Value call(const dyn::Value& object, std::string_view name);
    // True when the object is an instance of the named class, of one derived from it, or of
    // one implementing it as an interface.
    static bool isa(const dyn::Value& object, std::string_view classname);
};
