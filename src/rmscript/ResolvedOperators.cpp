#include "rmscript/Resolved.h"

#include <algorithm>
#include <array>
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

[[gnu::noinline]] void Resolved::writeNameApart(CodeRun& r, const Code& c, const Value& v) {
    writeName(r, c, v);
}

// What ++ and -- read from such a name: an unbound global reads as null.
Value Resolved::storedName(CodeRun& r, const Code& c) {
    if (const Value* p = place(r, c)) return *p;
    return r.in.storedGlobal(c.e->sym);
}

// An operator on numbers, on any of its levels, where nothing else can happen: no
// operator replaced by name and no nesting limit in reach (this level is counted already).
// Otherwise the general order, on which number() has run nothing.
Status Resolved::runArith(CodeRun& r, const Code& c, Value& out) {
    Scalar s;
    if (!r.in.binops_.isNull() || r.in.nesting_ > c.nestingFrom || !c.answer(r, c, s))
        return c.general(r, c, out);
    out = s.value();
    r.in.curExpr_ = c.last;
    return Status::Ok;
}

// The truth of such an operator, run as eval runs it, without making its value.
Status Resolved::arithTruth(CodeRun& r, const Code& c, bool& out) {
    r.in.curExpr_ = c.e;
    Interp::Nesting nesting(r.in);
    Scalar s;
    if (!r.in.binops_.isNull() || r.in.nesting_ > c.nestingFrom || !c.answer(r, c, s)) {
        Value v;
        Status st = c.general(r, c, v);
        out = v.isBool() ? v.asBool() : Std::truth(v);
        return st;
    }
    r.in.curExpr_ = c.last;
    out = s.kind == dyn::Kind::Bool ? s.b : Std::truth(s.value());
    return Status::Ok;
}

// The same as an operator of its own, and any operator on numbers with such fields below
// it, as runArith runs the others.
Status Resolved::runFieldPair(CodeRun& r, const Code& c, Value& out) {
    if (!r.in.binops_.isNull() || r.in.nesting_ > c.nestingFrom || !numberInto(r, c, out))
        return c.general(r, c, out);
    r.in.curExpr_ = c.last;
    return Status::Ok;
}

// x = such an operator, x a name: as runAssignNumber.
Status Resolved::runAssignNameFields(CodeRun& r, const Code& c, Value& out) {
    return assignNameFields<true>(r, c, out);
}

// Any other leaf, named current already.
Status Resolved::global(CodeRun& r, const Code& c, Value& out) {
    if (const Value* v = place(r, c)) [[likely]] {
        out = *v;
        return Status::Ok;
    }
    r.in.error(ErrorDef::of(ErrorKind::UnknownVariable, c.e->name));
}

Status Resolved::runVar(CodeRun& r, const Code& c, Value& out) {
    out = Value();
    // Nothing reads a plain local's slot before its declaration ends: the value is made there.
    if (!c.boxed && c.a) return eval(r, *c.a, r.slots[c.slot]);
    Value v;
    if (c.a) {
        Status st = eval(r, *c.a, v);
        if (st != Status::Ok) return st;
    }
    if (c.boxed)
        r.cells->boxes[c.slot] = Cell::make(std::move(v));
    else
        r.slots[c.slot] = std::move(v);
    return Status::Ok;
}

// A script object named by a leaf is read where it stands: reading its field runs nothing.
// So is an element of an array read by an index that runs nothing, or a field read so.
Status Resolved::runField(CodeRun& r, const Code& c, Value& out) {
    if (const Value* p = readAt(r, *c.a)) {
        if (r.in.plainFields_ && p->isObject()) return r.in.readField(*p, c.e, out);
        Value o = *p;
        return r.in.readField(o, c.e, out);
    }
    Value o;
    Status st = eval(r, *c.a, o);
    if (st != Status::Ok) return st;
    return r.in.readField(o, c.e, out);
}

// The left operand is read in place only when nothing runs between its reading and its
// use.
Status Resolved::runCombine(CodeRun& r, const Code& c, Value& out) {
    return combined<1>(r, c, out, out);
}

