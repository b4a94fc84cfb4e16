/*
 * Ties a C++ object to its reflected class by its dynamic type.
 */
#include "dyn/Reflected.h"

#include <typeinfo>

#include "dyn/Class.h"
#include "dyn/Registry.h"

namespace dyn {

std::string Reflected::toString() const {
    const Class* cls = reflectedClass();
    return cls ? cls->name() : "Object";
}

const Class* Reflected::reflectedClass() const {
    // A class that is found is remembered; a null result is not, so the lookup repeats until the
    // type is bound.
    if (!class_) class_ = Registry::global().classOf(typeid(*this));
    return class_;
}

Value Reflected::self() { return Value::instance(shared_from_this()); }

} // namespace dyn
