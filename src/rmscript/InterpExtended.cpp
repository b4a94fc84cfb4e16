/*
 * Checks the object for null first, then hands the field name to reflection in Property mode for
 * both reads and writes.
 */
#include "rmscript/InterpExtended.h"

#include "dyn/Reflect.h"

namespace rmscript {

namespace {
[[noreturn]] void bareInvalidAccess(const std::string& field) {
    throw Error(ErrorDef::of(ErrorKind::InvalidAccess, field), -1, -1, false);
}
} // namespace

dyn::Value InterpExtended::get(const dyn::Value& object, const std::string& field) {
    if (object.isNull()) bareInvalidAccess(field);
    return dyn::Reflect::get(object, field, dyn::Access::Property);
}

dyn::Value InterpExtended::set(const dyn::Value& object, const std::string& field,
                               const dyn::Value& value) {
    if (object.isNull()) bareInvalidAccess(field);
    dyn::Reflect::set(object, field, value, dyn::Access::Property);
    // The result is the value passed in, not a reread, so a setter that stores something else does
    // not change it.
    return value;
}

} // namespace rmscript
