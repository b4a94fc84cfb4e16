/*
 * Forwards by-name reads, writes, calls and type tests to the object's own class with HOST access.
 * A value that is no instance, or has no class, reads as null, ignores writes and fails the type
 * test.
 */
#include "game/state/ByName.h"

#include "dyn/Class.h"
#include "dyn/Registry.h"

namespace {
constexpr dyn::Access HOST = dyn::Access::HostProperty;
}

dyn::Value ByName::get(const dyn::Value& object, std::string_view name) {
    if (!object.isInstance() || !object.asClass()) return dyn::Value();
    return object.asClass()->get(object, name, HOST);
}

void ByName::set(const dyn::Value& object, std::string_view name, const dyn::Value& value) {
    if (object.isInstance() && object.asClass()) object.asClass()->set(object, name, value, HOST);
}

dyn::Value ByName::call(const dyn::Value& object, std::string_view name) {
    if (!object.isInstance() || !object.asClass()) return dyn::Value();
    // Looked up first, so a missing method gives null here and never reaches Class::call.
    if (!object.asClass()->findMember(name, HOST)) return dyn::Value();
    return object.asClass()->call(object, name, {}, HOST);
}

bool ByName::isa(const dyn::Value& object, std::string_view classname) {
    if (!object.isInstance() || !object.asClass()) return false;
    const dyn::Class* cls = dyn::Registry::global().find(classname, dyn::Access::Host);
    // A name the registry does not find gives false.
    return cls && object.asClass()->isA(cls);
}
