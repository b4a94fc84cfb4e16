#pragma once
#include <cstdint>
#include <string>

#include "dyn/Std.h"
#include "dyn/Value.h"
#include "rmscript/Interp.h"
#include "rmscript/Operators.h"
#include "rmscript/Signals.h"

namespace rmscript {

// The rules of the operators that short-circuit or read and write a target, in one place
// for every way a script runs (walked, stepped, resolved). Each way passes how it
// evaluates the operands: callables Status(dyn::Value&), inlined where they are called.
// The order of the operand calls is the order of evaluation.
class Rules {
public:
    using V = dyn::Value;

    // Reading or writing an index or a field of null.
    [[noreturn]] static void nullAccess();
    // a[i]: null past either end and on anything but an array.
    static void readIndex(const V& x, const V& i, V& out);
    static void readIndex(const V& x, int32_t k, V& out);
    // a[i] = v: a negative index writes nothing; a write past the end fills with null.
    static void writeIndex(dyn::Array& a, int32_t i, const V& v);
    // The same, an element already there written where it stands.
    [[gnu::always_inline]] static void writeElement(dyn::Array& a, int32_t i, const V& v) {
        if (static_cast<uint32_t>(i) < a.size())
            a[static_cast<uint32_t>(i)] = v;
        else
            writeIndex(a, i, v);
    }
    // An index as toInt converts it; a number without a call. Most indices are Floats:
    // Ints stop at the byte range.
    [[gnu::always_inline]] static int32_t indexOf(double f) {
        // NaN and what an Int cannot hold read as the least Int.
        return f > -2147483649.0 && f < 2147483648.0 ? static_cast<int32_t>(f) : INT32_MIN;
    }
    [[gnu::always_inline]] static int32_t indexOf(const V& i) {
        if (i.isInt()) return i.asInt();
        return i.isFloat() ? indexOf(i.asFloat()) : dyn::Std::toInt(i);
    }

    // switch (subject) { case values: expr ... default: expr } (e is the switch node): the
    // subject, then each case's values in order until one equals it; that case's
    // expression, else the default, else null. value(i, j, v) evaluates case i's value j,
    // body(i, out) case i's expression, other(out) the default.
    template <class Subject, class CaseValue, class Body, class Other>
    static Status select(const Expr* e, const Subject& subject, const CaseValue& value,
                         const Body& body, const Other& other, V& out) {
        V s;
        Status st = subject(s);
        if (st != Status::Ok) return st;
        for (size_t i = 0; i < e->cases.size(); ++i)
            for (size_t j = 0; j < e->cases[i].values.size(); ++j) {
                V v;
                if ((st = value(i, j, v)) != Status::Ok) return st;
                bool same =
                    v.isInt() && s.isInt() ? v.asInt() == s.asInt() : dyn::Std::equals(v, s);
                if (same) return body(i, out);
            }
        if (e->c3) return other(out);
        out = V();
        return Status::Ok;
    }

    // trysteps body of a direct run: a pause or an abort inside ends the body, and the
    // trysteps is null; declarations made by name inside are taken back.
    template <class Body>
    static Status trySteps(Interp& in, const Body& body, V& out) {
        V v;
        size_t mark = in.declared_.size();
        ++in.tryDepth_;
        Status st = body(v);
        --in.tryDepth_;
        in.restore(mark);
        if (st == Status::Interrupt || st == Status::Abort)
            v = V();
        else if (st != Status::Ok)
            return st;
        out = std::move(v);
        return Status::Ok;
    }

    // a || b and a && b: b runs only when a does not decide; the result is a Bool.
    template <class A, class B>
    static Status logic(bool isOr, const A& a, const B& b, V& out) {
        V x;
        Status st = a(x);
        if (st != Status::Ok) return st;
        if (dyn::Std::truth(x) == isOr) {
            out = V(isOr);
            return Status::Ok;
        }
        V y;
        if ((st = b(y)) != Status::Ok) return st;
        out = V(dyn::Std::truth(y));
        return Status::Ok;
    }

    // !v, -v, ~v.
    static V unary(UnOp op, const V& v);

    // {name: value, ...}: each value, then its field is set, in order. distinct: no two
    // fields have the same name, so each is new to the record.
    template <class Field>
    static Status object(Interp& in, const Expr* e, const Field& field, V& out,
                         bool distinct = false) {
        V rec = V::object();
        rec.asDict().reserve(e->fields.size());
        for (size_t i = 0; i < e->fields.size(); ++i) {
            V v, ignored;
            Status st = field(i, v);
            if (st != Status::Ok) return st;
            const std::string& name = e->fields[i].name;
            if (in.plainFields_ && distinct)
                rec.asDict().appendNew(name, e->fields[i].key(), std::move(v));
            else if (in.plainFields_)
                rec.asDict().setHinted(name, e->fields[i].key(), std::move(v), e->fieldHint);
            else if ((st = in.hostCall(nullptr, ignored, [&] { return in.set(rec, name, v); })) !=
                     Status::Ok)
                return st;
        }
        out = std::move(rec);
        return Status::Ok;
    }

