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

namespace {

// The runners of x = x op y also run x op= y: fixed is then the compound operator, or
// Assign for one the node names. Such an update is its own value node.
constexpr bool compound(BinOp fixed) { return fixed == BinOp::Assign || fixed >= BinOp::AddAssign; }

template <BinOp fixed>
[[gnu::always_inline]] inline const Code& valueOf(const Code& c) {
    if constexpr (compound(fixed)) return c;
    return *c.b;
}

// The plain operator an update works out.
template <BinOp fixed>
[[gnu::always_inline]] inline BinOp operatorOf(const Code& v) {
    if constexpr (fixed == BinOp::None) return static_cast<BinOp>(v.e->op);
    if constexpr (fixed == BinOp::Assign) return compoundBase(static_cast<BinOp>(v.e->op));
    if constexpr (fixed == BinOp::AddAssign) return BinOp::Add;
    if constexpr (fixed == BinOp::SubAssign) return BinOp::Sub;
    return fixed;
}

// The update's arithmetic on two numbers as Operators::fast answers it; op= works in
// doubles, so its Int differences and products do not wrap.
template <BinOp fixed, class A, class B, class Out>
[[gnu::always_inline]] inline bool updateFast(BinOp op, const A& a, const B& b, Out& out) {
    if constexpr (compound(fixed) && fixed != BinOp::AddAssign)
        if ((op == BinOp::Sub || op == BinOp::Mul) && a.isInt() && b.isInt()) {
            int64_t x = a.asInt(), y = b.asInt();
            out = Operators::intResult<Out>(op == BinOp::Sub ? x - y : x * y);
            return true;
        }
    return Operators::fast(op, a, b, out);
}

} // namespace

// x = x op y on numbers worked out where x stands, at that nesting (its own level counted),
// its value in out too unless that is null; null when it takes the general order (as it
// does when out holds a shared value), nothing having run.
template <Code::Leaf target, BinOp fixed, Code::Leaf operand>
[[gnu::always_inline]] inline Value* Resolved::updateInPlace(CodeRun& r, const Code& c, int nesting,
                                                             Value* out) {
    const Code& v = valueOf<fixed>(c);
    Value* p = updated<target>(r, c);
    Scalar b;
    // op= a leaf has no level of its own to reach the limit with.
    constexpr bool levels = !compound(fixed) || operand == Code::Leaf::Node;
    if (!p || !p->isNumber() || (out && out->kind() > dyn::Kind::Float) || !r.in.binops_.isNull() ||
        (levels && nesting >= v.nestingFrom) || !updateOperand<operand>(r, *c.c, b)) [[unlikely]]
        return nullptr;
    if (!updateNumber<fixed>(v, *p, b, out)) [[unlikely]]
        return nullptr;
    return p;
}

// y's number as the update reads it, by the kind the resolver found: a local in its slot,
// a program's name in its remembered cell (false when it is forgotten), a number constant
// as it stands, anything else as flatNumber finds it.
template <Code::Leaf operand>
[[gnu::always_inline]] inline bool Resolved::updateOperand(CodeRun& r, const Code& y, Scalar& out) {
    using L = Code::Leaf;
    if constexpr (operand == L::Const) {
        out.setNumber(y.e->value);
        return true;
    }
    if constexpr (operand == L::Local) return out.takeNumber(r.slots[y.slot]);
    if constexpr (operand == L::Root) {
        const Cell* cell = r.cells->boxes[y.slot].get();
        return cell && out.takeNumber(cell->r);
    }
    return flatNumber(r, y, out);
}

namespace {

// The kind of name an update reads by slot beside a target of that kind: a program's own
// names beside a program's, plain locals beside a function's.
constexpr Code::Leaf slotted(Code::Leaf target) {
    return target == Code::Leaf::Root ? Code::Leaf::Root : Code::Leaf::Local;
}

// Only the names of a function's or a program's own slots take runners by their operand:
// the rest are rarer than the code that would take.
constexpr bool byOperand(Code::Leaf target) {
    return target == Code::Leaf::Local || target == Code::Leaf::Root;
}

} // namespace

// x op b written to x, a number, by the operator v fixes or names, and to out unless it is
// null (it holds no shared value then); false when the operator takes the general order,
// nothing written.
template <BinOp fixed>
[[gnu::always_inline]] inline bool Resolved::updateNumber(const Code& v, Value& x, const Scalar& b,
                                                          Value* out) {
    Scalar a;
    a.setNumber(x);
    if (!updateFast<fixed>(operatorOf<fixed>(v), a, b, a)) [[unlikely]]
        return false;
    // out first: what it held is known then, so it takes the number without a check.
    if (out) a.store(*out);
    a.store(x);
    return true;
}

