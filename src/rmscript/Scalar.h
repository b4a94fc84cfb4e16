#pragma once
#include <cstdint>

#include "dyn/Value.h"

namespace rmscript {

// A number or a truth value worked out by the operator rules without a dyn::Value: no
// shared reference to copy or drop between the levels of an expression.
struct Scalar {
    dyn::Kind kind;
    union {
        bool b;
        int32_t i;
        double f;
    };

    // Left unset: every use writes it first.
    Scalar() {}
    // Only for Bool, Int and Float values.
    explicit Scalar(const dyn::Value& v) { *this = v; }
    explicit Scalar(bool v) : kind(dyn::Kind::Bool), b(v) {}
    explicit Scalar(int32_t v) : kind(dyn::Kind::Int), i(v) {}
    explicit Scalar(double v) : kind(dyn::Kind::Float), f(v) {}
    [[gnu::always_inline]] Scalar& operator=(const dyn::Value& v) {
        kind = v.kind();
        if (kind == dyn::Kind::Int)
            i = v.asInt();
        else if (kind == dyn::Kind::Float)
            f = v.asFloat();
        else
            b = v.asBool();
        return *this;
    }

    // Only for Int and Float values.
    [[gnu::always_inline]] void setNumber(const dyn::Value& v) {
        kind = v.kind();
        if (kind == dyn::Kind::Int)
            i = v.asInt();
        else
            f = v.asFloat();
    }

    // Set from v when it is an Int or a Float; false, nothing set, otherwise. One test per
    // kind, Ints first: cheaper than asking isNumber and then the kind again.
    [[gnu::always_inline]] bool takeNumber(const dyn::Value& v) {
        if (v.isInt()) {
            kind = dyn::Kind::Int;
            i = v.asInt();
            return true;
        }
        if (v.kind() != dyn::Kind::Float) return false;
        kind = dyn::Kind::Float;
        f = v.asFloat();
        return true;
    }

    bool isInt() const { return kind == dyn::Kind::Int; }
    bool isNumber() const { return kind == dyn::Kind::Int || kind == dyn::Kind::Float; }
    int32_t asInt() const { return i; }
    double asNumber() const { return kind == dyn::Kind::Int ? i : f; }
    [[gnu::always_inline]] dyn::Value value() const {
        if (kind == dyn::Kind::Int) return dyn::Value(i);
        if (kind == dyn::Kind::Float) return dyn::Value(f);
        return dyn::Value(b);
    }
    // Written over v as value() would be, without a value of its own in between.
    [[gnu::always_inline]] void store(dyn::Value& v) const {
        if (kind == dyn::Kind::Int && v.kind() <= dyn::Kind::Float)
            v.setIntOverNumber(i); // nothing to let go of
        else if (kind == dyn::Kind::Int)
            v.setInt(i);
        else if (kind == dyn::Kind::Float && v.kind() <= dyn::Kind::Float)
            new (&v) dyn::Value(f); // a number's bytes over a number's: nothing to let go of
        else if (kind == dyn::Kind::Float)
            v.setFloat(f);
        else
            v.setBool(b);
    }
    static const dyn::Value& value(const dyn::Value& v) { return v; }
    static dyn::Value value(const Scalar& s) { return s.value(); }
};

} // namespace rmscript