// An operator whose run is runCombine, on anything but leaves.
bool Resolved::combines(const Code& c) { return c.run == runCombine && c.leaf == Code::Leaf::Node; }

// Such an operator run where its parent runs, named current and counted as eval would.
template <int levels, class Out, BinOp fixed, bool lean, bool checked>
[[gnu::always_inline]] inline Status Resolved::combineAt(CodeRun& r, const Code& c, Value& out,
                                                         Out& to) {
    r.in.curExpr_ = c.e;
    Interp::Nesting nesting(r.in);
    return combined<levels, Out, fixed, lean, checked>(r, c, out, to);
}

// The operator's value goes to out, or to a Scalar when it is a number or a truth value
// (else to out, the Scalar Null; so does an error's or a replaced operator's). The left
// operand is made in out unless it is read in place; then the right one is made in out.
// Nothing reads out before the operator is done. levels: how many such operators down
// the left side run here. fixed: the operator, when the runner's choice fixes it. lean:
// the rarer operands go out of line. checked: the caller found no operator table, and
// nothing has run since.
template <int levels, class Out, BinOp fixed, bool lean, bool checked>
[[gnu::always_inline]] inline Status Resolved::combined(CodeRun& r, const Code& c, Value& out,
                                                        Out& to) {
    if constexpr (std::is_same_v<Out, Scalar>) to.kind = dyn::Kind::Null;
    if constexpr (!checked)
        if (Status st; replaced(r, c, out, st)) return st;
    const Value* pa = c.b->isLeaf() || c.leftInPlace ? peekAs<lean>(r, *c.a) : nullptr;
    if (!pa) {
        Status st;
        if constexpr (levels > 0)
            st = combines(*c.a) ? combineAt<levels - 1>(r, *c.a, out, out) : eval(r, *c.a, out);
        else
            st = evalAs<lean>(r, *c.a, out);
        if (st != Status::Ok) return st;
        pa = &out;
    }
    return right<std::is_same_v<Out, Scalar>, fixed, lean>(r, c, *pa, out, to);
}

// peek and eval; lean: the leaves but locals (and constants, for peek) out of line, which
// keeps the chains' runners small.
template <bool lean>
[[gnu::always_inline]] inline const Value* Resolved::peekAs(CodeRun& r, const Code& c) {
    if (!c.isLeaf()) return c.run == runIndex ? peekIndex(r, c) : nullptr;
    if constexpr (lean)
        if (c.leaf != Code::Leaf::Local && c.leaf != Code::Leaf::Const) return peekApart(r, c);
    return peek(r, c);
}

[[gnu::noinline]] const Value* Resolved::peekApart(CodeRun& r, const Code& c) { return peek(r, c); }

[[gnu::noinline]] const Value* Resolved::peekIndexApart(CodeRun& r, const Code& c, int deeper) {
    return peekIndex(r, c, deeper);
}

// Fields of fields or of elements: each level reads the record its object holds.
[[gnu::noinline]] const Value* Resolved::innerValue(CodeRun& r, const Code& c) {
    return c.leaf == Code::Leaf::Element ? peekIndex(r, c) : fieldValue(r, c);
}

[[gnu::noinline]] const Value* Resolved::innerField(CodeRun& r, const Code& c, int deeper) {
    return fieldAt(r, c, deeper);
}

[[gnu::noinline]] Status Resolved::evalApart(CodeRun& r, const Code& c, Value& out) {
    return eval(r, c, out);
}