// x = x op y on numbers: x is read and written where it stands, since y runs nothing
// that could move it; anything else takes the general order, on which nothing has run.
// The kind of x and the operator, when fixed, spare their dispatch; an operand deeper
// than a pair, an operator beyond the common ones or a shared value in out are left to
// updateFully, which keeps this path free of calls.
template <Code::Leaf target, BinOp fixed, Code::Leaf operand>
Status Resolved::runUpdate(CodeRun& r, const Code& c, Value& out) {
    if (!updateInPlace<target, fixed, operand>(r, c, r.in.nesting_, &out)) [[unlikely]]
        return updateFully<fixed>(r, c, out);
    r.in.curExpr_ = valueOf<fixed>(c).last;
    return Status::Ok;
}

template <BinOp fixed>
Status Resolved::updateFully(CodeRun& r, const Code& c, Value& out) {
    const Code& v = valueOf<fixed>(c);
    Value* p = c.slot >= 0 ? &r.slots[c.slot] : place(r, *c.a);
    Scalar a, b;
    // An operand that compares answers a truth value: the general order adds it as one.
    if (!p || !p->isNumber() || !r.in.binops_.isNull() || r.in.nesting_ >= v.nestingFrom ||
        !c.c->asOperand(r, *c.c, b) || !b.isNumber())
        return updateApart<fixed>(r, c, out);
    a.setNumber(*p);
    if constexpr (compound(fixed)) {
        if (!Operators::compoundNumber(static_cast<BinOp>(c.e->op), a.asNumber(), b.asNumber(), a))
            return updateApart<fixed>(r, c, out);
    } else {
        Operators::combine(static_cast<BinOp>(v.e->op), a, b, a);
    }
    *p = a.value();
    out = *p;
    r.in.curExpr_ = v.last;
    return Status::Ok;
}

