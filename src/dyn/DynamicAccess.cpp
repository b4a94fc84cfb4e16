#include "dyn/DynamicAccess.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Reflect.h"
#include "dyn/Std.h"

namespace dyn {

namespace {

std::string keyText(const Value& key) { return key.isString() ? key.asString() : Std::string(key); }

} // namespace

Value DynamicAccess::create() { return Value::object(); }

Value DynamicAccess::get(const Value& record, const Value& key) {
    return Reflect::get(record, keyText(key));
}

Value DynamicAccess::set(const Value& record, const Value& key, const Value& value) {
    Reflect::set(record, keyText(key), value);
    return value;
}

bool DynamicAccess::exists(const Value& record, const Value& key) {
    return Reflect::has(record, keyText(key));
}

bool DynamicAccess::remove(const Value& record, const Value& key) {
    return Reflect::remove(record, keyText(key));
}

Value DynamicAccess::keys(const Value& record) {
    Array out;
    for (std::string& name : Reflect::fields(record)) out.emplace_back(std::move(name));
    return Value::array(std::move(out));
}

const Class& DynamicAccess::reflection() {
    static const Class& cls =
        ClassBuilder<DynamicAccess>("utils._DynamicAccess.DynamicAccess_Impl_")
            .staticMethod("_new", &DynamicAccess::create)
            .staticMethod("get", &DynamicAccess::get)
            .staticMethod("get_arrayaccess", &DynamicAccess::get)
            .staticMethod("set", &DynamicAccess::set)
            .staticMethod("exists", &DynamicAccess::exists)
            .staticMethod("remove", &DynamicAccess::remove)
            .staticMethod("keys", &DynamicAccess::keys)
            .build();
    return cls;
}

} // namespace dyn