// The right operand of such an operator and the operator's rules, the left one's value
// in a (out itself when out holds it). split: each way to the right operand has its own
// rules, which spares the temporary where it is not needed.
template <bool split, BinOp fixed, bool lean, class A, class Out>
[[gnu::always_inline]] inline Status Resolved::right(CodeRun& r, const Code& c, const A& a,
                                                     Value& out, Out& to) {
    const BinOp op = fixed == BinOp::None ? static_cast<BinOp>(c.e->op) : fixed;
    bool held = false;
    if constexpr (std::is_same_v<A, Value>) held = &a == &out;
    if constexpr (split) {
        if (const Value* pb = peekAs<lean>(r, *c.b)) return combineTo(op, a, *pb, out, to);
        if (held) return rightApart(r, c, out, to);
        Status st = evalAs<lean>(r, *c.b, out);
        return st != Status::Ok ? st : combineTo(op, a, out, out, to);
    }
    Value b;
    const Value* pb = split ? nullptr : peekAs<lean>(r, *c.b);
    if (!pb) {
        Value& into = held ? b : out;
        Status st = evalAs<lean>(r, *c.b, into);
        if (st != Status::Ok) return st;
        pb = &into;
    }
    return combineTo(op, a, *pb, out, to);
}

// The same with the left operand's value in out, out of line.
template <class Out>
[[gnu::noinline]] Status Resolved::rightApart(CodeRun& r, const Code& c, Value& out, Out& to) {
    return right<false, BinOp::None, true>(r, c, out, out, to);
}

// The operator's rules with the answer in out, or in to as Operators::combine gives it.
template <class A, class Out>
[[gnu::always_inline]] inline Status Resolved::combineTo(BinOp op, const A& a, const Value& b,
                                                         Value& out, Out& to) {
    if constexpr (std::is_same_v<Out, Scalar>)
        Operators::combine(op, a, b, out, to);
    else
        Operators::combine(op, a, b, out);
    return Status::Ok;
}

// An operator whose left operand is such an operator: that one's number waits in a Scalar
// while the right operand is made in out.
Status Resolved::runChain(CodeRun& r, const Code& c, Value& out) { return chained(r, c, out); }

[[gnu::always_inline]] inline Status Resolved::chained(CodeRun& r, const Code& c, Value& out) {
    if (Status st; replaced(r, c, out, st)) return st;
    Scalar a;
    Status st;
    if (combines(*c.a)) {
        st = combineAt<0, Scalar, BinOp::None, true>(r, *c.a, out, a);
    } else {
        // A longer chain, through its own dispatch.
        st = evalAs<true>(r, *c.a, out);
        a.kind = dyn::Kind::Null;
        if (out.isNumber()) a.setNumber(out);
    }
    if (st != Status::Ok) return st;
    if (a.kind == dyn::Kind::Null) return rightApart(r, c, out, out);
    return right<true, BinOp::None, true>(r, c, a, out, out);
}

// Whether c runs as runChain.
bool Resolved::chains(const Code& c) { return c.run == runChain; }

// Both operands read in place by peekAt (a leaf or a field named by one); any that cannot
// be read so takes the general order.
template <const Value* (*peekAt)(CodeRun&, const Code&)>
Status Resolved::inPlace(CodeRun& r, const Code& c, Value& out) {
    if (Status st; replaced(r, c, out, st)) return st;
    const Value* pa = peekAt(r, *c.a);
    const Value* pb = pa ? peekAt(r, *c.b) : nullptr;
    if (!pb) return runCombine(r, c, out);
    Operators::combine(static_cast<BinOp>(c.e->op), *pa, *pb, out);
    return Status::Ok;
}

// Two leaves; an unbound name takes the general order, which raises.
Status Resolved::runLeaves(CodeRun& r, const Code& c, Value& out) {
    return inPlace<peek>(r, c, out);
}

// Leaves or fields named by leaves: a field of anything but a script object is read by
// the general order.
Status Resolved::runFields(CodeRun& r, const Code& c, Value& out) {
    return inPlace<peekField>(r, c, out);
}

Status Resolved::runLogic(CodeRun& r, const Code& c, Value& out) {
    if (Status st; replaced(r, c, out, st)) return st;
    bool yes;
    Status st = logicTruth(r, c, yes);
    if (st == Status::Ok) out = Value(yes);
    return st;
}

