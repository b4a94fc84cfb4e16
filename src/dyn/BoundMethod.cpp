/*
 * Calls the bound method on the receiver it holds, or with a null receiver when that value is not
 * an instance, as for static methods.
 */
#include "dyn/BoundMethod.h"

namespace dyn {

Value BoundMethod::call(std::span<const Value> args) const {
    return method_.callWith(self_.isInstance() ? self_.asInstance() : nullptr, args);
}

} // namespace dyn