// The general order of the update, nothing having run.
template <BinOp fixed>
Status Resolved::updateApart(CodeRun& r, const Code& c, Value& out) {
    if constexpr (!compound(fixed)) return runAssignName(r, c, out);
    if (c.slot >= 0) return runCompoundLocalAny(r, c, out);
    return runCompoundGlobalAny(r, c, out);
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

CodeFn Resolved::updater(Code::Leaf target, BinOp op, const Code& y) {
    using L = Code::Leaf;
    // Implicit captures: where an instantiation reads no operand, clang would call an explicit
    // capture of y unused.
    auto with = [&]<L kind>() -> CodeFn {
        auto by = [&]<BinOp fixed>() -> CodeFn {
            if constexpr (byOperand(kind)) {
                if (y.leaf == slotted(kind)) return runUpdate<kind, fixed, slotted(kind)>;
                if (y.leaf == L::Const && y.e->value.isNumber())
                    return runUpdate<kind, fixed, L::Const>;
            }
            return runUpdate<kind, fixed, L::Node>;
        };
        if (op == BinOp::Add) return by.template operator()<BinOp::Add>();
        if (op == BinOp::Sub) return by.template operator()<BinOp::Sub>();
        if (op == BinOp::AddAssign) return by.template operator()<BinOp::AddAssign>();
        if (op == BinOp::SubAssign) return by.template operator()<BinOp::SubAssign>();
        if (op >= BinOp::AddAssign) return by.template operator()<BinOp::Assign>();
        return by.template operator()<BinOp::None>();
    };
    if (target == L::Local) return with.operator()<L::Local>();
    if (target == L::Root) return with.operator()<L::Root>();
    if (target == L::Free) return with.operator()<L::Free>();
    return with.operator()<L::Node>();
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

// The same as a statement: nothing has run when the general order takes over.
template <BinOp fixed>
Status Resolved::runUpdateField(CodeRun& r, const Code& c, Value& out) {
    if (!updateField<fixed>(r, c, r.in.nesting_, out)) return runAssignField(r, c, out);
    return Status::Ok;
}

CodeFn Resolved::fieldUpdater(BinOp op) {
    if (op == BinOp::Add) return runUpdateField<BinOp::Add>;
    if (op == BinOp::Sub) return runUpdateField<BinOp::Sub>;
    return runUpdateField<BinOp::None>;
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

// A body that is a block runs its statements straight from the loop: its level is the
// same on every pass and within the limit when the loop's is below it. A program's block
// takes back its declarations after each pass, as its own run would.
Status Resolved::runWhile(CodeRun& r, const Code& c, Value& out) {
    out = Value();
    const Code& body = *c.b;
    bool block = body.run == runBlock || body.run == runRootBlock;
    if (!block || body.list.empty() || r.in.nesting_ >= Interp::kMaxNesting)
        return r.in.repeat([&](bool& yes) { return truth(r, *c.a, yes); },
                           [&](Value& v) { return eval(r, body, v); });
    if (body.run == runRootBlock) return blockWhile<true>(r, c);
    return blockWhile<false>(r, c);
}

template <bool root>
Status Resolved::blockWhile(CodeRun& r, const Code& c) {
    const Code& body = *c.b;
    const Code* const* first = body.list.data();
    const Code* const* end = first + body.list.size();
    const Code& cond = *c.a;
    const Code* pair = parenthesizedPair(cond);
    return r.in.repeat(
        [&](bool& yes) __attribute__((always_inline)) {
            if (pair && pairWithin(r, *pair, yes)) [[likely]]
                return Status::Ok;
            return truth(r, cond, yes);
        },
        [&r, &body, first, end ](Value & v) __attribute__((always_inline)) {
            r.in.curExpr_ = body.e;
            Interp::Nesting level(r.in);
            size_t mark = root ? r.in.declared_.size() : 0;
            Status st = Status::Ok;
            if (r.in.nesting_ < Interp::kMaxNesting) [[likely]] {
                Interp::Nesting statements(r.in);
                st = countedStatements(r, body, v);
            } else {
                for (const Code* const* s = first; s != end; ++s)
                    if ((st = statement(r, **s, v)) != Status::Ok) break;
            }
            if constexpr (root) r.in.restore(mark);
            return st;
        });
}

// The statements of a loop's block body, their level counted already where it could not
// reach the limit: each runs as statement() runs it, one that counts no level of its own
// (a leaf, a pair) at the level it would see then.
[[gnu::always_inline]] inline Status Resolved::countedStatements(CodeRun& r, const Code& block,
                                                                 Value& v) {
    for (const Code* s : block.list) {
        Status st;
        if (s->leaf == Code::Leaf::Node) [[likely]] {
            r.in.curExpr_ = s->e;
            st = s->run(r, *s, v);
        } else {
            st = uncounted(r, *s, v);
        }
        if (st != Status::Ok) return st;
    }
    return Status::Ok;
}

[[gnu::noinline]] Status Resolved::uncounted(CodeRun& r, const Code& s, Value& v) {
    struct Outside {
        Interp& in;
        explicit Outside(Interp& i) : in(i) { --in.nesting_; }
        ~Outside() { ++in.nesting_; }
    } outside(r.in);
    return eval(r, s, v);
}

// A condition of a comparison of constants or locals in parentheses (a while's): that
// comparison, tested in place as the condition's test would; null for any other.
const Code* Resolved::parenthesizedPair(const Code& cond) {
    if (cond.e->kind != ExprKind::EParent || !cond.a || cond.test != testPair) return nullptr;
    return cond.a->leaf == Code::Leaf::Pair || cond.a->leaf == Code::Leaf::RootPair ? cond.a
                                                                                    : nullptr;
}

// Such a pair's truth a level below the parentheses; false when the test must run.
[[gnu::always_inline]] inline bool Resolved::pairWithin(CodeRun& r, const Code& t, bool& out) {
    if (!(t.leaf == Code::Leaf::Pair ? pairTruth<false>(r, t, out, 1)
                                     : pairTruth<true>(r, t, out, 1)))
        return false;
    r.in.curExpr_ = t.last;
    return true;
}

// The loops over an iterable: a range written in the loop itself (a...b) is counted
// in place, since nothing else can reach its iterator. names: the kind of the loop's own
// names (Local in functions, Root in programs).
template <Code::Leaf names, class Bind>
Status Resolved::loopOver(CodeRun& r, const Code& src, const Bind& bind, const Code& body) {
    Interp& in = r.in;
    auto each = [&r, &body ](Value & v) __attribute__((always_inline)) { return eval(r, body, v); };
    if (src.e->kind != ExprKind::EBinop || static_cast<BinOp>(src.e->op) != BinOp::Range ||
        !in.binops_.isNull())
        return iterateOver(r, src, bind, body);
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
    // A program's blocks keep their own order: they declare its names. A function's run
    // their statements straight from the loop, at a level the same on every pass.
    if constexpr (names == Code::Leaf::Local)
        if (body.run == runBlock && in.nesting_ < Interp::kMaxNesting) {
            Interp::Nesting statements(in);
            return count(
                in, from, to, bind, [&r, &body ](Value & v) __attribute__((always_inline)) {
                    r.in.curExpr_ = body.e;
                    return countedStatements(r, body, v);
                });
        }
    return count(
        in, from, to, bind,
        [&r, &body ](Value & v) __attribute__((always_inline)) { return runPass(r, body, v); });
}

// Any other iterable, out of line: the counted passes inline better without it.
template <class Bind>
[[gnu::noinline]] Status Resolved::iterateOver(CodeRun& r, const Code& src, const Bind& bind,
                                               const Code& body) {
    Value iterable;
    Status st = eval(r, src, iterable);
    if (st != Status::Ok) return st;
    return r.in.iterate(
        iterable, bind,
        [&r, &body ](Value & v) __attribute__((always_inline)) { return eval(r, body, v); });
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
        *c.b);
}

Status Resolved::runRootFor(CodeRun& r, const Code& c, Value& out) {
    Interp& in = r.in;
    out = Value();
    size_t mark = in.declared_.size();
    int sym = c.e->sym;
    in.declared_.push_back({sym, in.locals_->get(sym)});
    Ref<Cell>& cell = r.cells->boxes[c.slot];
    Status st = loopOver<Code::Leaf::Root>(
        r, *c.a, [&](auto x) __attribute__((always_inline)) { bindRoot(in, cell, sym, x); }, *c.b);
    in.restore(mark);
    return st;
}

} // namespace rmscript