// a || b and a && b as Rules::logic decides them, their operands taken as conditions.
Status Resolved::logicTruth(CodeRun& r, const Code& c, bool& out) {
    Status st = truth(r, *c.a, out);
    if (st != Status::Ok || out == (static_cast<BinOp>(c.e->op) == BinOp::LOr)) return st;
    return truth(r, *c.b, out);
}

CodeTest Resolved::testOf(const Code& c) {
    if (c.isLeaf()) return testLeaf;
    // In parentheses (a while's condition) the pair is a level deeper.
    const Code& t = c.e->kind == ExprKind::EParent && c.a ? *c.a : c;
    if (t.leaf == Code::Leaf::Pair || t.leaf == Code::Leaf::RootPair) return testPair;
    // Comparisons that may be of numbers: a constant of another kind keeps the value's way.
    auto op = static_cast<BinOp>(t.e->op);
    auto number = [](const Code* x) {
        return x && (x->leaf != Code::Leaf::Const || x->e->value.isNumber());
    };
    auto text = [](const Code* x) {
        return x && x->leaf == Code::Leaf::Const && x->e->value.isString();
    };
    if (t.e->kind == ExprKind::EBinop && op >= BinOp::Eq && op <= BinOp::Lt && number(t.a) &&
        number(t.b)) {
        return comparisonTest(t);
    }
    if (t.e->kind == ExprKind::EBinop && op >= BinOp::Eq && op <= BinOp::Lt &&
        (text(t.a) || text(t.b)))
        return testText;
    if (c.run == runArith) return arithTruth;
    if (c.run == runLogic) return testLogic;
    if (c.run == runNot) return testNot;
    if (c.run == runField) return testField;
    if (c.run == runIndex) return sideOf(c) == Side::Element ? testElement : testIndex;
    if (c.run == runParent && c.a) return testParent;
    return testValue;
}

Status Resolved::testLeaf(CodeRun& r, const Code& c, bool& out) {
    if (const Value* p = peek(r, c)) [[likely]] {
        out = truthOf(*p);
        return Status::Ok;
    }
    return testValue(r, c, out);
}

// A comparison of two numbers that are constants or locals is answered without making its
// value.
Status Resolved::testPair(CodeRun& r, const Code& c, bool& out) {
    bool inner = c.e->kind == ExprKind::EParent;
    const Code& t = inner ? *c.a : c;
    if (t.leaf == Code::Leaf::Pair ? pairTruth<false>(r, t, out, inner)
                                   : pairTruth<true>(r, t, out, inner)) {
        r.in.curExpr_ = t.last;
        return Status::Ok;
    }
    return testValue(r, c, out);
}

Status Resolved::testLogic(CodeRun& r, const Code& c, bool& out) {
    r.in.curExpr_ = c.e;
    Interp::Nesting nesting(r.in);
    Value v;
    if (Status st; replaced(r, c, v, st)) {
        out = truthOf(v);
        return st;
    }
    return logicTruth(r, c, out);
}

Status Resolved::testNot(CodeRun& r, const Code& c, bool& out) {
    r.in.curExpr_ = c.e;
    Interp::Nesting nesting(r.in);
    Status st = truth(r, *c.a, out);
    out = !out;
    return st;
}

// Parentheses around a condition: its own test one level deeper.
Status Resolved::testParent(CodeRun& r, const Code& c, bool& out) {
    r.in.curExpr_ = c.e;
    Interp::Nesting nesting(r.in);
    return truth(r, *c.a, out);
}

Status Resolved::testField(CodeRun& r, const Code& c, bool& out) {
    if (const Value* p = peekField(r, c)) {
        out = truthOf(*p);
        return Status::Ok;
    }
    return testValue(r, c, out);
}

// An element read in place when its index runs nothing.
Status Resolved::testIndex(CodeRun& r, const Code& c, bool& out) {
    if (const Value* p = peekIndex(r, c)) {
        out = truthOf(*p);
        return Status::Ok;
    }
    return testValue(r, c, out);
}

