/*
 * Builds the dynamic values that need more than inline storage and hands their contents back out.
 * The factories pair a shared pointer with its kind, turn a null pointer into the null value, and
 * report new containers to CycleCollector so that reference cycles can be found. The pointer
 * accessors go the other way, checking the kind before they cast the untyped reference back.
 * Conversions to numbers, text and truth are passed on to Std, which keeps those rules in one
 * place.
 */
#include "dyn/Value.h"

#include <ostream>

#include "dyn/CycleCollector.h"
#include "dyn/Dict.h"
#include "dyn/EnumValue.h"
#include "dyn/Function.h"
#include "dyn/Reflected.h"
#include "dyn/Std.h"

namespace dyn {

const Value kNull;

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return "Bool";
    case Kind::Int: return "Int";
    case Kind::Float: return "Float";
    case Kind::String: return "String";
    case Kind::Array: return "Array";
    case Kind::Object: return "Object";
    case Kind::Map: return "Map";
    case Kind::Function: return "Function";
    case Kind::Instance: return "Instance";
    case Kind::Class: return "Class";
    case Kind::Enum: return "Enum";
    }
    // Reached only by a value outside the enumerators. Without a default case, the compiler can
    // warn when a new kind has no name.
    return "?";
}

Value::Value(const char* s) : Value(std::string(s)) {}
Value::Value(std::string_view s) : Value(std::string(s)) {}
Value::Value(std::string s) : Value(Kind::String, std::make_shared<std::string>(std::move(s))) {}

Value Value::joinedText(std::string_view left, std::string_view right) {
    auto text = std::make_shared<std::string>();
    // Reserving the full length lets both appends run without growing the buffer again. The text
    // is a new string, so left and right may be views into other values' strings.
    text->reserve(left.size() + right.size());
    text->append(left).append(right);
    return Value(Kind::String, std::move(text));
}

// Moved out first: the reference is null while the old object's destructor runs.
void Value::letGo() noexcept { std::shared_ptr<void> old = std::move(ref_); }

Value Value::array() { return array(std::make_shared<Array>()); }
Value Value::array(Array items) { return array(std::make_shared<Array>(std::move(items))); }
// A pointer held by no one else is a new container: the cycle collector learns of it.
Value Value::array(ArrayPtr items) {
    if (!items) return Value();
    // Read before the move below, which empties the pointer. A caller that keeps its own copy
    // makes the count 2, so an array still held by another value is not registered again.
    const bool fresh = items.use_count() == 1;
    Value out(Kind::Array, std::move(items));
    if (fresh) CycleCollector::trackArray(out.ref_);
    return out;
}
Value Value::object() { return object(std::make_shared<Dict>()); }
Value Value::object(DictPtr record) { return dict(Kind::Object, std::move(record)); }
Value Value::map() { return map(std::make_shared<Dict>()); }
Value Value::map(DictPtr entries) { return dict(Kind::Map, std::move(entries)); }
Value Value::dict(Kind kind, DictPtr entries) {
    if (!entries) return Value();
    const bool fresh = entries.use_count() == 1;
    Value out(kind, std::move(entries));
    if (fresh) CycleCollector::trackDict(out.ref_);
    return out;
}

Value Value::function(FunctionPtr fn) {
    if (!fn) return Value();
    // A function that holds no values cannot close a cycle through them, so it is left untracked.
    const bool tracked = fn.use_count() == 1 && fn->holdsValues();
    // The pointer is stored as void*; constness comes back through asFunction().
    Value out(Kind::Function, std::const_pointer_cast<Function>(std::move(fn)));
    if (tracked) CycleCollector::trackFunction(out.ref_);
    return out;
}

Value Value::instance(InstancePtr object) {
    if (!object) return Value();
    // The class and the tracking answer are taken while object still points somewhere, as the move
    // into v empties it. The class is stored after construction because the constructor zeroes the
    // number field.
    const Class* cls = object->reflectedClass();
    const bool tracked = object->holdsValues() && object->firstWrap();
    Value v(Kind::Instance, std::move(object));
    v.num_.cls = cls;
    if (tracked) CycleCollector::trackInstance(v.ref_);
    return v;
}

Value Value::ofClass(const Class* cls) {
    if (!cls) return Value();
    Value v(Kind::Class, nullptr);
    v.num_.cls = cls;
    return v;
}

Value Value::ofEnum(EnumPtr value) {
    return value ? Value(Kind::Enum, std::const_pointer_cast<EnumValue>(std::move(value)))
                 : Value();
}

ArrayPtr Value::arrayPtr() const {
    return isArray() ? std::static_pointer_cast<Array>(ref_) : nullptr;
}
DictPtr Value::dictPtr() const { return isDict() ? std::static_pointer_cast<Dict>(ref_) : nullptr; }
FunctionPtr Value::functionPtr() const {
    return isFunction() ? std::static_pointer_cast<const Function>(ref_) : nullptr;
}
InstancePtr Value::instancePtr() const {
    return isInstance() ? std::static_pointer_cast<Reflected>(ref_) : nullptr;
}
EnumPtr Value::enumPtr() const {
    return isEnum() ? std::static_pointer_cast<const EnumValue>(ref_) : nullptr;
}

const void* Value::identity() const {
    // A class value has no shared reference; the address of its Class is kept inline and serves as
    // its identity.
    if (kind_ == Kind::Class) return num_.cls;
    return isReference() ? ref_.get() : nullptr;
}

bool Value::same(const Value& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
    case Kind::Null: return true;
    case Kind::Bool: return num_.b == other.num_.b;
    case Kind::Int: return num_.i == other.num_.i;
    case Kind::Float:
        // NaN is unequal to itself, so the second test makes two NaNs the same. Int 1 and Float
        // 1.0 have already parted at the kind check.
        return num_.f == other.num_.f || (num_.f != num_.f && other.num_.f != other.num_.f);
    case Kind::String: return asString() == other.asString();
    default: return identity() == other.identity();
    }
}

std::int32_t Value::toInt() const { return Std::toInt(*this); }
double Value::toFloat() const { return Std::toFloat(*this); }
std::string Value::toString() const { return Std::string(*this); }
bool Value::truth() const { return Std::truth(*this); }

std::ostream& operator<<(std::ostream& out, const Value& value) {
    out << kindName(value.kind()) << ' ';
    // The quotes tell text from numbers: the string 12 prints as String "12".
    if (value.isString()) return out << '"' << value.asString() << '"';
    return out << Std::string(value);
}

} // namespace dyn
