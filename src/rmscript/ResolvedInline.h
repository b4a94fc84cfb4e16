#pragma once
// The hot helpers of the resolved form, inline in each of its sources: Resolved.cpp,
// ResolvedOperators.cpp, ResolvedAssign.cpp, ResolvedUpdates.cpp and ResolvedCalls.cpp.
#include <algorithm>
#include <type_traits>
#include <utility>

#include "dyn/Std.h"
#include "rmscript/ArgList.h"
#include "rmscript/Interp.h"
#include "rmscript/Machine.h"
#include "rmscript/InterpReflection.h"
#include "rmscript/Operators.h"
#include "rmscript/Resolved.h"
#include "rmscript/Rules.h"
#include "rmscript/Scalar.h"
#include "rmscript/ScriptFunction.h"

namespace rmscript {

using dyn::Std;
using dyn::Value;

[[gnu::always_inline]] inline Status Resolved::enter(Interp& in, Value* slots, Value& out) const {
    in.checkStack();
    int depth = in.depth_;
    ++in.depth_;
    CodeRun r{in, slots, fn_, &out, nullptr, this};
    Interp::ActiveRun active(in, &r);
    Status st = in.finishReturned(body(r, out));
    in.depth_ = depth;
    return st;
}

// Boxed parameters move into their cells; the free names read the cells the function
// captured, which live as long as its captured map, held here for the call.
[[gnu::always_inline]] inline Status Resolved::enterWithCells(Interp& in, Value* slots, Value& out,
                                                              const ScriptFunction& fn) const {
    // Boxed parameters count among the boxed locals.
    if (!boxedLocals_) return enterCaptured(in, slots, out, fn, nullptr);
    return enterBoxed(in, slots, out, fn);
}

// A body that only reads captured names needs no cells of its own.
[[gnu::always_inline]] inline Status Resolved::enterCaptured(Interp& in, Value* slots, Value& out,
                                                             const ScriptFunction& fn,
                                                             Ref<Cell>* boxes) const {
    in.checkStack();
    int depth = in.depth_;
    ++in.depth_;
    // Held for the call: the body may drop the last reference to the function.
    Ref<Locals> captured = fn.captured();
    // Free names exist only in the closure form, so the cells are there whenever one is read.
    Cell* const* free = free_.empty() ? nullptr : captured->cellsOf(free_).data();
    CodeCells own{boxes, free, captured.get(), 0};
    CodeRun r{in, slots, fn_, &out, &own, this};
    Interp::ActiveRun active(in, &r);
    Status st = in.finishReturned(body(r, out));
    in.depth_ = depth;
    return st;
}

[[gnu::always_inline]] inline Status Resolved::body(CodeRun& r, Value& out) const {
    if (machine_ && machine_->fits(r.in.nesting_, r.in.inPlace_)) [[likely]]
        return machine_->run(r, out);
    return statement(r, *body_, out);
}

// A call's argument list: as long as its callee's locals when it is called in place.
[[gnu::always_inline]] inline size_t Resolved::argRoom(const Code& c) {
    return static_cast<size_t>(c.room);
}

// Every node names itself as the current one when it starts; leaves count no nesting.
[[gnu::always_inline]] inline Status Resolved::eval(CodeRun& r, const Code& c, Value& out) {
    r.in.curExpr_ = c.e;
    if (c.leaf == Code::Leaf::Pair && numberPair(r, c, out)) return Status::Ok;
    if (!c.isLeaf()) [[likely]] {
        Interp::Nesting nesting(r.in);
        return c.run(r, c, out);
    }
    if (c.leaf == Code::Leaf::Local) {
        out = r.slots[c.slot];
        return Status::Ok;
    }
    if (c.leaf == Code::Leaf::Const) {
        out = c.e->value;
        return Status::Ok;
    }
    if (const Value* v = place(r, c)) [[likely]] {
        out = *v;
        return Status::Ok;
    }
    return global(r, c, out);
}

// A loop variable's next pass: a cell that nobody but its usual holders keeps is taken
// again, which nothing can tell from a new one. False when it is kept elsewhere.
template <class X>
[[gnu::always_inline]] inline bool Resolved::renew(const Ref<Cell>& cell, int holders, X& x) {
    if (!cell || cell->holders() != holders) return false;
    cell->r = std::move(x);
    return true;
}

// A program's loop variable takes its pass's value in a cell that closures and by-name access
// of an earlier pass do not keep: the remembered one, which the locals map holds, while
// nobody else does.
template <class X>
[[gnu::always_inline]] inline void Resolved::bindRoot(Interp& in, Ref<Cell>& cell, int sym, X x) {
    if (renew(cell, 2, x)) return;
    cell = Cell::make(std::move(x));
    in.locals_->set(sym, cell);
}

// A program's declaration: the name's newest entry in the locals map, over any older one
// of that name, which its taking back (removing the newest) shows again; so no search.
// The cell of the slot's last declaration is taken again while only the slot holds it.
[[gnu::always_inline]] inline void Resolved::declareRoot(Interp& in, Ref<Cell>& cell, int sym,
                                                         dyn::Value& v) {
    if (!renew(cell, 1, v)) cell = Cell::make(std::move(v));
    in.declared_.push_back({sym, nullptr});
    in.locals_->add(sym, cell);
}

// A program's name as the walk finds it now: its remembered cell (forgotten whenever
// something rebinds names), else the newest root local of that name; null for a global.
[[gnu::always_inline]] inline Cell* Resolved::rootCell(CodeRun& r, const Code& c) {
    if (c.leaf == Code::Leaf::Root)
        if (Cell* cell = r.cells->boxes[c.slot].get()) return cell;
    return r.in.locals_->find(c.e->sym);
}

// The storage of a name that is neither a constant nor a plain local: its cell or its
// global; null when it has neither.
[[gnu::always_inline]] inline Value* Resolved::place(CodeRun& r, const Code& c) {
    switch (c.leaf) {
    case Code::Leaf::Boxed: return &r.cells->boxes[c.slot]->r;
    case Code::Leaf::Free:
        if (Cell* cell = r.cells->free[c.slot]) return &cell->r;
        break;
    case Code::Leaf::Root:
    case Code::Leaf::Dynamic:
        if (c.leaf == Code::Leaf::Dynamic) return dynamicPlace(r, c);
        if (Cell* cell = rootCell(r, c)) return &cell->r;
        break;
    default: break;
    }
    return r.in.global(c.e->sym);
}

// A program's name that is not its own declaration: where it was found last, while no name
// changed since; else as the walk finds it, remembered when it is there.
[[gnu::always_inline]] inline Value* Resolved::dynamicPlace(CodeRun& r, const Code& c) {
    Code::Place& p = c.found;
    const Locals* map = r.in.locals_.get();
    if (p.changes == Locals::changes() && p.map == map && p.in == &r.in) [[likely]]
        return p.at;
    Cell* cell = map->find(c.e->sym);
    Value* at = cell ? &cell->r : r.in.global(c.e->sym);
    if (at) p = {Locals::changes(), map, &r.in, at};
    return at;
}

// Writes a name of any kind but a plain local; raises EUnknownVariable as the walk does.
[[gnu::always_inline]] inline void Resolved::writeName(CodeRun& r, const Code& c, const Value& v) {
    if (Value* p = place(r, c))
        *p = v;
    else
        r.in.writeGlobal(c.e, v);
}

// The write of an assignment to a name: a plain local in its slot, any other name where
// it stands (lean: out of line).
template <bool lean>
[[gnu::always_inline]] inline void Resolved::assignName(CodeRun& r, const Code& c, const Value& v) {
    if (c.slot >= 0)
        r.slots[c.slot] = v;
    else if constexpr (lean)
        writeNameApart(r, *c.a, v);
    else
        writeName(r, *c.a, v);
}

// A pair's answer by the stock rules on two numbers, into out (a value or a scalar); false
// when they do not answer it at once or something else could.
template <bool roots, class Out>
[[gnu::always_inline]] inline bool Resolved::pairNumbers(CodeRun& r, const Code& c, Out& out) {
    const Value& x = plain<roots>(r, *c.a);
    const Value& y = plain<roots>(r, *c.b);
    return stockRules(r.in) && Operators::fast(static_cast<BinOp>(c.e->op), x, y, out);
}

// The same for a pair of locals or constants that compares.
template <bool roots>
[[gnu::always_inline]] inline bool Resolved::pairTruth(CodeRun& r, const Code& c, bool& out,
                                                       int deeper) {
    const Value& x = plain<roots>(r, *c.a);
    const Value& y = plain<roots>(r, *c.b);
    auto op = static_cast<BinOp>(c.e->op);
    if (!stockRules(r.in, deeper)) return false;
    if (x.isInt() && y.isInt()) return Operators::compare(op, x.asInt(), y.asInt(), out);
    return x.isNumber() && y.isNumber() && Operators::compare(op, x.asNumber(), y.asNumber(), out);
}

// Nothing but the stock rules can answer an operator: none replaced by name, no nesting
// limit in reach.
[[gnu::always_inline]] inline bool Resolved::stockRules(const Interp& in, int deeper) {
    return in.binops_.isNull() && in.nesting_ + deeper < Interp::kMaxNesting;
}

// A pair's operand: a constant, a local or (roots) a program's name through its remembered
// cell (null when it is forgotten: the general order finds it).
template <bool roots>
[[gnu::always_inline]] inline const Value& Resolved::plain(CodeRun& r, const Code& c) {
    if (c.leaf == Code::Leaf::Const) return c.e->value;
    if (!roots) return r.slots[c.slot];
    const Cell* cell = r.cells->boxes[c.slot].get();
    return cell ? cell->r : dyn::kNull;
}

// Two numbers under a stock rule where nothing else can happen: no operator replaced by
// name and no nesting limit in reach. False leaves out untouched.
[[gnu::always_inline]] inline bool Resolved::numberPair(CodeRun& r, const Code& c, Value& out) {
    if (!pairNumbers<false>(r, c, out)) return false;
    r.in.curExpr_ = c.last;
    return true;
}

// An operator on constants, locals and fields of script objects named by leaves, when
// every operand is a number; out (a value or a scalar) is written only then.
template <class Out>
[[gnu::always_inline]] inline bool Resolved::fieldPair(CodeRun& r, const Code& c, Out& out) {
    const Value* x = simpleValue(r, *c.a);
    const Value* y = x && x->isNumber() ? simpleValue(r, *c.b) : nullptr;
    if (!y || !y->isNumber()) return false;
    Operators::combine(static_cast<BinOp>(c.e->op), *x, *y, out);
    return true;
}

// The same where both may be fields of one object: tested once then, the reads run
// nothing. Only for pairs worked out as scalars, the assignments' and operands' way.
template <class Out>
[[gnu::always_inline]] inline bool Resolved::pairOfFields(CodeRun& r, const Code& c, Out& out) {
    if constexpr (std::is_same_v<Out, Scalar>)
        if (c.oneObject) return fieldsOfOne(r, c, out);
    return fieldPair(r, c, out);
}

template <class Out>
[[gnu::always_inline]] inline bool Resolved::fieldsOfOne(CodeRun& r, const Code& c, Out& out) {
    const Value* o = leafValue(r, *c.a->a);
    if (!r.in.plainFields_ || !o || !o->isObject()) return false;
    const dyn::Dict& d = o->asDict();
    const Expr* a = c.a->e;
    const Expr* b = c.b->e;
    const Value* x = d.findHinted(a->name, a->number, a->fieldHint);
    const Value* y = x && x->isNumber() ? d.findHinted(b->name, b->number, b->fieldHint) : nullptr;
    if (!y || !y->isNumber()) return false;
    Operators::combine(static_cast<BinOp>(c.e->op), *x, *y, out);
    return true;
}

// The same; kept: the value is the statement's, in out; else it is dropped, and a plain
// local takes the number straight.
template <bool kept>
[[gnu::always_inline]] inline Status Resolved::assignNameFields(CodeRun& r, const Code& c,
                                                                Value& out) {
    const Code& v = *c.b;
    if (!r.in.binops_.isNull() || r.in.nesting_ >= v.nestingFrom) return runAssignName(r, c, out);
    if constexpr (!kept)
        if (c.slot >= 0) {
            Scalar s;
            if (!numberInto(r, v, s)) return runAssignName(r, c, out);
            r.in.curExpr_ = v.last;
            s.store(r.slots[c.slot]);
            return Status::Ok;
        }
    if (!numberInto(r, v, out)) return runAssignName(r, c, out);
    return assigned(r, c, out);
}

// The end of such an assignment: its value, worked out, goes to the name.
[[gnu::always_inline]] inline Status Resolved::assigned(CodeRun& r, const Code& c,
                                                        const Value& out) {
    r.in.curExpr_ = c.b->last;
    assignName(r, c, out);
    return Status::Ok;
}

// A leaf's value without naming it current; null for an unbound name.
[[gnu::always_inline]] inline const Value* Resolved::leafValue(CodeRun& r, const Code& c) {
    if (c.leaf == Code::Leaf::Local) return &r.slots[c.slot];
    if (c.leaf == Code::Leaf::Const) return &c.e->value;
    return place(r, c);
}

// The same for a leaf or a pair only; false for anything else.
[[gnu::always_inline]] inline bool Resolved::flatNumber(CodeRun& r, const Code& c, Scalar& out) {
    if (c.isLeaf()) return leafNumber(r, c, out);
    if (c.leaf == Code::Leaf::Pair) return pairNumbers<false>(r, c, out);
    if (c.leaf == Code::Leaf::Element) return numberAt(peekIndex(r, c), out);
    return c.leaf == Code::Leaf::RootPair && pairNumbers<true>(r, c, out);
}

[[gnu::always_inline]] inline bool Resolved::leafNumber(CodeRun& r, const Code& c, Scalar& out) {
    const Value* v;
    if (c.leaf == Code::Leaf::Local)
        v = &r.slots[c.slot];
    else if (c.leaf == Code::Leaf::Const)
        v = &c.e->value;
    else if (!(v = place(r, c)))
        return false;
    if (!v->isNumber()) return false;
    out.setNumber(*v);
    return true;
}

[[gnu::always_inline]] inline bool Resolved::fieldNumber(CodeRun& r, const Code& c, Scalar& out) {
    return numberAt(fieldValue(r, c), out);
}

// A field of a script object named by a leaf, read through the node's hint: with the stock
// get() nothing runs. Null when it is not such a field or the record lacks it. Written out
// apart from fieldOf(): the compiler inlines the reads of operators better so.
[[gnu::always_inline]] inline const Value* Resolved::fieldValue(CodeRun& r, const Code& c) {
    const Value* o = c.a->isLeaf() ? leafValue(r, *c.a) : innerValue(r, *c.a);
    if (!r.in.plainFields_ || !o || !o->isObject()) return nullptr;
    return o->asDict().findHinted(c.e->name, c.e->number, c.e->fieldHint); // interned already
}

// The same for the field node and the leaf that names its object, or the field or element
// read in place that holds it. The record is the script's own: what it holds may be written.
[[gnu::always_inline]] inline Value* Resolved::fieldOf(CodeRun& r, const Expr* field,
                                                       const Code& object) {
    return fieldOf(r.in, field, object.isLeaf() ? leafValue(r, object) : readAt(r, object));
}

// The same for the object found: null unless it is a script object and has the field.
[[gnu::always_inline]] inline Value* Resolved::fieldOf(const Interp& in, const Expr* field,
                                                       const Value* o) {
    if (!in.plainFields_ || !o || !o->isObject()) return nullptr;
    // The name was interned when resolved.
    return const_cast<Value*>(o->asDict().findHinted(field->name, field->number, field->fieldHint));
}

// A constant, a local or such a field.
[[gnu::always_inline]] inline const Value* Resolved::simpleValue(CodeRun& r, const Code& c) {
    if (c.leaf == Code::Leaf::Local) return &r.slots[c.slot];
    if (c.leaf == Code::Leaf::Const) return &c.e->value;
    return fieldValue(r, c);
}

[[gnu::always_inline]] inline bool Resolved::numberAt(const Value* v, Scalar& out) {
    return v && out.takeNumber(*v);
}

// A condition's truth, by the test its node's kind chose.
[[gnu::always_inline]] inline Status Resolved::truth(CodeRun& r, const Code& c, bool& out) {
    // Comparisons of two locals or constants, the commonest condition, spare the call.
    if (c.leaf == Code::Leaf::Pair && pairTruth<false>(r, c, out)) {
        r.in.curExpr_ = c.last;
        return Status::Ok;
    }
    return c.test(r, c, out);
}

[[gnu::always_inline]] inline bool Resolved::truthOf(const Value& v) {
    return v.isBool() ? v.asBool() : Std::truth(v);
}

// A leaf, or a field of a script object named by a leaf, read where it stands: neither
// runs anything. A field counts its nesting as its run would, so it is read here only
// where that run could not fail.
[[gnu::always_inline]] inline const Value* Resolved::peekField(CodeRun& r, const Code& c) {
    if (c.run != runField) return peek(r, c);
    return fieldAt(r, c, 0);
}

// The same for a field deeper levels below the next one.
[[gnu::always_inline]] inline const Value* Resolved::fieldAt(CodeRun& r, const Code& c,
                                                             int deeper) {
    const Value* o = fieldObject(r, c, deeper);
    if (!o || !o->isObject()) return nullptr;
    const Value* v = o->asDict().findHinted(c.e->name, c.e->key(), c.e->fieldHint);
    return v ? v : &dyn::kNull;
}

// A leaf, an element or a field (a field's object, or an operand) read where eval would
// read it one level below the current one; null where it must run.
[[gnu::always_inline]] inline const Value* Resolved::readAt(CodeRun& r, const Code& o) {
    if (o.isLeaf()) return peek(r, o);
    if (o.run == runIndex) return peekIndexApart(r, o);
    return o.run == runField ? innerField(r, o, 0) : nullptr;
}

// The object of a field read in place deeper levels below the next one, with the stock
// get(): a leaf or an element read in place, named current as the field's run would name
// them. Null where the field must run.
[[gnu::always_inline]] inline const Value* Resolved::fieldObject(CodeRun& r, const Code& c,
                                                                 int deeper) {
    if (!r.in.plainFields_ || r.in.nesting_ + deeper >= Interp::kMaxNesting) return nullptr;
    r.in.curExpr_ = c.e;
    if (c.a->run == runField) return innerField(r, *c.a, deeper + 1);
    return c.a->run == runIndex ? peekIndex(r, *c.a, deeper + 1) : peek(r, *c.a);
}

// An element of an array named by a leaf, read by an index that runs nothing, where it
// stands: runIndex would run nothing but name them current and count its level (deeper:
// so many levels below the next one). Null where it must run.
[[gnu::always_inline]] inline const Value* Resolved::peekIndex(CodeRun& r, const Code& c,
                                                               int deeper) {
    if (r.in.nesting_ + deeper >= Interp::kMaxNesting) return nullptr;
    const Value* x = arrayAt(r, *c.a, deeper);
    Scalar k;
    if (!x || !x->isArray() || !evalNumber(r, *c.b, k, 1 + deeper)) return nullptr;
    const auto& arr = x->asArray();
    int32_t i = indexOf(k);
    // A negative index is past the end as a size.
    auto at = static_cast<size_t>(static_cast<uint32_t>(i));
    return i >= 0 && at < arr.size() ? &arr[at] : &dyn::kNull;
}

// The array of an element whose array is a local and whose index a local or a constant,
// and the index, as reading the index names it; null for other operands or kinds.
[[gnu::always_inline]] inline dyn::Array* Resolved::localArray(CodeRun& r, const Code& a,
                                                               const Code& k, int32_t& at) {
    if (a.leaf != Code::Leaf::Local || (k.leaf != Code::Leaf::Local && k.leaf != Code::Leaf::Const))
        return nullptr;
    const Value& x = r.slots[a.slot];
    const Value& i = k.leaf == Code::Leaf::Local ? r.slots[k.slot] : k.e->value;
    if (!x.isArray() || !i.isNumber()) return nullptr;
    r.in.curExpr_ = k.e;
    at = i.isInt() ? i.asInt() : Rules::indexOf(i.asFloat());
    return &x.asArray();
}

// The array of such an element: a leaf, or an element read so itself (a row of a grid).
[[gnu::always_inline]] inline const Value* Resolved::arrayAt(CodeRun& r, const Code& a,
                                                             int deeper) {
    if (a.isLeaf()) return leafValue(r, a);
    return a.leaf == Code::Leaf::Element ? peekIndexApart(r, a, deeper + 1) : nullptr;
}

// The number c gives, worked out as eval would work it out one level below the current
// one (deeper: so many more), and leaving the same node current, but without a value: a
// leaf, a pair or an operator on numbers. False when eval must run it, nothing having run.
[[gnu::always_inline]] inline bool Resolved::evalNumber(CodeRun& r, const Code& c, Scalar& out,
                                                        int deeper) {
    if (c.isLeaf()) return numberAt(peek(r, c), out);
    Interp& in = r.in;
    if (!in.binops_.isNull() || in.nesting_ + deeper >= Interp::kMaxNesting) return false;
    if (c.leaf == Code::Leaf::Pair || c.leaf == Code::Leaf::RootPair) {
        bool roots = c.leaf == Code::Leaf::RootPair;
        if (!(roots ? pairNumbers<true>(r, c, out) : pairNumbers<false>(r, c, out))) return false;
    } else if (in.nesting_ + deeper >= c.nestingFrom) {
        return false;
    } else if (c.run == runArith) {
        if (!c.answer(r, c, out)) return false;
    } else if (c.run != runFieldPair || !numberInto(r, c, out)) {
        return false;
    }
    in.curExpr_ = c.last;
    return out.isNumber();
}

// The same, or an element of an array read by such an index where runIndex would read it.
[[gnu::always_inline]] inline bool Resolved::numberOperand(CodeRun& r, const Code& c, Scalar& out) {
    if (c.run == runIndex && !c.isLeaf()) return numberAt(peekIndex(r, c), out);
    return evalNumber(r, c, out);
}

// The number c gives as eval would give it deeper levels below the next one, read where
// it stands: a leaf, an operator on numbers, an element, or a field of a script object or
// the length of an array or a text, their object a leaf or such an element. False when eval must
// run it, nothing having run.
[[gnu::always_inline]] inline bool Resolved::inPlaceNumber(CodeRun& r, const Code& c, Scalar& out,
                                                           int deeper) {
    if (c.run == runField) return fieldNumberAt(r, c, out, deeper);
    if (c.run == runIndex && !c.isLeaf()) return numberAt(peekIndex(r, c, deeper), out);
    return evalNumber(r, c, out, deeper);
}

// A field read so. Only the stock get() reads a record or a length as they stand.
[[gnu::always_inline]] inline bool Resolved::fieldNumberAt(CodeRun& r, const Code& c, Scalar& out,
                                                           int deeper) {
    const Value* o = fieldObject(r, c, deeper);
    if (!o) return false;
    if (o->isObject())
        return numberAt(o->asDict().findHinted(c.e->name, c.e->key(), c.e->fieldHint), out);
    if (!c.length || !(o->isArray() || o->isString())) return false;
    size_t n = o->isArray() ? o->asArray().size() : o->asString().size();
    out = Scalar(static_cast<int32_t>(n));
    return true;
}

// An index worked out as a number, as the rules convert it.
[[gnu::always_inline]] inline int32_t Resolved::indexOf(const Scalar& k) {
    return k.isInt() ? k.i : Rules::indexOf(k.f);
}

template <bool lean>
[[gnu::always_inline]] inline Status Resolved::evalAs(CodeRun& r, const Code& c, Value& out) {
    if constexpr (lean)
        if (c.isLeaf() && c.leaf != Code::Leaf::Local) return evalApart(r, c, out);
    return eval(r, c, out);
}

// A leaf's value in place, null for other nodes and unbound globals.
[[gnu::always_inline]] inline const Value* Resolved::peek(CodeRun& r, const Code& c) {
    if (!c.isLeaf()) return nullptr;
    r.in.curExpr_ = c.e;
    if (c.leaf == Code::Leaf::Const) return &c.e->value;
    if (c.leaf == Code::Leaf::Local) return &r.slots[c.slot];
    return place(r, c);
}

// How the rules evaluate an operand of a resolved node.
[[gnu::always_inline]] inline auto Resolved::operand(CodeRun& r, const Code* c) {
    return [&r, c](Value& v) { return eval(r, *c, v); };
}

// The same for rules that may take an operand where it stands: always evaluated here.
[[gnu::always_inline]] inline auto Resolved::fetched(CodeRun& r, const Code* c) {
    return [&r, c](Value& v, const Value*&) { return eval(r, *c, v); };
}

// Operators replaced by name answer first, as in the walk.
[[gnu::always_inline]] inline bool Resolved::replaced(CodeRun& r, const Code& c, Value& out,
                                                      Status& st) {
    if (r.in.binops_.isNull()) [[likely]]
        return false;
    return InterpReflection::replacedBinop(r.in, c.e, out, st);
}

// A function's body or a statement of its own block: these are calls, assignments or
// other nodes far more often than leaves, so a node is dispatched at once; the rest take
// eval.
[[gnu::always_inline]] inline Status Resolved::statement(CodeRun& r, const Code& x, Value& out) {
    if (x.leaf != Code::Leaf::Node) [[unlikely]]
        return eval(r, x, out);
    r.in.curExpr_ = x.e;
    Interp::Nesting nesting(r.in);
    return x.run(r, x, out);
}

// The statements of a function's own block but the last, which it returns.
[[gnu::always_inline]] inline const Code& Resolved::statements(CodeRun& r, const Code& c,
                                                               Value& out, Status& st) {
    const Code* const* s = c.list.data();
    const Code* const* last = s + c.list.size() - 1;
    for (; s != last; ++s)
        if ((st = statement(r, **s, out)) != Status::Ok) break;
    return **last;
}

// The same when the value is a leaf, which counts no nesting of its own.
inline Status Resolved::runBodyLeaf(CodeRun& r, const Code& c, Value& out) {
    Status st = Status::Ok;
    const Code& end = statements(r, c, out, st);
    if (st != Status::Ok) return st;
    r.in.curExpr_ = end.e;
    // At the limit the return's level raises; below it the leaf reads without a level.
    if (r.in.nesting_ >= Interp::kMaxNesting) Interp::Nesting returning(r.in);
    return eval(r, *end.a, out);
}

// The field at of that statement updated by k, both found; false when the general order
// must run it, nothing having run; kept: out takes the statement's value.
template <BinOp fixed, bool kept>
[[gnu::always_inline]] inline bool Resolved::fieldUpdated(Interp& in, const Code& c, Value* at,
                                                          const Value& k, Value& out) {
    if (!at || !at->isNumber() || !k.isNumber()) return false;
    const BinOp op = fixed == BinOp::None ? static_cast<BinOp>(c.b->e->op) : fixed;
    // Worked out as a scalar: the field holds a number, so nothing shared is dropped.
    Scalar s;
    if (Operators::fast(op, *at, k, s)) [[likely]]
        *at = s.value();
    else
        Operators::combine(op, *at, k, *at);
    if constexpr (kept) out = *at;
    in.curExpr_ = c.a->e;
    return true;
}

// A constant or a local and such a pair, on either side, without number()'s own level.
template <class Out>
[[gnu::always_inline]] inline bool Resolved::leafAndPair(CodeRun& r, const Code& c, Out& out) {
    bool pairFirst = c.a->leaf == Code::Leaf::FieldPair;
    const Code& leaf = pairFirst ? *c.b : *c.a;
    const Value& x = leaf.leaf == Code::Leaf::Local ? r.slots[leaf.slot] : leaf.e->value;
    Scalar p;
    if (!x.isNumber() || !pairOfFields(r, pairFirst ? *c.a : *c.b, p)) return false;
    auto op = static_cast<BinOp>(c.e->op);
    if (pairFirst)
        Operators::combine(op, p, x, out);
    else
        Operators::combine(op, x, p, out);
    return true;
}

// An operator on numbers worked out in place into out (a value or a scalar); false leaves
// out untouched.
template <class Out>
[[gnu::always_inline]] inline bool Resolved::numberInto(CodeRun& r, const Code& c, Out& out) {
    if (c.leaf == Code::Leaf::FieldPair) return pairOfFields(r, c, out);
    auto plain = [](const Code* x) { return x->leaf <= Code::Leaf::Local; };
    if (c.b &&
        (c.a->leaf == Code::Leaf::FieldPair ? plain(c.b)
                                            : c.b->leaf == Code::Leaf::FieldPair && plain(c.a)))
        return leafAndPair(r, c, out);
    Scalar s;
    if (!c.answer(r, c, s)) return false;
    out = s.value();
    return true;
}

[[gnu::always_inline]] inline const Value* Resolved::plainArg(CodeRun& r, const Code& x) {
    return x.leaf == Code::Leaf::Local ? &r.slots[x.slot] : &x.e->value;
}

} // namespace rmscript
