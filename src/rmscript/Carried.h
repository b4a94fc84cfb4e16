#pragma once
#include <cstdint>

#include "dyn/Value.h"

namespace rmscript {

// A number carried from pass to pass in fields the compiler keeps in registers (a union
// would live on the stack).
struct Carried {
    dyn::Kind kind;
    int32_t i;
    double f;
    Carried() {}
    explicit Carried(bool v) : kind(dyn::Kind::Bool), i(v), f(0) {}
    explicit Carried(int32_t v) : kind(dyn::Kind::Int), i(v), f(0) {}
    explicit Carried(double v) : kind(dyn::Kind::Float), i(0), f(v) {}
    bool isInt() const { return kind == dyn::Kind::Int; }
    bool isNumber() const { return kind == dyn::Kind::Int || kind == dyn::Kind::Float; }
    int32_t asInt() const { return i; }
    double asNumber() const { return kind == dyn::Kind::Int ? i : f; }
    static Carried of(const dyn::Value& v) {
        return v.isInt() ? Carried(v.asInt()) : Carried(v.asFloat());
    }
    void store(dyn::Value& v) const {
        if (kind == dyn::Kind::Int)
            v = dyn::Value(i);
        else if (kind == dyn::Kind::Float)
            v = dyn::Value(f);
        else
            v = dyn::Value(i != 0);
    }
};

} // namespace rmscript