    // o.name = value (field is the target node): the value first, then the object. The
    // object is fetched as Status(V& tmp, const V*& at): it may stay where it stands when
    // setting its field runs nothing (a script object with the stock set()). The value is
    // made in out: out is dropped when the assignment does not finish.
    template <class Value, class Obj>
    static Status assignField(Interp& in, const Expr* field, const Value& value, const Obj& obj,
                              V& out) {
        V tmp;
        const V* o = &tmp;
        Status st = value(out);
        if (st == Status::Ok) st = obj(tmp, o);
        if (st != Status::Ok) return st;
        return in.writeField(*o, field, out, out);
    }

    // a[i] = value: the value, the array, the index.
    template <class Value, class Arr, class Index>
    static Status assignIndex(const Value& value, const Arr& arr, const Index& index, V& out) {
        V v, a, i;
        Status st = value(v);
        if (st == Status::Ok) st = arr(a);
        if (st == Status::Ok) st = index(i);
        if (st != Status::Ok) return st;
        if (a.isNull()) nullAccess();
        if (a.isArray()) writeElement(a.asArray(), indexOf(i), v);
        out = std::move(v);
        return Status::Ok;
    }

    // name op= value: the name is read before the value is evaluated. Here the operands
    // are fetched as Status(V& tmp, const V*& at): into tmp, or at pointed where the value
    // stands when nothing can change it before the write.
    template <class Read, class Value, class Write>
    static Status compoundName(BinOp op, const Read& read, const Value& value, const Write& write,
                               V& out) {
        V oldTmp, rhsTmp;
        const V *old = &oldTmp, *rhs = &rhsTmp;
        Status st = read(oldTmp, old);
        if (st == Status::Ok) st = value(rhsTmp, rhs);
        if (st != Status::Ok) return st;
        out = Operators::compoundName(op, *old, *rhs);
        write(out);
        return Status::Ok;
    }

    // o.name op= value: the object, its field, then the value.
    template <class Obj, class Value>
    static Status compoundField(Interp& in, BinOp op, const Expr* field, const Obj& obj,
                                const Value& value, V& out) {
        V o, old, rhs;
        Status st = obj(o);
        if (st == Status::Ok) st = in.readField(o, field, old);
        if (st == Status::Ok) st = value(rhs);
        if (st != Status::Ok) return st;
        V now = Operators::compound(op, old, rhs);
        return in.writeField(o, field, now, out);
    }

    // a[i] op= value: anything but an array is a null access, raised before the index.
    template <class Arr, class Index, class Value>
    static Status compoundIndex(BinOp op, const Arr& arr, const Index& index, const Value& value,
                                V& out) {
        V a, i, old, rhs;
        Status st = arr(a);
        if (st != Status::Ok) return st;
        if (!a.isArray()) nullAccess();
        if ((st = index(i)) != Status::Ok) return st;
        int32_t k = indexOf(i);
        auto& items = a.asArray();
        if (k >= 0 && static_cast<size_t>(k) < items.size()) old = items[static_cast<size_t>(k)];
        if ((st = value(rhs)) != Status::Ok) return st;
        out = Operators::compound(op, old, rhs);
        writeElement(items, k, out);
        return Status::Ok;
    }

    // ++ and -- on a name whose stored value is old (null when unbound).
    template <class Write>
    static void stepName(V old, int delta, bool prefix, const Write& write, V& out) {
        V now = Operators::stepped(old, delta);
        write(now);
        out = prefix ? std::move(now) : std::move(old);
    }

    // ++ and -- on o.name.
    template <class Obj>
    static Status stepField(Interp& in, const Expr* field, int delta, bool prefix, const Obj& obj,
                            V& out) {
        V o, old, ignored;
        Status st = obj(o);
        if (st == Status::Ok) st = in.readField(o, field, old);
        if (st != Status::Ok) return st;
        V now = Operators::add(old, V(delta));
        st = in.writeField(o, field, now, ignored);
        if (st != Status::Ok) return st;
        out = prefix ? std::move(now) : std::move(old);
        return Status::Ok;
    }

    // ++ and -- on a[i]: a missing element counts as 0; only null raises.
    template <class Arr, class Index>
    static Status stepIndex(int delta, bool prefix, const Arr& arr, const Index& index, V& out) {
        V a, i;
        Status st = arr(a);
        if (st == Status::Ok) st = index(i);
        if (st != Status::Ok) return st;
        if (a.isNull()) nullAccess();
        int32_t k = indexOf(i);
        V old(0);
        if (a.isArray() && k >= 0 && static_cast<size_t>(k) < a.asArray().size())
            old = a.asArray()[static_cast<size_t>(k)];
        V now = Operators::add(old, V(delta));
        if (a.isArray()) writeElement(a.asArray(), k, now);
        out = prefix ? std::move(now) : std::move(old);
        return Status::Ok;
    }
};

} // namespace rmscript