// An element of a local array by a local or a constant, read with no lookup.
Status Resolved::testElement(CodeRun& r, const Code& c, bool& out) {
    int32_t k;
    const dyn::Array* a =
        r.in.nesting_ < Interp::kMaxNesting ? localArray(r, *c.a, *c.b, k) : nullptr;
    if (!a) return testIndex(r, c, out);
    // A negative index is past the end as a size; past the end reads null.
    out = static_cast<uint32_t>(k) < a->size() && truthOf((*a)[static_cast<uint32_t>(k)]);
    return Status::Ok;
}

namespace {
// A comparison site that met other operands takes the value's way for a while: its next
// ones are most likely the same kinds.
[[gnu::always_inline]] inline bool valueTurn(const Code& c) {
    if (c.valueTests == 0) [[likely]]
        return false;
    --c.valueTests;
    return true;
}

} // namespace

// How a comparison reads an operand as a number where it stands, by the operand's kind:
// a number constant, a local, an element of a local array by a local or a constant, or
// anything else inPlaceNumber reads (fields, lengths, other elements, operators on them).
Resolved::Side Resolved::sideOf(const Code& x) {
    if (x.leaf == Code::Leaf::Const) return Side::Const;
    if (x.leaf == Code::Leaf::Local) return Side::Local;
    auto plain = [](const Code* k) {
        return k && (k->leaf == Code::Leaf::Local || k->leaf == Code::Leaf::Const);
    };
    if (x.run == runIndex && !x.isLeaf() && x.a && x.a->leaf == Code::Leaf::Local && plain(x.b))
        return Side::Element;
    return Side::Any;
}

// The test of a comparison whose operands may both be numbers, by how each is read.
CodeTest Resolved::comparisonTest(const Code& t) {
    static constexpr size_t kSides = 4;
    static constexpr auto kTests = []<size_t... k>(std::index_sequence<k...>) {
        return std::array<CodeTest, sizeof...(k)>{
            &testSides<static_cast<Side>(k / kSides), static_cast<Side>(k % kSides)>...};
    }
    (std::make_index_sequence<kSides * kSides>());
    return kTests[size_t(sideOf(*t.a)) * kSides + size_t(sideOf(*t.b))];
}

// One operand read so deeper levels below the next one; last: the walk names it current
// last (the first operand's naming is dead once the second one's is read).
template <Resolved::Side side, bool last>
[[gnu::always_inline]] inline bool Resolved::sideNumber(CodeRun& r, const Code& x, Scalar& out,
                                                        int deeper) {
    if constexpr (side == Side::Any) {
        return inPlaceNumber(r, x, out, deeper);
    } else if constexpr (side == Side::Element) {
        int32_t k;
        const dyn::Array* a =
            r.in.nesting_ + deeper < Interp::kMaxNesting ? localArray(r, *x.a, *x.b, k) : nullptr;
        // A negative index is past the end as a size; past the end reads null.
        if (!a || static_cast<uint32_t>(k) >= a->size()) return false;
        return out.takeNumber((*a)[static_cast<uint32_t>(k)]);
    } else {
        const Value& v = side == Side::Const ? x.e->value : r.slots[x.slot];
        if (!out.takeNumber(v)) return false;
        if constexpr (last) r.in.curExpr_ = x.e;
        return true;
    }
}

// A comparison of two numbers read where they stand is answered without making its value
// or its operands'.
template <Resolved::Side a, Resolved::Side b>
Status Resolved::testSides(CodeRun& r, const Code& c, bool& out) {
    if (valueTurn(c)) [[unlikely]]
        return testValue(r, c, out);
    // In parentheses (a while's condition) the comparison is a level deeper.
    int inner = c.e->kind == ExprKind::EParent;
    const Code& t = inner ? *c.a : c;
    Scalar x, y;
    if (stockRules(r.in, inner) && sideNumber<a, false>(r, *t.a, x, 1 + inner) &&
        sideNumber<b, true>(r, *t.b, y, 1 + inner)) [[likely]] {
        auto op = static_cast<BinOp>(t.e->op);
        if (x.isInt() && y.isInt())
            Operators::compare(op, x.i, y.i, out);
        else
            Operators::compare(op, x.asNumber(), y.asNumber(), out);
        return Status::Ok;
    }
    c.valueTests = 15;
    return testValue(r, c, out);
}

