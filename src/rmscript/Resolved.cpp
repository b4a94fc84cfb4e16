#include "rmscript/Resolved.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "dyn/Std.h"
#include "rmscript/ArgList.h"
#include "rmscript/Interp.h"
#include "rmscript/InterpReflection.h"
#include "rmscript/Operators.h"
#include "rmscript/Resolver.h"
#include "rmscript/Rules.h"
#include "rmscript/Scalar.h"
#include "rmscript/ScriptFunction.h"

namespace rmscript {

using dyn::Std;
using dyn::Value;

std::shared_ptr<const Resolved> Resolved::of(const Expr* function, bool closure) {
    auto r = std::make_shared<Resolved>();
    r->fn_ = function;
    using M = Resolver::Mode;
    if (!Resolver(*r, closure ? M::Closure : M::Function).function(function)) return nullptr;
    r->updatesInCall_ = r->updatesInCall();
    return r;
}

std::shared_ptr<const Resolved> Resolved::program(const Expr* root) {
    auto r = std::make_shared<Resolved>();
    if (!Resolver(*r, Resolver::Mode::Program).program(root)) return nullptr;
    return r;
}

// The walk's view of the run stays the interpreter's own: root locals live in its map.
Status Resolved::runProgram(Interp& in, Value& out) const {
    InlineList<Ref<Cell>> cells(static_cast<size_t>(slots_));
    CodeCells own{cells.data(), nullptr, nullptr, static_cast<size_t>(slots_)};
    CodeRun r{in, nullptr, nullptr, &out, &own};
    Interp::ActiveRun walked(in, nullptr);
    struct Remembered {
        Interp& in;
        CodeCells* outer;
        ~Remembered() { in.programCells_ = outer; }
    } remembered{in, std::exchange(in.programCells_, &own)};
    return in.finishReturned(eval(r, *body_, out));
}

Status Resolved::call(Interp& in, std::span<const Value> args, Value& out,
                      const ScriptFunction& fn) const {
    ArgList slots(static_cast<size_t>(slots_));
    for (size_t i = 0; i < args.size(); ++i) slots[i] = args[i];
    return cells_ ? enterWithCells(in, slots.data(), out, fn) : enter(in, slots.data(), out);
}

[[gnu::always_inline]] inline Status Resolved::enter(Interp& in, Value* slots, Value& out) const {
    in.checkStack();
    int depth = in.depth_;
    ++in.depth_;
    CodeRun r{in, slots, fn_, &out, nullptr, this};
    Interp::ActiveRun active(in, &r);
    Status st = in.finishReturned(statement(r, *body_, out));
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

Status Resolved::enterBoxed(Interp& in, Value* slots, Value& out, const ScriptFunction& fn) const {
    InlineList<Ref<Cell>> boxes(static_cast<size_t>(slots_));
    for (int p : boxedParams_) boxes[static_cast<size_t>(p)] = Cell::make(std::move(slots[p]));
    return enterCaptured(in, slots, out, fn, boxes.data());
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
    Status st = in.finishReturned(statement(r, *body_, out));
    in.depth_ = depth;
    return st;
}

// As the walk sees them: what the function captured, its parameters, then its
// declarations in scope at the node running now.
Resolved::Exposed::Exposed(Interp& in) : in_(in), run_(in.activeRun_) {
    if (!run_) return;
    declared_ = in.declared_.size();
    saved_ = std::move(in.locals_);
    Ref<Locals> l = captured() ? captured()->duplicate() : Locals::make();
    auto* boxes = run_->cells ? run_->cells->boxes : nullptr;
    for (size_t i = 0; i < run_->fn->args.size(); ++i) {
        int sym = run_->fn->args[i].sym;
        slots_.push_back({sym, static_cast<int>(i), boxes && boxes[i]});
        // A fresh call's map holds no parameter names but what it captured.
        if (captured())
            expose(*l, slots_.back());
        else
            l->add(sym, slots_.back().boxed ? boxes[i] : Cell::make(run_->slots[i]));
    }
    if (run_->code)
        for (auto& s : run_->code->shown_)
            if (s.at(in.curExpr_) && (!s.boxed || (boxes && boxes[s.slot]))) {
                slots_.push_back({s.sym, s.slot, s.boxed});
                expose(*l, slots_.back());
            }
    in.locals_ = std::move(l);
    in.activeRun_ = nullptr;
}

Resolved::Exposed::~Exposed() {
    if (!run_) return;
    // Each name goes back to the slot it names now: the newest one exposed.
    for (size_t i = slots_.size(); i-- > 0;) {
        bool newer = std::any_of(slots_.begin() + static_cast<long>(i) + 1, slots_.end(),
                                 [&](const Slot& s) { return s.sym == slots_[i].sym; });
        if (Cell* c = newer ? nullptr : in_.locals_->find(slots_[i].sym)) stored(slots_[i]) = c->r;
    }
    // What it declared was declared in this map: a later restore must not take it back from
    // the caller's.
    in_.restore(declared_);
    in_.locals_ = std::move(saved_);
    in_.activeRun_ = run_;
}

void Resolved::Exposed::expose(Locals& l, const Slot& s) {
    l.set(s.sym, s.boxed ? run_->cells->boxes[s.slot] : Cell::make(run_->slots[s.slot]));
}

Value& Resolved::Exposed::stored(const Slot& s) const {
    return s.boxed ? run_->cells->boxes[s.slot]->r : run_->slots[s.slot];
}

const Locals* Resolved::Exposed::captured() const {
    return run_->cells ? run_->cells->captured : nullptr;
}

bool Resolved::Shown::at(const Expr* e) const {
    return e && within->pmin <= e->pmin && e->pmax <= within->pmax &&
           (!after || e->pmin > after->pmax);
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
        if (Cell* cell = rootCell(r, c)) return &cell->r;
        break;
    default: break;
    }
    return r.in.global(c.e->sym);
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

[[gnu::noinline]] void Resolved::writeNameApart(CodeRun& r, const Code& c, const Value& v) {
    writeName(r, c, v);
}

// What ++ and -- read from such a name: an unbound global reads as null.
Value Resolved::storedName(CodeRun& r, const Code& c) {
    if (const Value* p = place(r, c)) return *p;
    return r.in.storedGlobal(c.e->sym);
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

// An operator on numbers, on any of its levels, where nothing else can happen: no
// operator replaced by name and no nesting limit in reach (this level is counted already).
// Otherwise the general order, on which number() has run nothing.
Status Resolved::runArith(CodeRun& r, const Code& c, Value& out) {
    Scalar s;
    if (!r.in.binops_.isNull() || r.in.nesting_ > c.nestingFrom || !number(r, c, s))
        return c.general(r, c, out);
    out = s.value();
    r.in.curExpr_ = c.last;
    return Status::Ok;
}

// The operator's value when every operand below it is a number; fields: some operands
// are fields of script objects.
template <bool fields>
bool Resolved::number(CodeRun& r, const Code& c, Scalar& out) {
    if (!c.b) return operandNumber<fields>(r, *c.a, out); // parentheses
    Scalar a, b;
    if (!operandNumber<fields>(r, *c.a, a) || !operandNumber<fields>(r, *c.b, b)) return false;
    Operators::combine(static_cast<BinOp>(c.e->op), a, b, out);
    return true;
}

// An operand of such an operator; false when it is not a number.
template <bool fields>
[[gnu::always_inline]] inline bool Resolved::operandNumber(CodeRun& r, const Code& c, Scalar& out) {
    if (c.isLeaf()) return leafNumber(r, c, out);
    if (c.leaf == Code::Leaf::Pair && pairNumbers<false>(r, c, out)) return true;
    if (c.leaf == Code::Leaf::RootPair && pairNumbers<true>(r, c, out)) return true;
    if constexpr (fields)
        if (c.leaf >= Code::Leaf::Field) return fieldOperand(r, c, out);
    // Through a copy: out itself stays in registers where this is inlined.
    Scalar deeper;
    if (!number<fields>(r, c, deeper) || !deeper.isNumber()) return false;
    out = deeper;
    return true;
}

[[gnu::always_inline]] inline bool Resolved::fieldOperand(CodeRun& r, const Code& c, Scalar& out) {
    if (c.leaf == Code::Leaf::FieldPair) return fieldPair(r, c, out);
    return fieldNumber(r, c, out);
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
    const Value* o = leafValue(r, *c.a);
    if (!r.in.plainFields_ || !o || !o->isObject()) return nullptr;
    return o->asDict().findHinted(c.e->name, c.e->number, c.e->fieldHint); // interned already
}

// The same for the field node and the leaf that names its object. The record is the
// script's own: what it holds may be written.
[[gnu::always_inline]] inline Value* Resolved::fieldOf(CodeRun& r, const Expr* field,
                                                       const Code& object) {
    const Value* o = leafValue(r, object);
    if (!r.in.plainFields_ || !o || !o->isObject()) return nullptr;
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
    if (!v || !v->isNumber()) return false;
    out.setNumber(*v);
    return true;
}

// A condition's truth; a comparison of two numbers that are constants or locals is answered
// without making its value.
[[gnu::always_inline]] inline Status Resolved::truth(CodeRun& r, const Code& c, bool& out) {
    // In parentheses (a while's condition) the pair is a level deeper.
    bool inner = c.e->kind == ExprKind::EParent;
    const Code& t = inner ? *c.a : c;
    if ((t.leaf == Code::Leaf::Pair && pairTruth<false>(r, t, out, inner)) ||
        (t.leaf == Code::Leaf::RootPair && pairTruth<true>(r, t, out, inner))) {
        r.in.curExpr_ = t.last;
        return Status::Ok;
    }
    Value v;
    Status st = eval(r, c, v);
    out = v.isBool() ? v.asBool() : Std::truth(v);
    return st;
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

// Any other leaf, named current already.
Status Resolved::global(CodeRun& r, const Code& c, Value& out) {
    if (const Value* v = place(r, c)) [[likely]] {
        out = *v;
        return Status::Ok;
    }
    r.in.error(ErrorDef::of(ErrorKind::UnknownVariable, c.e->name));
}

// Operators replaced by name answer first, as in the walk.
[[gnu::always_inline]] inline bool Resolved::replaced(CodeRun& r, const Code& c, Value& out,
                                                      Status& st) {
    if (r.in.binops_.isNull()) [[likely]]
        return false;
    return InterpReflection::replacedBinop(r.in, c.e, out, st);
}

Status Resolved::runParent(CodeRun& r, const Code& c, Value& out) { return eval(r, *c.a, out); }

// Each statement's value goes to out: the last one stays. A block that stops early
// leaves out to be dropped.
Status Resolved::runBlock(CodeRun& r, const Code& c, Value& out) {
    if (c.list.empty()) out = Value();
    for (const Code* s : c.list) {
        Status st = eval(r, *s, out);
        if (st != Status::Ok) return st;
    }
    return Status::Ok;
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

// The statements of a function's own block but the last, which it returns. before: how
// many there are, where the resolver fixed it; -1 otherwise.
template <int before>
[[gnu::always_inline]] inline const Code& Resolved::statements(CodeRun& r, const Code& c,
                                                               Value& out, Status& st) {
    const Code* const* s = c.list.data();
    const Code* const* last = before >= 0 ? s + before : s + c.list.size() - 1;
    if constexpr (before >= 0) {
        for (int i = 0; i < before; ++i)
            if ((st = statement(r, *s[i], out)) != Status::Ok) break;
        return **last;
    }
    for (; s != last; ++s)
        if ((st = statement(r, **s, out)) != Status::Ok) break;
    return **last;
}

// A function's own block; its last statement's value stays in out.
template <int before>
Status Resolved::runBodyPlain(CodeRun& r, const Code& c, Value& out) {
    Status st = Status::Ok;
    const Code& end = statements<before>(r, c, out, st);
    return st != Status::Ok ? st : statement(r, end, out);
}

// A function's own block that ends in a return of a value: the return runs without its
// own dispatch, naming itself current and counting its nesting as its run would, and
// makes its value in out, the caller's place.
template <int before>
Status Resolved::runBody(CodeRun& r, const Code& c, Value& out) {
    Status st = Status::Ok;
    const Code& end = statements<before>(r, c, out, st);
    if (st != Status::Ok) return st;
    r.in.curExpr_ = end.e;
    Interp::Nesting returning(r.in);
    // A return met inside the value ends the body all the same.
    return eval(r, *end.a, out);
}

// The same when the value is a leaf, which counts no nesting of its own.
template <int before>
Status Resolved::runBodyLeaf(CodeRun& r, const Code& c, Value& out) {
    Status st = Status::Ok;
    const Code& end = statements<before>(r, c, out, st);
    if (st != Status::Ok) return st;
    r.in.curExpr_ = end.e;
    // At the limit the return's level raises; below it the leaf reads without a level.
    if (r.in.nesting_ >= Interp::kMaxNesting) Interp::Nesting returning(r.in);
    return eval(r, *end.a, out);
}

namespace {

template <CodeFn none, CodeFn one, CodeFn more>
CodeFn byCount(size_t before) {
    return before == 0 ? none : before == 1 ? one : more;
}

} // namespace

CodeFn Resolved::bodyRunner(const Code& end, size_t before) {
    if (!returns(end) || !end.a)
        return byCount<runBodyPlain<0>, runBodyPlain<1>, runBodyPlain<-1>>(before);
    if (end.a->isLeaf()) return byCount<runBodyLeaf<0>, runBodyLeaf<1>, runBodyLeaf<-1>>(before);
    return byCount<runBody<0>, runBody<1>, runBody<-1>>(before);
}

Status Resolved::runVar(CodeRun& r, const Code& c, Value& out) {
    Value v;
    if (c.a) {
        Status st = eval(r, *c.a, v);
        if (st != Status::Ok) return st;
    }
    if (c.boxed)
        r.cells->boxes[c.slot] = Cell::make(std::move(v));
    else
        r.slots[c.slot] = std::move(v);
    out = Value();
    return Status::Ok;
}

// A script object named by a leaf is read where it stands: reading its field runs nothing.
Status Resolved::runField(CodeRun& r, const Code& c, Value& out) {
    if (const Value* p = peek(r, *c.a)) {
        if (r.in.plainFields_ && p->isObject()) return r.in.readField(*p, c.e, out);
        Value o = *p;
        return r.in.readField(o, c.e, out);
    }
    Value o;
    Status st = eval(r, *c.a, o);
    if (st != Status::Ok) return st;
    return r.in.readField(o, c.e, out);
}

// A leaf, or a field of a script object named by a leaf, read where it stands: neither
// runs anything. A field counts its nesting as its run would, so it is read here only
// where that run could not fail.
[[gnu::always_inline]] inline const Value* Resolved::peekField(CodeRun& r, const Code& c) {
    if (c.run != runField) return peek(r, c);
    if (!r.in.plainFields_ || r.in.nesting_ >= Interp::kMaxNesting) return nullptr;
    r.in.curExpr_ = c.e;
    const Value* o = peek(r, *c.a);
    if (!o || !o->isObject()) return nullptr;
    const Value* v = o->asDict().findHinted(c.e->name, c.e->key(), c.e->fieldHint);
    return v ? v : &dyn::kNull;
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
    if constexpr (lean) {
        if (!c.isLeaf()) return nullptr;
        if (c.leaf != Code::Leaf::Local && c.leaf != Code::Leaf::Const) return peekApart(r, c);
    }
    return peek(r, c);
}

template <bool lean>
[[gnu::always_inline]] inline Status Resolved::evalAs(CodeRun& r, const Code& c, Value& out) {
    if constexpr (lean)
        if (c.isLeaf() && c.leaf != Code::Leaf::Local) return evalApart(r, c, out);
    return eval(r, c, out);
}

[[gnu::noinline]] const Value* Resolved::peekApart(CodeRun& r, const Code& c) { return peek(r, c); }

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

// outer, inner: the chain's operator and its left one's, when the runner fixes them;
// checked as for combined.
template <BinOp outer, BinOp inner, bool checked>
[[gnu::always_inline]] inline Status Resolved::chained(CodeRun& r, const Code& c, Value& out) {
    if constexpr (!checked)
        if (Status st; replaced(r, c, out, st)) return st;
    Scalar a;
    Status st;
    if (combines(*c.a)) {
        st = combineAt<0, Scalar, inner, true, checked>(r, *c.a, out, a);
    } else {
        // A longer chain, through its own dispatch.
        st = evalAs<true>(r, *c.a, out);
        a.kind = dyn::Kind::Null;
        if (out.isNumber()) a.setNumber(out);
    }
    if (st != Status::Ok) return st;
    if (a.kind == dyn::Kind::Null) return rightApart(r, c, out, out);
    return right<true, outer, true>(r, c, a, out, out);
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
    return Rules::logic(
        static_cast<BinOp>(c.e->op) == BinOp::LOr, [&](Value& v) { return eval(r, *c.a, v); },
        [&](Value& v) { return eval(r, *c.b, v); }, out);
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

// The same with a chain of them; the operators are fixed for sums (a + b + c, a + b - c).
// Sums without an operator table know that no node down to the chain's first operand has
// one replaced; everything else asks at each node.
template <BinOp outer, BinOp inner>
Status Resolved::runAssignChain(CodeRun& r, const Code& c, Value& out) {
    constexpr bool sum = outer != BinOp::None;
    if (sum && !r.in.binops_.isNull()) [[unlikely]]
        return runAssignChain<BinOp::None, BinOp::None>(r, c, out);
    return assignChain<outer, inner, sum>(r, c, out);
}

template <BinOp outer, BinOp inner, bool checked>
[[gnu::always_inline]] inline Status Resolved::assignChain(CodeRun& r, const Code& c, Value& out) {
    if constexpr (!checked)
        if (Status st; replaced(r, c, out, st)) return st;
    Status st;
    {
        r.in.curExpr_ = c.b->e;
        Interp::Nesting nesting(r.in);
        st = chained<outer, inner, checked>(r, *c.b, out);
    }
    if (st != Status::Ok) return st;
    assignName<true>(r, c, out);
    return Status::Ok;
}

CodeFn Resolved::chainAssigner(const Code& chain) {
    using B = BinOp;
    auto common = [](const Code& x) {
        auto op = static_cast<B>(x.e->op);
        return op == B::Add || op == B::Sub ? op : B::None;
    };
    // Sums fix their operators: a + b + c and a + b - c.
    B outer = common(chain), inner = combines(*chain.a) ? common(*chain.a) : B::None;
    if (inner != B::Add || outer == B::None) return runAssignChain<B::None, B::None>;
    return outer == B::Add ? runAssignChain<B::Add, B::Add> : runAssignChain<B::Sub, B::Add>;
}

// The same with an operator on numbers for the value: worked out without its own
// dispatch when it can be (its level is one more than this one's).
Status Resolved::runAssignNumber(CodeRun& r, const Code& c, Value& out) {
    const Code& v = *c.b;
    Scalar s;
    if (!r.in.binops_.isNull() || r.in.nesting_ >= v.nestingFrom || !number(r, v, s))
        return runAssignName(r, c, out);
    out = s.value();
    return assigned(r, c, out);
}

// x = x op y on numbers worked out where x stands, at that nesting (its own level counted)
// and when the caller is ready; null when it takes the general order, nothing having run.
template <Code::Leaf target, BinOp fixed>
[[gnu::always_inline]] inline Value* Resolved::updateInPlace(CodeRun& r, const Code& c, int nesting,
                                                             bool ready) {
    const Code& v = *c.b;
    Value* p = updated<target>(r, c);
    Scalar b;
    if (!p || !p->isNumber() || !ready || !r.in.binops_.isNull() || nesting >= v.nestingFrom ||
        !flatNumber(r, *v.b, b)) [[unlikely]]
        return nullptr;
    if (!updateNumber<fixed>(v, *p, b)) [[unlikely]]
        return nullptr;
    return p;
}

// Whether x = x op y may be worked out where x stands (p, null when x is unbound), as
// updateInPlace asks besides the nesting: x is a number and the operators are the stock ones.
[[gnu::always_inline]] inline bool Resolved::updatable(CodeRun& r, const Value* p) {
    return p && p->isNumber() && r.in.binops_.isNull();
}

// x op b written to x, a number, by the operator v fixes or names; false when the operator
// takes the general order, nothing written.
template <BinOp fixed>
[[gnu::always_inline]] inline bool Resolved::updateNumber(const Code& v, Value& x,
                                                          const Scalar& b) {
    Scalar a;
    a.setNumber(x);
    if (!Operators::fast(fixed == BinOp::None ? static_cast<BinOp>(v.e->op) : fixed, a, b, a))
        [[unlikely]]
        return false;
    x = a.value();
    return true;
}

// x = x op y on numbers: x is read and written where it stands, since y runs nothing
// that could move it; anything else takes the general order, on which nothing has run.
// The kind of x and the operator, when fixed, spare their dispatch; an operand deeper
// than a pair, an operator beyond the common ones or a shared value in out are left to
// updateFully, which keeps this path free of calls.
template <Code::Leaf target, BinOp fixed>
Status Resolved::runUpdate(CodeRun& r, const Code& c, Value& out) {
    Value* p = updateInPlace<target, fixed>(r, c, r.in.nesting_, out.kind() <= dyn::Kind::Float);
    if (!p) [[unlikely]]
        return updateFully(r, c, out);
    out = *p;
    r.in.curExpr_ = c.b->last;
    return Status::Ok;
}

// A function's own block of x = x op y and a return of x: the update makes its value once,
// in out, the caller's place. Its level and the return's are reckoned, not counted: nothing
// in between reads them or names a node. Otherwise it runs as runBodyLeaf.
template <Code::Leaf target, BinOp fixed>
Status Resolved::runBodyUpdate(CodeRun& r, const Code& c, Value& out) {
    const Code& update = *c.list[0];
    Value* p = updateInPlace<target, fixed>(r, update, r.in.nesting_ + 1, true);
    if (!p) [[unlikely]]
        return runBodyLeaf<1>(r, c, out);
    out = *p;
    r.in.curExpr_ = c.list[1]->a->e;
    return Status::Ok;
}

Status Resolved::updateFully(CodeRun& r, const Code& c, Value& out) {
    const Code& v = *c.b;
    Value* p = c.slot >= 0 ? &r.slots[c.slot] : place(r, *c.a);
    Scalar a, b;
    if (!p || !p->isNumber() || !r.in.binops_.isNull() || r.in.nesting_ >= v.nestingFrom ||
        !operandNumber(r, *v.b, b))
        return runAssignName(r, c, out);
    a.setNumber(*p);
    Operators::combine(static_cast<BinOp>(v.e->op), a, b, a);
    *p = a.value();
    out = *p;
    r.in.curExpr_ = v.last;
    return Status::Ok;
}

// Where x = x op y finds x; null when it is unbound.
template <Code::Leaf target>
[[gnu::always_inline]] inline Value* Resolved::updated(CodeRun& r, const Code& c) {
    if constexpr (target == Code::Leaf::Local) return &r.slots[c.slot];
    if constexpr (target == Code::Leaf::Root)
        if (Cell* cell = r.cells->boxes[c.a->slot].get()) return &cell->r;
    if constexpr (target == Code::Leaf::Free)
        if (Cell* cell = r.cells->free[c.a->slot]) return &cell->r;
    return place(r, *c.a);
}

CodeFn Resolved::updater(Code::Leaf target, BinOp op, bool returning) {
    using L = Code::Leaf;
    auto fixed = [returning]<L kind, BinOp o>() -> CodeFn {
        // Bodies fix only the commonest operator.
        constexpr BinOp body = o == BinOp::Add ? o : BinOp::None;
        return returning ? runBodyUpdate<kind, body> : runUpdate<kind, o>;
    };
    auto with = [op, &fixed]<L kind>() -> CodeFn {
        if (op == BinOp::Add) return fixed.template operator()<kind, BinOp::Add>();
        if (op == BinOp::Sub) return fixed.template operator()<kind, BinOp::Sub>();
        return fixed.template operator()<kind, BinOp::None>();
    };
    if (target == L::Local) return with.operator()<L::Local>();
    if (target == L::Root) return with.operator()<L::Root>();
    if (target == L::Free) return with.operator()<L::Free>();
    return with.operator()<L::Node>();
}

Status Resolved::runAssignField(CodeRun& r, const Code& c, Value& out) {
    if (Status st; replaced(r, c, out, st)) return st;
    return Rules::assignField(
        r.in, c.e->a.get(), operand(r, c.b),
        [&](Value& v, const Value*& at) {
            const Value* p = peek(r, *c.a);
            if (p && r.in.plainFields_ && p->isObject()) {
                at = p;
                return Status::Ok;
            }
            return eval(r, *c.a, v);
        },
        out);
}

// o.f = an operator on numbers, o a leaf: the value worked out without its own dispatch
// when it can be (its level is one more than this one's), then written as the general
// order writes it. Otherwise nothing has run and the general order takes over.
Status Resolved::runAssignFieldNumber(CodeRun& r, const Code& c, Value& out) {
    const Code& v = *c.b;
    if (!r.in.binops_.isNull() || r.in.nesting_ >= v.nestingFrom || !numberInto(r, v, out))
        return runAssignField(r, c, out);
    const Value* o = peek(r, *c.a);
    if (!o) return runAssignField(r, c, out);
    return r.in.writeField(*o, c.e->a.get(), out, out);
}

// o.f = o.f op k, k a constant or a local: the field is found once, read and written where
// it stands, as the general order would leave it. nesting counts the statement's level;
// false when the general order must run it, nothing having run. fixed: the operator, when
// the runner was chosen for it; kept: out takes the statement's value.
template <BinOp fixed, bool kept>
[[gnu::always_inline]] inline bool Resolved::updateField(CodeRun& r, const Code& c, int nesting,
                                                         Value& out) {
    const Code& v = *c.b;
    if (!r.in.binops_.isNull() || nesting >= v.nestingFrom) return false;
    auto* at = const_cast<Value*>(fieldValue(r, *v.a));
    const Value& k = v.b->leaf == Code::Leaf::Local ? r.slots[v.b->slot] : v.b->e->value;
    return fieldUpdated<fixed, kept>(r.in, c, at, k, out);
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

// The same as a statement: nothing has run when the general order takes over.
template <BinOp fixed>
Status Resolved::runUpdateField(CodeRun& r, const Code& c, Value& out) {
    return updateFieldStatement<fixed, true>(r, c, out);
}

template <BinOp fixed, bool kept>
[[gnu::always_inline]] inline Status Resolved::updateFieldStatement(CodeRun& r, const Code& c,
                                                                    Value& out) {
    if (!updateField<fixed, kept>(r, c, r.in.nesting_, out)) return runAssignField(r, c, out);
    return Status::Ok;
}

// A function's own block of that statement alone: it runs without its own dispatch.
template <BinOp fixed>
Status Resolved::runBodyUpdateField(CodeRun& r, const Code& c, Value& out) {
    const Code& s = *c.list[0];
    if (updateField<fixed>(r, s, r.in.nesting_ + 1, out)) [[likely]]
        return Status::Ok;
    return statement(r, s, out);
}

CodeFn Resolved::fieldUpdater(BinOp op, bool body) {
    auto with = [body]<BinOp fixed>() -> CodeFn {
        return body ? runBodyUpdateField<fixed> : runUpdateField<fixed>;
    };
    if (op == BinOp::Add) return with.operator()<BinOp::Add>();
    if (op == BinOp::Sub) return with.operator()<BinOp::Sub>();
    return with.operator()<BinOp::None>();
}

// Whether a call may work out the body (updateInCall): that statement alone, its locals in
// no cells.
bool Resolved::updatesInCall() const {
    if (boxedLocals_ || !body_) return false;
    return body_->run == runBodyUpdateField<BinOp::Add> ||
           body_->run == runBodyUpdateField<BinOp::Sub> ||
           body_->run == runBodyUpdateField<BinOp::None>;
}

// The body of a call already marked and spent, as the call would run it: its parameters
// read where the caller's plain arguments stand, so the call needs no locals of its own.
// Nothing in it reads the call's depth, its run or its locals; false when the call must
// enter the body, nothing having run.
[[gnu::always_inline]] inline bool Resolved::updateInCall(CodeRun& caller, const Code& call,
                                                          const ScriptFunction& fn,
                                                          Value& out) const {
    Interp& in = caller.in;
    in.checkStack();
    const Code& s = *body_->list[0];
    const Code& v = *s.b;
    // The body's level (statement's) and its statement's (runBodyUpdateField's).
    if (in.nesting_ >= Interp::kMaxNesting || !in.binops_.isNull() ||
        in.nesting_ + 2 >= v.nestingFrom)
        return false;
    const Value* o = argument(caller, call, *v.a->a, fn);
    const Value* k =
        v.b->leaf == Code::Leaf::Local ? argument(caller, call, *v.b, fn) : &v.b->e->value;
    if (!o || !k || !in.plainFields_ || !o->isObject()) return false;
    const Expr* field = v.a->e;
    auto* at = const_cast<Value*>(
        o->asDict().findHinted(field->name, field->number, field->fieldHint)); // interned already
    return fieldUpdated<BinOp::None>(in, s, at, *k, out);
}

// Where this body's leaf stands when a call of plain arguments enters it; null when only
// the entered body can tell.
[[gnu::always_inline]] inline const Value* Resolved::argument(CodeRun& caller, const Code& call,
                                                              const Code& leaf,
                                                              const ScriptFunction& fn) const {
    switch (leaf.leaf) {
    case Code::Leaf::Const: return &leaf.e->value;
    case Code::Leaf::Local: {
        // Past the parameters: the body's own local, not set yet.
        if (static_cast<size_t>(leaf.slot) >= call.list.size()) return nullptr;
        return plainArg(caller, *call.list[static_cast<size_t>(leaf.slot)]);
    }
    case Code::Leaf::Free: {
        const Ref<Locals>& captured = fn.captured();
        if (!captured) return nullptr;
        Cell* cell = captured->cellsOf(free_)[static_cast<size_t>(leaf.slot)];
        return cell ? &cell->r : nullptr;
    }
    default: return nullptr;
    }
}

bool Resolved::runsFieldUpdate(const Code& c) {
    return c.b && c.run == fieldUpdater(static_cast<BinOp>(c.b->e->op), false);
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
    if (!number<true>(r, c, s)) return false;
    out = s.value();
    return true;
}

Status Resolved::runAssignIndex(CodeRun& r, const Code& c, Value& out) {
    if (Status st; replaced(r, c, out, st)) return st;
    return Rules::assignIndex(operand(r, c.b), operand(r, c.a), operand(r, c.c), out);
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

// Compound assignments read the target before the value is evaluated.
Status Resolved::runCompoundLocal(CodeRun& r, const Code& c, Value& out) {
    if (Status st; replaced(r, c, out, st)) return st;
    Value& slot = r.slots[c.slot];
    if (compoundNumbers(r, c, &slot, out)) return Status::Ok;
    return Rules::compoundName(
        static_cast<BinOp>(c.e->op),
        [&](Value& v, const Value*&) {
            r.in.curExpr_ = c.e->a.get();
            v = slot;
            return Status::Ok;
        },
        fetched(r, c.b), [&](const Value& v) { slot = v; }, out);
}

Status Resolved::runCompoundGlobal(CodeRun& r, const Code& c, Value& out) {
    if (Status st; replaced(r, c, out, st)) return st;
    // With a leaf on the right nothing runs between reading the name and writing it, so
    // both happen in place.
    Value* at = nullptr;
    bool leaf = c.b->isLeaf();
    if (leaf && compoundNumbers(r, c, place(r, *c.a), out)) return Status::Ok;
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

// o.f op= k with o and k leaves, on numbers: nothing runs between reading the field and
// writing it, so both happen where it stands.
Status Resolved::runCompoundFieldInPlace(CodeRun& r, const Code& c, Value& out) {
    Value* at = r.in.binops_.isNull() ? fieldOf(r, c.e->a.get(), *c.a) : nullptr;
    const Value* k = at && at->isNumber() ? peek(r, *c.b) : nullptr;
    if (!k || !k->isNumber()) return runCompoundField(r, c, out);
    out = Operators::compound(static_cast<BinOp>(c.e->op), *at, *k);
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
    Value& slot = r.slots[c.slot];
    if (slot.isNumber()) {
        Value now = Std::floatResult(slot.asNumber() + delta(c.e));
        out = c.e->prefix ? now : slot;
        slot = now;
        return Status::Ok;
    }
    Rules::stepName(
        slot, delta(c.e), c.e->prefix, [&](const Value& v) { slot = v; }, out);
    return Status::Ok;
}

Status Resolved::runStepGlobal(CodeRun& r, const Code& c, Value& out) {
    r.in.curExpr_ = c.e->a.get();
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
    r.in.curExpr_ = c.a->e;
    return Status::Ok;
}

Status Resolved::runStepIndex(CodeRun& r, const Code& c, Value& out) {
    r.in.curExpr_ = c.e->a.get();
    return Rules::stepIndex(delta(c.e), c.e->prefix, operand(r, c.a), operand(r, c.b), out);
}

Status Resolved::runUnary(CodeRun& r, const Code& c, Value& out) {
    Value v;
    Status st = eval(r, *c.a, v);
    if (st != Status::Ok) return st;
    out = Rules::unary(static_cast<UnOp>(c.e->op), v);
    return Status::Ok;
}

// The arguments of a call, evaluated in order.
[[gnu::always_inline]] inline Status
Resolved::evalInto(CodeRun& r, const std::vector<const Code*>& list, Value* into) {
    for (const Code* x : list) {
        Status st = eval(r, *x, *into++);
        if (st != Status::Ok) return st;
    }
    return Status::Ok;
}

// The function this site called in place last time, bound again: everything that made
// the call possible then holds for the same function now, but the operator table and
// the switch.
[[gnu::always_inline]] inline const ScriptFunction* Resolved::again(const Interp& in, const Code& c,
                                                                    const Value* bound) {
    if (!bound || !bound->isFunction()) return nullptr;
    const dyn::Function& f = bound->asFunction();
    // Only script functions carry tags, their serials.
    if (f.tag() != c.calleeSerial) return nullptr;
    auto& sf = static_cast<const ScriptFunction&>(f);
    return sf.interp() == &in && in.inPlace_ ? &sf : nullptr;
}

// A call in place counts as a call: it spends budget and ends the call marker.
[[gnu::always_inline]] inline Status Resolved::enterFrom(Interp& in, Value* slots, Value& out,
                                                         const ScriptFunction& fn) const {
    in.spend();
    in.unmarkCall();
    return enterAny(in, slots, out, fn);
}

// The same for a call at site that is not marked yet.
[[gnu::always_inline]] inline Status Resolved::enterAt(Interp& in, const Expr* site, Value* slots,
                                                       Value& out, const ScriptFunction& fn) const {
    in.startCall(site);
    return enterAny(in, slots, out, fn);
}

[[gnu::always_inline]] inline Status Resolved::enterAny(Interp& in, Value* slots, Value& out,
                                                        const ScriptFunction& fn) const {
    return cells_ ? enterWithCells(in, slots, out, fn) : enter(in, slots, out);
}

// The call at site of the value bound where the site finds its function; the call is
// marked before anything else runs.
template <class Otherwise>
[[gnu::always_inline]] inline Status
Resolved::callBound(CodeRun& r, const Code& c, const Expr* site, const Value* bound, ArgList& args,
                    Value& out, const Otherwise& otherwise) {
    if (const ScriptFunction* sf = again(r.in, c, bound))
        return c.callee->enterAt(r.in, site, args.data(), out, *sf);
    return callOther(r, c, site, bound, args, out, otherwise);
}

// The same for any value but the function remembered.
template <class Otherwise>
[[gnu::always_inline]] inline Status
Resolved::callOther(CodeRun& r, const Code& c, const Expr* site, const Value* bound, ArgList& args,
                    Value& out, const Otherwise& otherwise) {
    r.in.markCall(site);
    if (const ScriptFunction* sf = r.in.ownFunction(bound)) return callFirst(r, c, *sf, args, out);
    return otherwise();
}

// A function of this run's tree that the site did not call in place last time: called in
// place when its resolved form takes these arguments, and remembered.
[[gnu::noinline]] Status Resolved::callFirst(CodeRun& r, const Code& c, const ScriptFunction& sf,
                                             ArgList& args, Value& out) {
    Interp& in = r.in;
    size_t n = c.list.size();
    const Resolved* code = n == sf.node()->args.size() ? in.resolvedFor(sf) : nullptr;
    if (!code) return in.callScript(sf, args.first(n), out);
    if (static_cast<size_t>(code->slots_) > std::max(n, static_cast<size_t>(c.room))) {
        c.room = code->slots_;
        if (c.run == runCallBare) c.run = runCall;
        return in.callScript(sf, args.first(n), out);
    }
    c.calleeSerial = sf.serial();
    c.callee = code;
    return code->enterFrom(in, args.data(), out, sf);
}

// A resolved function of this run's own tree called with its exact arity gets the
// argument list as its locals; everything else goes through the interpreter's calls.
Status Resolved::runCall(CodeRun& r, const Code& c, Value& out) {
    size_t n = c.list.size();
    ArgList args(std::max(n, static_cast<size_t>(c.room)));
    Status st = evalInto(r, c.list, args.data());
    if (st != Status::Ok) return st;
    return callArgs(r, c, args, out);
}

// The call of the callee named by c.a with its arguments made.
[[gnu::always_inline]] inline Status Resolved::callArgs(CodeRun& r, const Code& c, ArgList& args,
                                                        Value& out) {
    const Code& callee = *c.a;
    return callBound(r, c, callee.e, peek(r, callee), args, out,
                     [&] { return callNamed(r, c, args, out); });
}

// The same without arguments while no callee needs slots: it runs on none.
Status Resolved::runCallBare(CodeRun& r, const Code& c, Value& out) {
    const Value* bound = peek(r, *c.a);
    if (const ScriptFunction* sf = again(r.in, c, bound))
        return c.callee->enterAt(r.in, c.a->e, nullptr, out, *sf);
    return callBareOther(r, c, bound, out);
}

[[gnu::noinline]] Status Resolved::callBareOther(CodeRun& r, const Code& c, const Value* bound,
                                                 Value& out) {
    ArgList none(0);
    return callOther(r, c, c.a->e, bound, none, out, [&] { return callNamed(r, c, none, out); });
}

// A call whose arguments may run code, this site's call included: a callee the site
// remembers meanwhile may need more locals than a list made before them could hold. So
// the arguments are made first, then moved into a list as large as the site now asks.
Status Resolved::runCallChecked(CodeRun& r, const Code& c, Value& out) {
    ArgList given(c.list.size());
    Status st = evalInto(r, c.list, given.data());
    if (st != Status::Ok) return st;
    ArgList args(std::max(c.list.size(), static_cast<size_t>(c.room)));
    roomFor(c, given, args);
    return callArgs(r, c, args, out);
}

// The same for a method, whose object is evaluated after the arguments, before the list.
Status Resolved::runMethodCallChecked(CodeRun& r, const Code& c, Value& out) {
    size_t n = c.list.size();
    ArgList given(n);
    Status st = evalInto(r, c.list, given.data());
    if (st != Status::Ok) return st;
    Value obj;
    if (const Value* p = peek(r, *c.a))
        obj = *p;
    else if ((st = eval(r, *c.a, obj)) != Status::Ok)
        return st;
    ArgList args(std::max(n, static_cast<size_t>(c.room)));
    roomFor(c, given, args);
    if (!obj.isObject()) return r.in.callOn(obj, c.e->a.get(), args.first(n), out);
    return callField(r, c, obj, args, out);
}

void Resolved::roomFor(const Code& c, ArgList& given, ArgList& args) {
    for (size_t i = 0; i < c.list.size(); ++i) args[i] = std::move(given[i]);
}

// Any other callee is evaluated, then called through the interpreter.
[[gnu::noinline]] Status Resolved::callNamed(CodeRun& r, const Code& c, ArgList& args, Value& out) {
    Value fn;
    Status st = eval(r, *c.a, fn);
    return st != Status::Ok ? st : r.in.callValue(fn, args.first(c.list.size()), c.a->e, out);
}

// A function kept in the record of a script object.
[[gnu::always_inline]] inline Status
Resolved::callField(CodeRun& r, const Code& c, const Value& obj, ArgList& args, Value& out) {
    Interp& in = r.in;
    size_t n = c.list.size();
    const Expr* field = c.e->a.get();
    // Interned when resolved.
    const Value* fn = obj.asDict().findHinted(field->name, field->number, field->fieldHint);
    if (!fn || !fn->isFunction()) {
        in.markCall(field->a.get());
        return in.callMethod(obj, field, args.first(n), out);
    }
    return callBound(r, c, field->a.get(), fn, args, out,
                     [&] { return callCopy(r, c, *fn, args, out); });
}

// A host function kept in the record is called on a copy: its call may replace the field.
[[gnu::noinline]] Status Resolved::callCopy(CodeRun& r, const Code& c, Value fn, ArgList& args,
                                            Value& out) {
    return r.in.callValue(fn, args.first(c.list.size()), c.e->a->a.get(), out);
}

// c.a is the object whose method c.e->a names. A script object's function field is
// called as runCall calls a name; everything else goes through the interpreter. A script
// object named by a leaf is looked into where it stands: nothing runs before its method
// is found, and the call needs nothing more of it.
Status Resolved::runMethodCall(CodeRun& r, const Code& c, Value& out) {
    size_t n = c.list.size();
    ArgList args(std::max(n, static_cast<size_t>(c.room)));
    Status st = evalInto(r, c.list, args.data());
    if (st != Status::Ok) return st;
    const Value* p = peek(r, *c.a);
    if (p && p->isObject()) return callField(r, c, *p, args, out);
    return callOn(r, c, p, args, out);
}

// The same when the object is a leaf and every argument a constant or a local: each is
// copied where it stands, when the call needs it. The object is looked at first, since
// copying the arguments runs nothing and the object's leaf is the node they leave current.
// A function called in place again whose body its call works out needs no arguments made.
Status Resolved::runMethodCallPlain(CodeRun& r, const Code& c, Value& out) {
    const Value* p = peek(r, *c.a);
    if (!p || !p->isObject()) [[unlikely]]
        return callPlainOn(r, c, p, out);
    const Expr* field = c.e->a.get();
    const Value* fn = p->asDict().findHinted(field->name, field->number, field->fieldHint);
    const ScriptFunction* sf = fn && fn->isFunction() ? again(r.in, c, fn) : nullptr;
    if (!sf || !c.callee->updatesInCall_) [[unlikely]]
        return callFieldPlain(r, c, *p, out);
    r.in.startCall(field->a.get());
    if (c.callee->updateInCall(r, c, *sf, out)) [[likely]]
        return Status::Ok;
    return enterPlain(r, c, *sf, out);
}

// What such a call does otherwise: its arguments made, as runMethodCall does.
[[gnu::always_inline]] inline Status Resolved::callPlainOn(CodeRun& r, const Code& c,
                                                           const Value* p, Value& out) {
    ArgList args(argRoom(c));
    plainArgs(r, c, args);
    return callOn(r, c, p, args, out);
}

[[gnu::noinline]] Status Resolved::callFieldPlain(CodeRun& r, const Code& c, const Value& obj,
                                                  Value& out) {
    ArgList args(argRoom(c));
    plainArgs(r, c, args);
    return callField(r, c, obj, args, out);
}

// The call's body entered, the call marked and spent.
[[gnu::noinline]] Status Resolved::enterPlain(CodeRun& r, const Code& c, const ScriptFunction& sf,
                                              Value& out) {
    ArgList args(argRoom(c));
    plainArgs(r, c, args);
    return c.callee->enterAny(r.in, args.data(), out, sf);
}

// The plain arguments of such a call.
[[gnu::always_inline]] inline void Resolved::plainArgs(CodeRun& r, const Code& c, ArgList& args) {
    Value* to = args.data();
    for (const Code* x : c.list) *to++ = *plainArg(r, *x);
}

// A call's argument list: as long as its callee's locals when it is called in place.
[[gnu::always_inline]] inline size_t Resolved::argRoom(const Code& c) {
    return std::max(c.list.size(), static_cast<size_t>(c.room));
}

[[gnu::always_inline]] inline const Value* Resolved::plainArg(CodeRun& r, const Code& x) {
    return x.leaf == Code::Leaf::Local ? &r.slots[x.slot] : &x.e->value;
}

// A method of anything but a script object named by a leaf.
[[gnu::always_inline]] inline Status Resolved::callOn(CodeRun& r, const Code& c, const Value* p,
                                                      ArgList& args, Value& out) {
    if (!p) return callEvaluated(r, c, args, out);
    Value obj = *p;
    return r.in.callOn(obj, c.e->a.get(), args.first(c.list.size()), out);
}

// A method of an object that is not a leaf, kept for the call.
[[gnu::noinline]] Status Resolved::callEvaluated(CodeRun& r, const Code& c, ArgList& args,
                                                 Value& out) {
    Value obj;
    if (Status st = eval(r, *c.a, obj); st != Status::Ok) return st;
    if (!obj.isObject()) return r.in.callOn(obj, c.e->a.get(), args.first(c.list.size()), out);
    return callField(r, c, obj, args, out);
}

Status Resolved::runIf(CodeRun& r, const Code& c, Value& out) {
    bool yes;
    Status st = truth(r, *c.a, yes);
    if (st != Status::Ok) return st;
    if (yes) return eval(r, *c.b, out);
    if (c.c) return eval(r, *c.c, out);
    out = Value();
    return Status::Ok;
}

// The same when the condition compares two constants or locals: their numbers are compared
// first, and a branch that returns a local returns it without its own dispatch.
Status Resolved::runIfPair(CodeRun& r, const Code& c, Value& out) {
    const Code& cond = *c.a;
    bool yes;
    if (!pairTruth<false>(r, cond, yes)) [[unlikely]]
        return runIf(r, c, out);
    r.in.curExpr_ = cond.last;
    const Code* branch = yes ? c.b : c.c;
    if (!branch) {
        out = Value();
        return Status::Ok;
    }
    // pairTruth() answers only below the limit: the return's own level cannot reach it.
    if (branch->run == runReturnLocal) return runReturnLocal(r, *branch, out);
    return eval(r, *branch, out);
}

Status Resolved::runWhile(CodeRun& r, const Code& c, Value& out) {
    out = Value();
    return r.in.repeat([&](bool& yes) { return truth(r, *c.a, yes); },
                       [&](Value& v) { return eval(r, *c.b, v); });
}

// The loops over an iterable: a range written in the loop itself (a...b) is counted
// in place, since nothing else can reach its iterator. names: the kind of the loop's own
// names (Local in functions, Root in programs), whose updates are counted as one node;
// slot: the loop variable's.
template <Code::Leaf names, class Bind>
Status Resolved::loopOver(CodeRun& r, const Code& src, const Bind& bind, const Code& body,
                          int slot) {
    Interp& in = r.in;
    auto each = [&r, &body ](Value & v) __attribute__((always_inline)) { return eval(r, body, v); };
    if (src.e->kind != ExprKind::EBinop || static_cast<BinOp>(src.e->op) != BinOp::Range ||
        !in.binops_.isNull()) {
        Value iterable;
        Status st = eval(r, src, iterable);
        if (st != Status::Ok) return st;
        return in.iterate(iterable, bind, each);
    }
    Value lo, hi;
    {
        in.curExpr_ = src.e;
        Interp::Nesting nesting(in);
        Status st = eval(r, *src.a, lo);
        if (st == Status::Ok) st = eval(r, *src.b, hi);
        if (st != Status::Ok) return st;
    }
    int32_t from = Std::toInt(lo), to = Std::toInt(hi);
    if (body.isLeaf() || body.leaf == Code::Leaf::Pair) return count(in, from, to, bind, each);
    // A node's nesting is the same on every pass and within the limit (the range's level
    // was): it is counted once for all of them, which nothing between the passes can tell.
    Interp::Nesting nesting(in);
    const Code* update = counting(body, in.nesting_);
    if (update->run == runUpdate<names, BinOp::Add>)
        return countUpdates<names, BinOp::Add>(r, from, to, bind, body, *update, slot);
    if (update->run == runUpdate<names, BinOp::Sub>)
        return countUpdates<names, BinOp::Sub>(r, from, to, bind, body, *update, slot);
    if (update->run == runUpdate<names, BinOp::None>)
        return countUpdates<names, BinOp::None>(r, from, to, bind, body, *update, slot);
    // A program's blocks keep their own order: they declare its names.
    if constexpr (names == Code::Leaf::Local)
        if (blockFits(body, in.nesting_)) return blockPasses(r, from, to, bind, body);
    return count(
        in, from, to, bind,
        [&r, &body ](Value & v) __attribute__((always_inline)) { return runPass(r, body, v); });
}

// Whether a loop's body (its level nesting) is a block of statements that are nodes, whose
// level stays within the limit: their passes run them straight from the loop.
[[gnu::noinline]] bool Resolved::blockFits(const Code& body, int nesting) {
    if (body.run != runBlock || body.list.size() < 2 || nesting >= Interp::kMaxNesting)
        return false;
    for (const Code* s : body.list)
        if (!s || s->leaf != Code::Leaf::Node) return false;
    return true;
}

// The passes of such a block: the statements' level is counted once for all of them, and
// the pass drops their values, so statements that can leave theirs unmade do.
template <class Bind>
[[gnu::noinline]] Status Resolved::blockPasses(CodeRun& r, int32_t from, int32_t to,
                                               const Bind& bind, const Code& body) {
    Interp::Nesting statements(r.in);
    const Code* const* first = body.list.data();
    const Code* const* end = first + body.list.size();
    return count(
        r.in, from, to, bind, [&r, first, end ](Value & v) __attribute__((always_inline)) {
            for (const Code* const* s = first; s != end; ++s)
                if (Status st = droppedStatement(r, **s, v); st != Status::Ok) return st;
            return Status::Ok;
        });
}

// A statement run from such a block, named current as its dispatch would.
[[gnu::always_inline]] inline Status Resolved::droppedStatement(CodeRun& r, const Code& s,
                                                                Value& out) {
    r.in.curExpr_ = s.e;
    if (s.run == runAssignNameFields) return assignNameFields<false>(r, s, out);
    if (s.run == runUpdateField<BinOp::Sub>)
        return updateFieldStatement<BinOp::Sub, false>(r, s, out);
    if (s.run == runUpdateField<BinOp::Add>)
        return updateFieldStatement<BinOp::Add, false>(r, s, out);
    return s.run(r, s, out);
}

// What a loop's body counts as its passes' update: the body, or a block's one statement a
// level deeper while that level (nesting: the body's) stays within the limit; the block
// declares nothing then.
[[gnu::noinline]] const Code* Resolved::counting(const Code& body, int nesting) {
    if ((body.run == runBlock || body.run == runRootBlock) && body.list.size() == 1 &&
        body.list[0] && nesting < Interp::kMaxNesting)
        return body.list[0];
    return &body;
}

// A pass of a body that is not a leaf, its level counted by the loop.
[[gnu::always_inline]] inline Status Resolved::runPass(CodeRun& r, const Code& body, Value& v) {
    r.in.curExpr_ = body.e;
    return body.run(r, body, v);
}

// The passes of a range, its Ints made here: bind takes each one.
template <class Bind, class Body>
[[gnu::always_inline]] inline Status Resolved::count(Interp& in, int32_t from, int32_t to,
                                                     const Bind& bind, const Body& body) {
    for (int32_t k = from; k < to; ++k) {
        bind(k);
        if (Status st; !in.pass(body, st)) return st;
    }
    return Status::Ok;
}

namespace {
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
    static Carried of(const Value& v) {
        return v.isInt() ? Carried(v.asInt()) : Carried(v.asFloat());
    }
    void store(Value& v) const {
        if (kind == dyn::Kind::Int)
            v = Value(i);
        else if (kind == dyn::Kind::Float)
            v = Value(f);
        else
            v = Value(i != 0);
    }
};
} // namespace

// The same for a body of x = x op y (body; pass: the loop's body, body or a block of it),
// its level counted: a pass that fits is worked out where x stands as runUpdate would,
// without the body's dispatch or a value of its own (the pass drops it); one that does not
// runs pass as usual.
template <Code::Leaf target, BinOp fixed, class Bind>
[[gnu::noinline]] Status Resolved::countUpdates(CodeRun& r, int32_t from, int32_t to,
                                                const Bind& bind, const Code& pass,
                                                const Code& body, int slot) {
    const int nesting = r.in.nesting_ + (&pass != &body);
    const Code& v = *body.b;
    const Code& y = *v.b;
    // When x is not the loop variable (slot), the loop variable holds the pass's Int. The
    // operator's level is the same on every pass, and only a pass run in full can move x.
    auto counted = [&](const Code& leaf) {
        return body.a->slot != slot && nesting < v.nestingFrom && leaf.leaf == target &&
               leaf.slot == slot;
    };
    if (counted(y))
        return carriedPasses<target, fixed>(
            r, from, to, bind, pass, body,
            [](int32_t k, Carried & b) __attribute__((always_inline)) {
                b = Carried(k);
                return true;
            });
    // y is a pair of the loop variable and an Int constant, at a nesting where pairs of
    // Ints are answered first.
    constexpr Code::Leaf pair =
        target == Code::Leaf::Root ? Code::Leaf::RootPair : Code::Leaf::Pair;
    if (y.leaf == pair && counted(*y.a) && y.b->leaf == Code::Leaf::Const &&
        y.b->e->value.isInt() && nesting < Interp::kMaxNesting) {
        const auto op = static_cast<BinOp>(y.e->op);
        const int32_t m = y.b->e->value.asInt();
        return carriedPasses<target, fixed>(
            r, from, to, bind, pass, body,
            [ op, m ](int32_t k, Carried & b)
                __attribute__((always_inline)) { return Operators::intFast(op, k, m, b); });
    }
    return updatePasses(r, from, to, bind, pass, body, [&] {
        return updateInPlace<target, fixed>(r, body, nesting, true) != nullptr;
    });
}

// The passes of x = x op y, y worked out from the loop variable's Int by operand (false
// when it takes the general order): while they fit, x's number is carried from one to the
// next, since nothing but they write x. Nothing but a pass run in full, the budget's end
// or the loop's end reads what the passes worked out leave (x, the loop variable, the
// current node, the markers), so those are written only there. A pass that does not fit
// runs in full, and x is found again after it.
template <Code::Leaf target, BinOp fixed, class Bind, class Operand>
[[gnu::noinline]] Status Resolved::carriedPasses(CodeRun& r, int32_t from, int32_t to,
                                                 const Bind& bind, const Code& pass,
                                                 const Code& body, const Operand& operand) {
    Interp& in = r.in;
    const Code& v = *body.b;
    const Expr* last = v.last;
    const BinOp op = fixed == BinOp::None ? static_cast<BinOp>(v.e->op) : fixed;
    Value* p = nullptr;
    Carried x;
    bool fresh = true; // x is to be found where it stands
    bool held = false; // passes worked out whose ends are not written yet
    auto settle = [&](int32_t k) __attribute__((noinline)) {
        if (held) {
            x.store(*p);
            fitted(in, last);
            held = false;
        }
        bind(k);
    };
    for (int32_t k = from; k < to; ++k) {
        if (__builtin_expect(in.spendOne(), 0)) {
            settle(k);
            in.outOfBudget();
        }
        if (fresh && updatable(r, p = updated<target>(r, body))) {
            x = Carried::of(*p);
            fresh = false;
        }
        Carried b, n;
        if (!fresh && operand(k, b) && Operators::fast(op, x, b, n)) [[likely]] {
            x = n;
            held = true;
            continue;
        }
        settle(k);
        fresh = true;
        if (Status st; !fullPass(r, pass, st)) return st;
    }
    if (held) settle(to - 1);
    return Status::Ok;
}

// The end of a pass worked out in place, as the body's last node leaves it.
[[gnu::always_inline]] inline void Resolved::fitted(Interp& in, const Expr* last) {
    in.curExpr_ = last;
    in.resetMarkers();
}

// A pass of such a loop that does not fit, its budget spent: the body runs as usual.
[[gnu::always_inline]] inline bool Resolved::fullPass(CodeRun& r, const Code& pass, Status& st) {
    return r.in.passSpent(
        [&r, &pass ](Value & w) __attribute__((always_inline)) { return runPass(r, pass, w); }, st);
}

// The passes of such a loop of body pass: update tells whether it worked out a pass.
template <class Bind, class Update>
[[gnu::always_inline]] inline Status
Resolved::updatePasses(CodeRun& r, int32_t from, int32_t to, const Bind& bind, const Code& pass,
                       const Code& body, const Update& update) {
    Interp& in = r.in;
    const Expr* last = body.b->last;
    for (int32_t k = from; k < to; ++k) {
        bind(k);
        in.spend();
        if (update()) [[likely]] {
            fitted(in, last);
            continue;
        }
        if (Status st; !fullPass(r, pass, st)) return st;
    }
    return Status::Ok;
}

Status Resolved::runFor(CodeRun& r, const Code& c, Value& out) {
    out = Value();
    // Neither the slots nor the cells move while the body runs.
    Ref<Cell>* cell = c.boxed ? &r.cells->boxes[c.slot] : nullptr;
    Value* slot = &r.slots[c.slot];
    return loopOver<Code::Leaf::Local>(
        r, *c.a, [ cell, slot ](auto x) __attribute__((always_inline)) {
            // A closure made in the body keeps this pass's variable: a cell per pass.
            if (!cell)
                *slot = std::move(x);
            else if (!renew(*cell, 1, x))
                *cell = Cell::make(std::move(x));
        },
        *c.b, c.slot);
}

// A loop variable's next pass: a cell that nobody but its usual holders keeps is taken
// again, which nothing can tell from a new one. False when it is kept elsewhere.
template <class X>
[[gnu::always_inline]] inline bool Resolved::renew(const Ref<Cell>& cell, int holders, X& x) {
    if (!cell || cell->holders() != holders) return false;
    cell->r = std::move(x);
    return true;
}

Status Resolved::runBreak(CodeRun&, const Code&, Value&) { return Status::Break; }

Status Resolved::runContinue(CodeRun&, const Code&, Value&) { return Status::Continue; }

// The value goes straight to the caller's place: nothing else writes it before the
// return is done.
Status Resolved::runReturn(CodeRun& r, const Code& c, Value&) {
    if (!c.a) {
        *r.result = Value();
        return Status::Return;
    }
    Status st = eval(r, *c.a, *r.result);
    return st != Status::Ok ? st : Status::Return;
}

// A return of a plain local, read as eval reads it.
Status Resolved::runReturnLocal(CodeRun& r, const Code& c, Value&) {
    r.in.curExpr_ = c.a->e;
    *r.result = r.slots[c.a->slot];
    return Status::Return;
}

bool Resolved::returns(const Code& c) { return c.run == runReturn || c.run == runReturnLocal; }

Status Resolved::runIndex(CodeRun& r, const Code& c, Value& out) {
    // Two leaves are read where they stand: nothing runs between the reads.
    if (c.b->isLeaf())
        if (const Value* x = peek(r, *c.a))
            if (const Value* i = peek(r, *c.b)) {
                Rules::readIndex(*x, *i, out);
                return Status::Ok;
            }
    Value x, i;
    Status st = eval(r, *c.a, x);
    if (st == Status::Ok) st = eval(r, *c.b, i);
    if (st != Status::Ok) return st;
    Rules::readIndex(x, i, out);
    return Status::Ok;
}

Status Resolved::runArrayDecl(CodeRun& r, const Code& c, Value& out) {
    auto arr = std::make_shared<dyn::Array>();
    arr->reserve(c.list.size());
    for (const Code* x : c.list) {
        Value v;
        Status st = eval(r, *x, v);
        if (st != Status::Ok) return st;
        arr->push_back(std::move(v));
    }
    out = Value::array(std::move(arr));
    return Status::Ok;
}

// A function made inside captures what the running one captured and the boxed locals in
// scope, as the walk's copy of its locals would hold them; a named one is a local too.
Status Resolved::runFunction(CodeRun& r, const Code& c, Value& out) {
    Ref<Locals> captured = r.cells->captured ? r.cells->captured->duplicate() : Locals::make();
    for (auto& [sym, slot] : c.captures) captured->set(sym, r.cells->boxes[slot]);
    out = r.in.functiondecl(c.e, captured);
    if (c.slot < 0) return Status::Ok;
    Ref<Cell> cell = Cell::make(out);
    if (c.boxed)
        r.cells->boxes[c.slot] = cell;
    else
        r.slots[c.slot] = out;
    captured->set(c.e->sym, std::move(cell));
    return Status::Ok;
}

// A program's blocks, declarations and loops make root locals exactly as the walk does,
// and remember the cells they made.
Status Resolved::runRootBlock(CodeRun& r, const Code& c, Value& out) {
    size_t mark = r.in.declared_.size();
    Status st = runBlock(r, c, out);
    r.in.restore(mark);
    return st;
}

Status Resolved::runRootVar(CodeRun& r, const Code& c, Value& out) {
    Value v;
    if (c.a) {
        Status st = eval(r, *c.a, v);
        if (st != Status::Ok) return st;
    }
    r.in.declare(c.e->sym, std::move(v));
    r.cells->boxes[c.slot] = r.in.locals_->get(c.e->sym);
    out = Value();
    return Status::Ok;
}

Status Resolved::runRootFor(CodeRun& r, const Code& c, Value& out) {
    Interp& in = r.in;
    out = Value();
    size_t mark = in.declared_.size();
    int sym = c.e->sym;
    in.declared_.push_back({sym, in.locals_->get(sym)});
    Ref<Cell>& cell = r.cells->boxes[c.slot];
    Status st = loopOver<Code::Leaf::Root>(
        r, *c.a,
        [&](auto x) __attribute__((always_inline)) {
            // A remembered cell is the one the locals map holds.
            if (renew(cell, 2, x)) return;
            cell = Cell::make(std::move(x));
            in.locals_->set(sym, cell);
        },
        *c.b, c.slot);
    in.restore(mark);
    return st;
}

Status Resolved::runRootFunction(CodeRun& r, const Code& c, Value& out) {
    out = r.in.functiondecl(c.e, nullptr);
    if (c.e->hasName) r.in.setVar(c.e->name, out);
    return Status::Ok;
}

Status Resolved::runObject(CodeRun& r, const Code& c, Value& out) {
    return Rules::object(
        r.in, c.e, [&](size_t i, Value& v) { return eval(r, *c.list[i], v); }, out);
}

Status Resolved::runSwitch(CodeRun& r, const Code& c, Value& out) {
    return Rules::select(
        c.e, [&](Value& v) { return eval(r, *c.a, v); },
        [&](size_t i, size_t j, Value& v) {
            const Code& x = *c.list[i]->list[j];
            if (x.leaf != Code::Leaf::Const) return eval(r, x, v);
            r.in.curExpr_ = x.e;
            v = x.e->value;
            return Status::Ok;
        },
        [&](size_t i, Value& v) { return eval(r, *c.list[i]->a, v); },
        [&](Value& v) { return eval(r, *c.c, v); }, out);
}

Status Resolved::runTrySteps(CodeRun& r, const Code& c, Value& out) {
    return Rules::trySteps(
        r.in, [&](Value& v) { return eval(r, *c.a, v); }, out);
}

Status Resolved::runTernary(CodeRun& r, const Code& c, Value& out) {
    bool yes;
    Status st = truth(r, *c.a, yes);
    if (st != Status::Ok) return st;
    return eval(r, yes ? *c.b : *c.c, out);
}

} // namespace rmscript
