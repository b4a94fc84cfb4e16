#include "rmscript/Rules.h"

#include "dyn/Error.h"

namespace rmscript {

using dyn::Std;
using dyn::Value;

void Rules::nullAccess() { throw dyn::Error("Null Object Reference"); }

void Rules::readIndex(const Value& x, const Value& i, Value& out) {
    if (x.isNull()) nullAccess();
    readIndex(x, indexOf(i), out);
}

void Rules::readIndex(const Value& x, int32_t k, Value& out) {
    if (x.isNull()) nullAccess();
    if (x.isArray()) {
        auto& arr = x.asArray();
        out = k >= 0 && static_cast<size_t>(k) < arr.size() ? arr[static_cast<size_t>(k)]
                                                            : dyn::kNull;
    } else {
        out = Value();
    }
}

void Rules::writeIndex(dyn::Array& a, int32_t i, const Value& v) {
    if (i < 0) return;
    size_t k = static_cast<size_t>(i);
    if (k >= Interp::kMaxArrayLength)
        throw dyn::Error("Array index too large: " + std::to_string(i));
    if (k >= a.size()) a.resize(k + 1);
    a[k] = v;
}

Value Rules::unary(UnOp op, const Value& v) {
    if (op == UnOp::Not) return Value(!Std::truth(v));
    if (op == UnOp::Neg) return Operators::negate(v);
    return Operators::complement(v);
}

} // namespace rmscript
