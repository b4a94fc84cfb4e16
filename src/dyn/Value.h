#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dyn {

class Value;
class Dict;
class Function;
class Reflected;
class Class;
class EnumValue;

using Array = std::vector<Value>;
using ArrayPtr = std::shared_ptr<Array>;
using DictPtr = std::shared_ptr<Dict>;
using FunctionPtr = std::shared_ptr<const Function>;
using InstancePtr = std::shared_ptr<Reflected>;
using EnumPtr = std::shared_ptr<const EnumValue>;

enum class Kind : std::uint8_t {
    Null,
    Bool,
    Int,
    Float,
    String,
    Array,
    Object, // anonymous record, insertion-ordered
    Map,    // string-keyed map, insertion-ordered
    Function,
    Instance, // shared handle to a reflected C++ object
    Class,
    Enum,
};

const char* kindName(Kind kind);

// One dynamic value. Scalars are held inline; strings are shared and immutable; arrays,
// records, maps, functions and instances are shared by reference, so copying a Value never
// copies its contents. Conversions, text form and comparisons live in dyn::Std.
class Value {
public:
    Value() noexcept : kind_(Kind::Null) { num_.i = 0; }
    Value(std::nullptr_t) noexcept : Value() {}
    Value(bool b) noexcept : kind_(Kind::Bool) { num_.b = b; }
    Value(std::int32_t i) noexcept : kind_(Kind::Int) { num_.i = i; }
    Value(double f) noexcept : kind_(Kind::Float) { num_.f = f; }
    Value(const char* s);
    Value(std::string_view s);
    Value(std::string s);
    // Any other integer or float type must say what it means.
    template <class T>
    Value(T) = delete;

    Value(const Value&) noexcept = default;
    Value(Value&&) noexcept = default;
    ~Value() = default;
    // Scalars hold no reference, so copying one over another skips the shared count.
    [[gnu::always_inline]] Value& operator=(const Value& other) noexcept {
        bool shared = kind_ > Kind::Float || other.kind_ > Kind::Float;
        kind_ = other.kind_;
        num_ = other.num_;
        if (shared) ref_ = other.ref_;
        return *this;
    }
    [[gnu::always_inline]] Value& operator=(Value&& other) noexcept {
        bool shared = kind_ > Kind::Float || other.kind_ > Kind::Float;
        kind_ = other.kind_;
        num_ = other.num_;
        if (shared) ref_ = std::move(other.ref_);
        return *this;
    }

    // A scalar written over whatever this holds, with no temporary Value to construct and
    // destroy. A shared reference held before is let go only after the new value stands,
    // so a destructor that reads this value sees the scalar.
    void setInt(std::int32_t i) noexcept { becomeScalar(Kind::Int, Num{.i = i}); }
    void setFloat(double f) noexcept { becomeScalar(Kind::Float, Num{.f = f}); }
    void setBool(bool b) noexcept { becomeScalar(Kind::Bool, Num{.b = b}); }
    // setInt over a value known to hold a number: nothing to let go of, nothing to check.
    void setIntOverNumber(std::int32_t i) noexcept {
        kind_ = Kind::Int;
        num_.i = i;
    }

    static Value array();
    static Value array(Array items);
    static Value array(ArrayPtr items);
    static Value object();
    static Value object(DictPtr record);
    static Value map();
    static Value map(DictPtr entries);
    // The text of left then right, made where the value keeps it.
    static Value joinedText(std::string_view left, std::string_view right);
    static Value function(FunctionPtr fn);
    // A null pointer gives the null value.
    static Value instance(InstancePtr object);
    static Value ofClass(const Class* cls);
    static Value ofEnum(EnumPtr value);

    Kind kind() const { return kind_; }
    // The very same value: equal scalars, or the same shared object (not equal contents).
    bool identical(const Value& o) const noexcept {
        if (kind_ != o.kind_) return false;
        switch (kind_) {
        case Kind::Null: return true;
        case Kind::Bool: return num_.b == o.num_.b;
        case Kind::Int: return num_.i == o.num_.i;
        case Kind::Float: return num_.f == o.num_.f || (num_.f != num_.f && o.num_.f != o.num_.f);
        default: return ref_.get() == o.ref_.get();
        }
    }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isInt() const { return kind_ == Kind::Int; }
    bool isFloat() const { return kind_ == Kind::Float; }
    bool isNumber() const { return kind_ == Kind::Int || kind_ == Kind::Float; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }
    bool isMap() const { return kind_ == Kind::Map; }
    bool isDict() const { return kind_ == Kind::Object || kind_ == Kind::Map; }
    bool isFunction() const { return kind_ == Kind::Function; }
    bool isInstance() const { return kind_ == Kind::Instance; }
    bool isClass() const { return kind_ == Kind::Class; }
    bool isEnum() const { return kind_ == Kind::Enum; }
    // Everything that is not null, Bool, Int, Float or String.
    bool isReference() const { return kind_ > Kind::String; }

    // Unchecked accessors: call only for the matching kind.
    bool asBool() const { return num_.b; }
    std::int32_t asInt() const { return num_.i; }
    double asFloat() const { return num_.f; }
    // Int or Float as a double.
    double asNumber() const { return kind_ == Kind::Int ? num_.i : num_.f; }
    const std::string& asString() const { return *static_cast<const std::string*>(ref_.get()); }
    // A text no other value shares, which may grow where it stands: nothing can tell.
    std::string* ownText() {
        return kind_ == Kind::String && ref_.use_count() == 1
                   ? static_cast<std::string*>(ref_.get())
                   : nullptr;
    }
    Array& asArray() const { return *static_cast<Array*>(ref_.get()); }
    Dict& asDict() const { return *static_cast<Dict*>(ref_.get()); }
    const Function& asFunction() const { return *static_cast<const Function*>(ref_.get()); }
    Reflected* asInstance() const { return static_cast<Reflected*>(ref_.get()); }
    // The class of an instance (its most derived registered class) or of a class value.
    const Class* asClass() const { return num_.cls; }
    const EnumValue& asEnum() const { return *static_cast<const EnumValue*>(ref_.get()); }

    ArrayPtr arrayPtr() const;
    DictPtr dictPtr() const;
    FunctionPtr functionPtr() const;
    InstancePtr instancePtr() const;
    EnumPtr enumPtr() const;

    // Identity: same kind and, for scalars and strings, same contents; for everything
    // else the same object.
    bool same(const Value& other) const;
    // The address that stands for a reference value's identity; null for scalars and
    // strings.
    const void* identity() const;

    // Shorthands for the dyn::Std rules.
    std::int32_t toInt() const;
    double toFloat() const;
    std::string toString() const;
    bool truth() const;

private:
    void letGo() noexcept;
    static Value dict(Kind kind, DictPtr entries);
    Value(Kind kind, std::shared_ptr<void> ref) noexcept : kind_(kind), ref_(std::move(ref)) {
        num_.i = 0;
    }

    union Num {
        bool b;
        std::int32_t i;
        double f;
        const Class* cls;
    };
    [[gnu::always_inline]] void becomeScalar(Kind kind, Num num) noexcept {
        Kind was = kind_;
        kind_ = kind;
        num_ = num;
        if (was > Kind::Float) letGo();
    }

    Kind kind_;
    Num num_;
    std::shared_ptr<void> ref_;
};

// A shared null, for functions that hand out references.
extern const Value kNull;

// Text form, for logs and test output.
std::ostream& operator<<(std::ostream& out, const Value& value);

} // namespace dyn