// An operand of a comparison with a text constant, deeper levels below the next one: a
// leaf, or a field read in place; null unless it is a text.
const Value* Resolved::textAt(CodeRun& r, const Code& x, int deeper) {
    const Value* v = nullptr;
    if (x.isLeaf()) {
        v = peek(r, x);
    } else if (x.run == runField) {
        const Value* o = fieldObject(r, x, deeper);
        if (o && o->isObject()) v = o->asDict().findHinted(x.e->name, x.e->key(), x.e->fieldHint);
    }
    return v && v->isString() ? v : nullptr;
}

// Such a comparison of two texts where they stand: the rules order texts by their bytes.
Status Resolved::testText(CodeRun& r, const Code& c, bool& out) {
    if (valueTurn(c)) [[unlikely]]
        return testValue(r, c, out);
    int inner = c.e->kind == ExprKind::EParent;
    const Code& t = inner ? *c.a : c;
    const Value* x = stockRules(r.in, inner) ? textAt(r, *t.a, 1 + inner) : nullptr;
    const Value* y = x ? textAt(r, *t.b, 1 + inner) : nullptr;
    if (y) [[likely]] {
        int order = x->asString().compare(y->asString());
        Operators::compare(static_cast<BinOp>(t.e->op), order, 0, out);
        return Status::Ok;
    }
    c.valueTests = 15;
    return testValue(r, c, out);
}

Status Resolved::testValue(CodeRun& r, const Code& c, bool& out) {
    Value v;
    Status st = eval(r, c, v);
    out = truthOf(v);
    return st;
}

// Assignments: c.b is the value; the target's object (c.a) and index (c.c) follow it.
// The value is made in out: out is dropped when the assignment does not finish.
Status Resolved::runAssignName(CodeRun& r, const Code& c, Value& out) {
    if (Status st; replaced(r, c, out, st)) return st;
    Status st = eval(r, *c.b, out);
    if (st != Status::Ok) return st;
    assignName(r, c, out);
    return Status::Ok;
}

// The same with a general operator for the value, run here.
Status Resolved::runAssignCombine(CodeRun& r, const Code& c, Value& out) {
    if (Status st; replaced(r, c, out, st)) return st;
    Status st = combineAt<1>(r, *c.b, out, out);
    if (st != Status::Ok) return st;
    assignName(r, c, out);
    return Status::Ok;
}

// The same with a chain of them.
Status Resolved::runAssignChain(CodeRun& r, const Code& c, Value& out) {
    if (Status st; replaced(r, c, out, st)) return st;
    Status st;
    {
        r.in.curExpr_ = c.b->e;
        Interp::Nesting nesting(r.in);
        st = chained(r, *c.b, out);
    }
    if (st != Status::Ok) return st;
    assignName<true>(r, c, out);
    return Status::Ok;
}

// The same with an operator on numbers for the value: worked out without its own
// dispatch when it can be (its level is one more than this one's).
Status Resolved::runAssignNumber(CodeRun& r, const Code& c, Value& out) {
    const Code& v = *c.b;
    Scalar s;
    if (!r.in.binops_.isNull() || r.in.nesting_ >= v.nestingFrom || !v.answer(r, v, s))
        return runAssignName(r, c, out);
    out = s.value();
    return assigned(r, c, out);
}

namespace {

// An operand's number by its shape: locals and constants, the commonest operands, are read
// here; the others by the runner their kind chose.
template <int shape>
[[gnu::always_inline]] inline bool operandNumber(CodeRun& r, const Code& c, Scalar& out) {
    if constexpr (shape == 0) return out.takeNumber(r.slots[c.slot]);
    if constexpr (shape == 1) return out.takeNumber(c.e->value);
    return c.asOperand(r, c, out);
}

int shapeOf(const Code& c) {
    if (c.leaf == Code::Leaf::Local) return 0;
    return c.leaf == Code::Leaf::Const ? 1 : 2;
}
} // namespace

