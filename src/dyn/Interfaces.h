#pragma once

#include <vector>

namespace dyn {

class Class;

// The interfaces each class declares it implements. An interface is a registered class like
// any other (usually without members or constructor); an instance of a class that
// implements one, or whose ancestor does, answers the instance-of test (Class::isA) for it
// and for the interface's own ancestors and interfaces. Members still come from the
// instance's own class and its parents only. Declared for the classes of the global registry,
// which live as long as the program: the table holds them by address.
class Interfaces {
public:
    // Raises dyn::Error when iface already counts as a cls: the test would loop.
    static void declare(const Class& cls, const Class& iface);
    // The interfaces declared on cls itself, in declaration order.
    static const std::vector<const Class*>& of(const Class& cls);
};

} // namespace dyn
