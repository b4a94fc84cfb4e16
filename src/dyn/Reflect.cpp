/*
 * Routes each by-name operation to whatever serves the value's kind: records to their Dict,
 * instances and class values to their Class, and arrays, strings and maps to the MethodTable that
 * builtins picks. It keeps no state of its own; named classes come from the global Registry. The
 * access is passed on to Class and Registry, while records and built-in members take no account of
 * it. An instance may have no class, so its asClass is tested before use.
 */
#include "dyn/Reflect.h"

#include "dyn/ArrayMembers.h"
#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "dyn/EnumValue.h"
#include "dyn/Error.h"
#include "dyn/Function.h"
#include "dyn/MapMembers.h"
#include "dyn/Registry.h"
#include "dyn/Std.h"
#include "dyn/StringMembers.h"

namespace dyn {

namespace {

// Records have no table: a name on a record is one of its entries, whereas on a map it is a member
// such as get or keys.
const MethodTable* builtins(const Value& v) {
    switch (v.kind()) {
    case Kind::Array: return &ArrayMembers::table();
    case Kind::String: return &StringMembers::table();
    case Kind::Map: return &MapMembers::table();
    default: return nullptr;
    }
}

// A class hidden from this access is reported as not found, like one that does not exist.
const Class& classNamed(std::string_view name, Access access) {
    const Class* cls = Registry::global().find(name, access);
    if (!cls) throw Error("Class not found: " + std::string(name));
    return *cls;
}

// An enumeration value answers its constructor's name and its parameters.
Value enumMember(const EnumValue& v, std::string_view name) {
    if (name == "tag") return Value(v.name());
    // The parameters are copied into a new array, so changing that array leaves the enumeration
    // value as it was.
    if (name == "params") return Value::array(Array(v.params().begin(), v.params().end()));
    return Value();
}

} // namespace

Value Reflect::get(const Value& object, std::string_view name, Access access) {
    switch (object.kind()) {
    case Kind::Object: return object.asDict().get(name);
    case Kind::Instance:
        return object.asClass() ? object.asClass()->get(object, name, access) : Value();
    case Kind::Class: return object.asClass()->getStatic(name, access);
    case Kind::Enum: return enumMember(object.asEnum(), name);
    default: {
        const MethodTable* t = builtins(object);
        return t ? t->get(object, name) : Value();
    }
    }
}

void Reflect::set(const Value& object, std::string_view name, const Value& value, Access access) {
    switch (object.kind()) {
    case Kind::Object: object.asDict().set(name, value); return;
    case Kind::Instance:
        if (object.asClass()) {
            object.asClass()->set(object, name, value, access);
            return;
        }
        break;
    case Kind::Class: object.asClass()->setStatic(name, value, access); return;
    default: break;
    }
    // Reached by instances without a class and by kinds whose names cannot be written, such as
    // arrays, strings, maps and enumeration values.
    throw Error::invalidField(name);
}

bool Reflect::has(const Value& object, std::string_view name, Access access) {
    switch (object.kind()) {
    case Kind::Object: return object.asDict().has(name);
    case Kind::Instance: return object.asClass() && object.asClass()->findMember(name, access);
    case Kind::Class: return object.asClass()->findStatic(name, access) != nullptr;
    default: {
        const MethodTable* t = builtins(object);
        return t && t->find(name);
    }
    }
}

// Answers false both for a value that is not a record and for a record without the name.
bool Reflect::remove(const Value& object, std::string_view name) {
    return object.isObject() && object.asDict().remove(name);
}

Value Reflect::call(const Value& fn, std::span<const Value> args) {
    if (!fn.isFunction()) throw Error("Cannot call " + Std::string(fn));
    return fn.asFunction().call(args);
}

Value Reflect::callMethod(const Value& object, std::string_view name, std::span<const Value> args,
                          Access access) {
    switch (object.kind()) {
    case Kind::Instance:
        if (object.asClass()) return object.asClass()->call(object, name, args, access);
        break;
    case Kind::Class: return object.asClass()->callStatic(name, args, access);
    // A method of a record is a function stored as an entry. A missing name reads as null, which
    // call then refuses.
    case Kind::Object: return call(object.asDict().get(name), args);
    default:
        // The table raises its own error for an unknown name, so the one below serves kinds
        // without a table and instances without a class.
        if (const MethodTable* t = builtins(object)) return t->call(object, name, args);
        break;
    }
    throw Error("Cannot call " + std::string(name) + " of " + Std::string(object));
}

// Json::fromValue walks this list for an instance and reads each name back through get, so the
// order given here becomes the order of keys in the document.
std::vector<std::string> Reflect::fields(const Value& object, Access access) {
    switch (object.kind()) {
    case Kind::Object: return object.asDict().keys();
    case Kind::Instance:
        return object.asClass() ? object.asClass()->instanceFields(access)
                                : std::vector<std::string>{};
    case Kind::Class: return object.asClass()->staticFields(access);
    default: return {};
    }
}

bool Reflect::isInstanceOf(const Value& value, const Class* cls) {
    // The tests run left to right, so isA is asked only when there is a class; an instance without
    // one belongs to no class.
    return value.isInstance() && value.asClass() && value.asClass()->isA(cls);
}

Value Reflect::create(std::string_view className, std::span<const Value> args, Access access) {
    // The access only decides whether the class is found; it is not handed on to create.
    return classNamed(className, access).create(args);
}

Value Reflect::createEmpty(std::string_view className, Access access) {
    return classNamed(className, access).createEmpty();
}

} // namespace dyn
