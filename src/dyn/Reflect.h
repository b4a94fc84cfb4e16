#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dyn/Access.h"
#include "dyn/Value.h"

namespace dyn {

class Class;

// By-name access to any value: record entries, members of reflected instances, the
// static members of a class value, and the built-in members of arrays, strings and maps.
// Reading a name that is not there gives null; writing one raises "Invalid field:" +
// name. Scripts use the default access; host code passes Access::Host to reach hidden
// members.
class Reflect {
public:
    static Value get(const Value& object, std::string_view name, Access access = Access::Plain);
    static void set(const Value& object, std::string_view name, const Value& value,
                    Access access = Access::Plain);
    static bool has(const Value& object, std::string_view name, Access access = Access::Plain);
    // Removes a record entry; true when it was there.
    static bool remove(const Value& object, std::string_view name);

    // Calls a function value; raises dyn::Error when fn is not callable.
    static Value call(const Value& fn, std::span<const Value> args);
    // Calls the member name of object without making a function value first.
    static Value callMethod(const Value& object, std::string_view name, std::span<const Value> args,
                            Access access = Access::Plain);

    // Record entries in insertion order, or an instance's storage fields in declaration
    // order, or a class value's static fields; empty for everything else.
    static std::vector<std::string> fields(const Value& object, Access access = Access::Plain);

    // Instance of cls or of a class derived from it.
    static bool isInstanceOf(const Value& value, const Class* cls);

    // Creates an instance of the named class; raises dyn::Error when there is no such
    // class (or it is hidden) or it cannot be created.
    static Value create(std::string_view className, std::span<const Value> args = {},
                        Access access = Access::Plain);
    // The same without running the constructor.
    static Value createEmpty(std::string_view className, Access access = Access::Plain);
};

} // namespace dyn
