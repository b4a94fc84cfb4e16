#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "dyn/Value.h"

namespace dyn {

class Reflected;

// One name of a reflected class: a storage field, a property (accessor methods, with or
// without storage of the same name) or a method. Static members get a null receiver.
struct Member {
    using Getter = std::function<Value(Reflected* self)>;
    using Setter = std::function<void(Reflected* self, const Value& value)>;
    using Invoker = std::function<Value(Reflected* self, std::span<const Value> args)>;

    std::string name;
    bool isStatic = false;
    // Registered but out of reach of scripts.
    bool hidden = false;
    // Scripts may read it, only the host may write it.
    bool hostWritesOnly = false;

    // Storage. A field without a setter is read-only: a write by name raises.
    Getter get;
    Setter set;
    // A data member of the object's own: reading it runs nobody's code.
    bool stored = false;
    // Sets the field to the zero value of its kind (null for a text), for objects made
    // empty by name.
    std::function<void(Reflected* self)> zero;
    bool isField() const { return static_cast<bool>(get); }

    // Accessors of a property, themselves methods of the class.
    const Member* getter = nullptr;
    const Member* setter = nullptr;
    std::string getterName, setterName;
    bool isProperty() const { return !getterName.empty() || !setterName.empty(); }

    // A method: called with exactly arity arguments (missing ones null, extra ones
    // dropped). defaults[i], when not null, stands in for a null argument i.
    Invoker invoke;
    int arity = 0;
    std::vector<Value> defaults;
    bool isMethod() const { return static_cast<bool>(invoke); }
    // For static methods: the function value handed out on every read.
    Value bound;

    Value callWith(Reflected* self, std::span<const Value> args) const;
};

} // namespace dyn