// Every operator on numbers has its answer, and every node such an operator reads as an
// operand its number, chosen once by kind and operator: no level asks which it is.
void Resolved::numbersOf(Code& c) {
    using L = Code::Leaf;
    if (c.leaf == L::Local)
        c.asOperand = localNumber;
    else if (c.leaf == L::Const)
        c.asOperand = constNumber;
    else if (c.isLeaf())
        c.asOperand = placeNumber;
    else if (c.leaf == L::Element)
        c.asOperand = elementNumber;
    else if (c.leaf == L::Field)
        c.asOperand = fieldNumber;
    else if (c.leaf == L::FieldPair)
        c.asOperand = fieldPairNumber;
    if (c.leaf < L::Arith || c.leaf > L::RootPair) return;
    bool parent = !c.b;
    auto op = static_cast<BinOp>(c.e->op);
    c.answer = parent ? parentAnswer : operatorNumber(op, c);
    // A pair's truth passes as an operand: only comparisons take it so.
    if (c.leaf == L::Pair || c.leaf == L::RootPair)
        c.asOperand = c.answer;
    else if (parent)
        c.asOperand = parentOperand;
    // A comparison's truth is no operand: the general order takes it.
    else
        c.asOperand = op >= BinOp::Eq ? truthOperand : c.answer;
}

// The arithmetic operators take their operands' shapes; the others read any operand.
CodeNumber Resolved::operatorNumber(BinOp op, const Code& c) {
    static constexpr auto kAnswers = []<size_t... k>(std::index_sequence<k...>) {
        return std::array<CodeNumber, sizeof...(k)>{
            &answerOf<static_cast<BinOp>(size_t(BinOp::Add) + k / 9), k % 9 / 3, k % 3>...};
    }
    (std::make_index_sequence<(size_t(BinOp::Mod) - size_t(BinOp::Add) + 1) * 9>());
    static constexpr auto kOthers = []<size_t... k>(std::index_sequence<k...>) {
        return std::array<CodeNumber, sizeof...(k)>{
            &answerOf<static_cast<BinOp>(size_t(BinOp::And) + k)>...};
    }
    (std::make_index_sequence<size_t(BinOp::Lt) - size_t(BinOp::And) + 1>());
    if (op > BinOp::Mod) return kOthers[size_t(op) - size_t(BinOp::And)];
    return kAnswers[(size_t(op) - size_t(BinOp::Add)) * 9 + size_t(shapeOf(*c.na)) * 3 +
                    size_t(shapeOf(*c.nb))];
}

template <BinOp op, int x, int y>
bool Resolved::answerOf(CodeRun& r, const Code& c, Scalar& out) {
    Scalar a, b;
    if (!operandNumber<x>(r, *c.na, a) || !operandNumber<y>(r, *c.nb, b)) return false;
    Operators::combine(op, a, b, out);
    return true;
}

bool Resolved::parentAnswer(CodeRun& r, const Code& c, Scalar& out) {
    return c.na->asOperand(r, *c.na, out);
}

bool Resolved::parentOperand(CodeRun& r, const Code& c, Scalar& out) {
    return c.na->asOperand(r, *c.na, out) && out.isNumber();
}

bool Resolved::truthOperand(CodeRun&, const Code&, Scalar&) { return false; }

bool Resolved::localNumber(CodeRun& r, const Code& c, Scalar& out) {
    return out.takeNumber(r.slots[c.slot]);
}

bool Resolved::constNumber(CodeRun&, const Code& c, Scalar& out) {
    return out.takeNumber(c.e->value);
}

bool Resolved::placeNumber(CodeRun& r, const Code& c, Scalar& out) { return leafNumber(r, c, out); }

bool Resolved::elementNumber(CodeRun& r, const Code& c, Scalar& out) {
    return numberAt(peekIndex(r, c), out);
}

bool Resolved::fieldPairNumber(CodeRun& r, const Code& c, Scalar& out) {
    return fieldPair(r, c, out);
}

} // namespace rmscript
