#include "rmscript/Resolved.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "dyn/Std.h"
#include "rmscript/ArgList.h"
#include "rmscript/Interp.h"
#include "rmscript/InterpReflection.h"
#include "rmscript/Operators.h"
#include "rmscript/ResolvedInline.h"
#include "rmscript/Resolver.h"
#include "rmscript/Rules.h"
#include "rmscript/Scalar.h"
#include "rmscript/ScriptFunction.h"

namespace rmscript {

using dyn::Std;
using dyn::Value;

// The value first, in out; then a script object read where it stands takes it there.
Status Resolved::runAssignField(CodeRun& r, const Code& c, Value& out) {
    if (Status st; replaced(r, c, out, st)) return st;
    Status st = eval(r, *c.b, out);
    if (st != Status::Ok) return st;
    const Value* o = readAt(r, *c.a);
    if (!o || !r.in.plainFields_ || !o->isObject()) [[unlikely]]
        return assignFieldApart(r, c, out);
    const Expr* field = c.e->a.get();
    o->asDict().setHinted(field->name, field->key(), out, field->fieldHint);
    return Status::Ok;
}

// The rest of the rules' order once the value is made, in out: the object as it runs.
[[gnu::noinline]] Status Resolved::assignFieldApart(CodeRun& r, const Code& c, Value& out) {
    auto made = [](Value&) { return Status::Ok; };
    auto object = [&](Value& v, const Value*&) { return eval(r, *c.a, v); };
    return Rules::assignField(r.in, c.e->a.get(), made, object, out);
}

// o.f = an operator on numbers, o a leaf or read in place: the value worked out without its
// own dispatch when it can be (its level is one more than this one's), then written over
// the field where it stands, or as the general order writes it. Otherwise nothing has run
// and the general order takes over.
Status Resolved::runAssignFieldNumber(CodeRun& r, const Code& c, Value& out) {
    const Code& v = *c.b;
    Scalar s;
    if (!r.in.binops_.isNull() || r.in.nesting_ >= v.nestingFrom || !numberInto(r, v, s))
        return runAssignField(r, c, out);
    // What a record or an array holds goes to set() only as a copy: the general order.
    const Value* o = readAt(r, *c.a);
    if (!o || (!c.a->isLeaf() && !o->isObject())) return runAssignField(r, c, out);
    const Expr* field = c.e->a.get();
    if (Value* at = fieldOf(r.in, field, o)) [[likely]] {
        s.store(*at);
        s.store(out);
        return Status::Ok;
    }
    out = s.value();
    return r.in.writeField(*o, field, out, out);
}

// The value first; then an array named by a leaf or read as an element in place is written
// where it stands when its index runs nothing.
Status Resolved::runAssignIndex(CodeRun& r, const Code& c, Value& out) {
    if (Status st; replaced(r, c, out, st)) return st;
    bool row = c.a->leaf == Code::Leaf::Element;
    if (!c.a->isLeaf() && !row)
        return Rules::assignIndex(operand(r, c.b), operand(r, c.a), operand(r, c.c), out);
    Status st = eval(r, *c.b, out);
    if (st != Status::Ok) return st;
    int32_t at;
    if (dyn::Array* arr = localArray(r, *c.a, *c.c, at)) [[likely]] {
        Rules::writeElement(*arr, at, out);
        return Status::Ok;
    }
    const Value* a = row ? peekIndexApart(r, *c.a) : peek(r, *c.a);
    Scalar k;
    if (!a || !evalNumber(r, *c.c, k)) return assignIndexApart(r, c, out);
    if (a->isNull()) Rules::nullAccess();
    if (a->isArray()) Rules::writeElement(a->asArray(), indexOf(k), out);
    return Status::Ok;
}

// The rest of the rules' order once the value is made, in out.
[[gnu::noinline]] Status Resolved::assignIndexApart(CodeRun& r, const Code& c, Value& out) {
    Value made = std::move(out);
    auto value = [&made](Value& v) {
        v = std::move(made);
        return Status::Ok;
    };
    return Rules::assignIndex(value, operand(r, c.a), operand(r, c.c), out);
}

// x op= y on two numbers, y a leaf, worked out where x stands; false when it takes the
// general order, nothing having run.
[[gnu::always_inline]] inline bool Resolved::compoundNumbers(CodeRun& r, const Code& c, Value* at,
                                                             Value& out) {
    if (!at || !at->isNumber()) return false;
    const Value* b = peek(r, *c.b);
    if (!b || !b->isNumber()) return false;
    *at = Operators::compoundName(static_cast<BinOp>(c.e->op), *at, *b);
    out = *at;
    return true;
}

// x op= y on numbers, y an operand that runs nothing: x, read after it, is read as before
// it (null: found by name). False when the general order must run it, nothing having run.
[[gnu::noinline]] bool Resolved::compoundOperand(CodeRun& r, const Code& c, Value* x, Value& out) {
    Scalar y, s;
    if (!numberOperand(r, *c.b, y)) return false;
    if (!x) x = place(r, *c.a);
    if (!x || !x->isNumber() ||
        !Operators::compoundNumber(static_cast<BinOp>(c.e->op), x->asNumber(), y.asNumber(), s))
        return false;
    s.store(*x);
    s.store(out);
    return true;
}

// Where a name stands when its leaf finds it without a lookup: a local, a cell; null for
// anything else.
[[gnu::always_inline]] inline Value* Resolved::cellValue(CodeRun& r, const Code& c) {
    switch (c.leaf) {
    case Code::Leaf::Local: return &r.slots[c.slot];
    case Code::Leaf::Boxed: return &r.cells->boxes[c.slot]->r;
    case Code::Leaf::Root:
        if (Cell* cell = r.cells->boxes[c.slot].get()) return &cell->r;
        return nullptr;
    case Code::Leaf::Free:
        if (Cell* cell = r.cells->free[c.slot]) return &cell->r;
        return nullptr;
    default: return nullptr;
    }
}

// Compound assignments to a local read it before the value is evaluated.
[[gnu::noinline]] Status Resolved::runCompoundLocalAny(CodeRun& r, const Code& c, Value& out) {
    if (Status st; replaced(r, c, out, st)) return st;
    Value& slot = r.slots[c.slot];
    if (compoundNumbers(r, c, &slot, out) || (c.numeric && compoundOperand(r, c, &slot, out)))
        return Status::Ok;
    return Rules::compoundName(
        static_cast<BinOp>(c.e->op),
        [&](Value& v, const Value*&) {
            r.in.curExpr_ = c.e->a.get();
            v = slot;
            return Status::Ok;
        },
        fetched(r, c.b), [&](const Value& v) { slot = v; }, out);
}

[[gnu::noinline]] Status Resolved::runCompoundGlobalAny(CodeRun& r, const Code& c, Value& out) {
    if (Status st; replaced(r, c, out, st)) return st;
    // With a leaf on the right nothing runs between reading the name and writing it, so
    // both happen in place.
    Value* at = nullptr;
    bool leaf = c.b->isLeaf();
    if (leaf ? compoundNumbers(r, c, place(r, *c.a), out)
             : c.numeric && compoundOperand(r, c, nullptr, out))
        return Status::Ok;
    return Rules::compoundName(
        static_cast<BinOp>(c.e->op),
        [&](Value& v, const Value*& p) {
            if (leaf) {
                r.in.curExpr_ = c.a->e;
                if ((p = at = place(r, *c.a))) return Status::Ok;
            }
            return eval(r, *c.a, v);
        },
        [&](Value& v, const Value*& p) {
            if (at && (p = peek(r, *c.b))) return Status::Ok;
            return eval(r, *c.b, v);
        },
        [&](const Value& v) {
            if (at)
                *at = v;
            else
                writeName(r, *c.a, v);
        },
        out);
}

Status Resolved::runCompoundField(CodeRun& r, const Code& c, Value& out) {
    if (Status st; replaced(r, c, out, st)) return st;
    return Rules::compoundField(r.in, static_cast<BinOp>(c.e->op), c.e->a.get(), operand(r, c.a),
                                operand(r, c.b), out);
}

// o.f op= k with o and k leaves or read in place, on numbers: nothing runs between reading the
// field and writing it, so both happen where it stands.
Status Resolved::runCompoundFieldInPlace(CodeRun& r, const Code& c, Value& out) {
    Value* at = r.in.binops_.isNull() ? fieldOf(r, c.e->a.get(), *c.a) : nullptr;
    const Value* k = at && at->isNumber() ? readAt(r, *c.b) : nullptr;
    if (!k || !k->isNumber()) return runCompoundField(r, c, out);
    auto op = static_cast<BinOp>(c.e->op);
    if (Scalar s; Operators::compoundNumber(op, at->asNumber(), k->asNumber(), s)) [[likely]] {
        s.store(*at);
        s.store(out);
        return Status::Ok;
    }
    out = Operators::compound(op, *at, *k);
    *at = out;
    return Status::Ok;
}

Status Resolved::runCompoundIndex(CodeRun& r, const Code& c, Value& out) {
    if (Status st; replaced(r, c, out, st)) return st;
    return Rules::compoundIndex(static_cast<BinOp>(c.e->op), operand(r, c.a), operand(r, c.c),
                                operand(r, c.b), out);
}

// ++ and --: the unary node is c.e, its target c.e->a names itself current.
namespace {

int delta(const Expr* unop) { return static_cast<UnOp>(unop->op) == UnOp::Inc ? 1 : -1; }

} // namespace

Status Resolved::runStepLocal(CodeRun& r, const Code& c, Value& out) {
    r.in.curExpr_ = c.e->a.get();
    if (stepInPlace(c, &r.slots[c.slot], out)) [[likely]]
        return Status::Ok;
    return stepLocalApart(r, c, out);
}

// ++ or -- on a number where it stands (null when it has no place yet); false otherwise.
[[gnu::always_inline]] inline bool Resolved::stepInPlace(const Code& c, Value* x, Value& out) {
    if (!x || !x->isNumber()) return false;
    Scalar was;
    was.setNumber(*x);
    // An Int steps in integers: the whole result is what the Float rule gives.
    auto now = was.isInt() ? Operators::intResult<Scalar>(int64_t(was.i) + delta(c.e))
                           : Std::floatResult<Scalar>(was.f + delta(c.e));
    // Numbers both: out takes one without a copy of the shared part.
    (c.e->prefix ? now : was).store(out);
    now.store(*x);
    return true;
}

[[gnu::noinline]] Status Resolved::stepLocalApart(CodeRun& r, const Code& c, Value& out) {
    Value& slot = r.slots[c.slot];
    Rules::stepName(
        slot, delta(c.e), c.e->prefix, [&](const Value& v) { slot = v; }, out);
    return Status::Ok;
}

// root: a program's own name, found in its remembered cell.
template <bool root>
Status Resolved::runStepGlobal(CodeRun& r, const Code& c, Value& out) {
    r.in.curExpr_ = c.e->a.get();
    Value* x;
    if constexpr (root) {
        Cell* cell = r.cells->boxes[c.a->slot].get();
        x = cell ? &cell->r : nullptr;
    } else {
        x = cellValue(r, *c.a);
    }
    if (stepInPlace(c, x, out)) [[likely]]
        return Status::Ok;
    return stepGlobalApart(r, c, out);
}

template Status Resolved::runStepGlobal<false>(CodeRun& r, const Code& c, Value& out);
template Status Resolved::runStepGlobal<true>(CodeRun& r, const Code& c, Value& out);

[[gnu::noinline]] Status Resolved::stepGlobalApart(CodeRun& r, const Code& c, Value& out) {
    Rules::stepName(
        storedName(r, *c.a), delta(c.e), c.e->prefix,
        [&](const Value& v) { writeName(r, *c.a, v); }, out);
    return Status::Ok;
}

Status Resolved::runStepField(CodeRun& r, const Code& c, Value& out) {
    const Expr* target = c.e->a.get();
    r.in.curExpr_ = target;
    return Rules::stepField(r.in, target, delta(c.e), c.e->prefix, operand(r, c.a), out);
}

// The same for o.f, o a leaf, on a number.
Status Resolved::runStepFieldInPlace(CodeRun& r, const Code& c, Value& out) {
    Value* at = fieldOf(r, c.e->a.get(), *c.a);
    if (!at || !at->isNumber()) return runStepField(r, c, out);
    Value old = *at;
    *at = Operators::add(old, Value(delta(c.e)));
    out = c.e->prefix ? *at : std::move(old);
    r.in.curExpr_ = c.a->isLeaf() ? c.a->e : c.a->last;
    return Status::Ok;
}

Status Resolved::runStepIndex(CodeRun& r, const Code& c, Value& out) {
    r.in.curExpr_ = c.e->a.get();
    return Rules::stepIndex(delta(c.e), c.e->prefix, operand(r, c.a), operand(r, c.b), out);
}

} // namespace rmscript
