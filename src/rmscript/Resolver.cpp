#include "rmscript/Resolver.h"

#include <algorithm>

#include "rmscript/Interp.h"
#include "rmscript/Operators.h"
#include "rmscript/Ops.h"

namespace rmscript {

bool Resolver::function(const Expr* fn) {
    // A function made inside captures every local in scope, as the walk's copy of the
    // locals does, so those live in cells; a local in whose scope no function is made
    // needs none.
    boxAll_ = makesFunctions(fn->a.get());
    for (auto& a : fn->args) {
        int slot = declare(a.sym, boxAll_);
        if (scope_.back().boxed) out_.boxedParams_.push_back(slot);
    }
    params_ = static_cast<int>(fn->args.size());
    out_.body_ = body(fn->a.get());
    out_.cells_ = out_.cells_ || boxAll_ || !out_.free_.empty();
    return finish();
}

bool Resolver::program(const Expr* root) {
    out_.body_ = node(root);
    return finish();
}

// Every node's runner is final now: its truth test follows from it.
bool Resolver::finish() {
    if (!ok_ || !out_.body_) return false;
    for (Code& c : out_.nodes_) {
        c.test = Resolved::testOf(c);
        Resolved::numbersOf(c);
    }
    return true;
}

// A function's own block dispatches its statements directly; one that ends in a return
// of a value runs that return in place.
const Code* Resolver::body(const Expr* e) {
    const Code* c = node(e);
    if (!c || c->run != Resolved::runBlock || c->list.empty()) return c;
    const Code* end = c->list.back();
    if (!end) return c;
    // Made here: not const.
    Code& b = const_cast<Code&>(*c);
    b.run = Resolved::bodyRunner(*end);
    return c;
}

// Whether a function is made anywhere in e's subtree.
bool Resolver::makesFunctions(const Expr* e) {
    if (!e) return false;
    if (e->kind == ExprKind::EFunction) return true;
    if (makesFunctions(e->a.get()) || makesFunctions(e->b.get()) || makesFunctions(e->c3.get()))
        return true;
    for (auto& x : e->list)
        if (makesFunctions(x.get())) return true;
    for (auto& f : e->fields)
        if (makesFunctions(f.e.get())) return true;
    for (auto& c : e->cases) {
        for (auto& v : c.values)
            if (makesFunctions(v.get())) return true;
        if (makesFunctions(c.expr.get())) return true;
    }
    return false;
}

// Whether running c may write the local in the slot: every node that writes a local
// names its slot (leaves only read theirs).
bool Resolver::writes(const Code* c, int slot) {
    if (!c || c->isLeaf()) return false;
    if (c->slot == slot || writes(c->a, slot) || writes(c->b, slot) || writes(c->c, slot))
        return true;
    return std::any_of(c->list.begin(), c->list.end(),
                       [slot](const Code* x) { return writes(x, slot); });
}

Code& Resolver::make(const Expr* e, Fn run) {
    Code& c = out_.nodes_.emplace_back();
    c.e = e;
    c.run = run;
    return c;
}

const Resolver::Local* Resolver::find(int sym) const {
    for (size_t i = scope_.size(); i-- > 0;)
        if (scope_[i].sym == sym) return &scope_[i];
    return nullptr;
}

// Slots are reused once a scope ends: nothing but a cell can hold on to a local.
int Resolver::declare(int sym, bool boxed) {
    int slot = static_cast<int>(scope_.size());
    scope_.push_back({sym, slot, boxed});
    out_.slots_ = std::max(out_.slots_, slot + 1);
    out_.boxedLocals_ = out_.boxedLocals_ || boxed;
    out_.cells_ = out_.cells_ || boxed;
    return slot;
}

// A function's declarations as host code sees them by name; a program's are root locals
// the walk's map holds anyway.
void Resolver::shown(const Code& declaration, const Expr* after, const Expr* within) {
    if (mode_ == Mode::Program) return;
    out_.shown_.push_back({declaration.e->sym, declaration.slot, declaration.boxed, after, within});
}

int Resolver::freeIndex(int sym) {
    auto& list = out_.free_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == sym) return static_cast<int>(i);
    list.push_back(sym);
    return static_cast<int>(list.size()) - 1;
}

const Code* Resolver::name(const Expr* ident) {
    Code& c = make(ident, nullptr);
    const Local* l = find(ident->sym);
    if (mode_ == Mode::Program) {
        c.slot = l ? l->slot : -1;
        c.leaf = l ? Code::Leaf::Root : Code::Leaf::Dynamic;
    } else if (l) {
        c.slot = l->slot;
        c.leaf = l->boxed ? Code::Leaf::Boxed : Code::Leaf::Local;
    } else if (mode_ == Mode::Closure) {
        c.slot = freeIndex(ident->sym);
        c.leaf = Code::Leaf::Free;
    } else {
        c.leaf = Code::Leaf::Global;
    }
    return &c;
}

// A function made here captures the boxed locals in scope; a named one in a block's
// statement list declares its name as a local from the next statement on. That local is
// made in its own function's scope: the function captures it, so it lives in the cell both
// share, and an assignment on either side is seen by the other.
const Code* Resolver::function(const Expr* e, bool declares) {
    // A program's functions capture nothing; a named one becomes a global.
    if (mode_ == Mode::Program) return &make(e, Resolved::runRootFunction);
    if (e->hasName && !declares) return refuse();
    Code& c = make(e, Resolved::runFunction);
    for (auto& l : scope_)
        if (l.boxed) c.captures.emplace_back(l.sym, l.slot);
    if (e->hasName) {
        c.slot = declare(e->sym, true);
        c.boxed = scope_.back().boxed;
    }
    return &c;
}

const Code* Resolver::node(const Expr* e) {
    if (!e || !ok_) return nullptr;
    using R = Resolved;
    auto with = [&](Fn run, const Expr* a, const Expr* b = nullptr, const Expr* c = nullptr) {
        Code& x = make(e, run);
        x.a = node(a);
        x.b = node(b);
        x.c = node(c);
        return &x;
    };
    switch (e->kind) {
    case ExprKind::EConst: {
        Code& c = make(e, nullptr);
        c.leaf = Code::Leaf::Const;
        return &c;
    }
    case ExprKind::EIdent: return name(e);
    case ExprKind::EParent: {
        Code* c = with(R::runParent, e->a.get());
        if (c->a) arith(*c);
        return c;
    }
    case ExprKind::EBlock: return block(e);
    case ExprKind::EField: {
        Code* c = field(with(R::runField, e->a.get()));
        c->length = e->name == "length";
        return c;
    }
    case ExprKind::EBinop: return binop(e);
    case ExprKind::EUnop: return unop(e);
    case ExprKind::ECall: return call(e);
    case ExprKind::EIf: return with(R::runIf, e->a.get(), e->b.get(), e->c3.get());
    case ExprKind::EWhile: return with(R::runWhile, e->a.get(), e->b.get());
    case ExprKind::EFor: return loop(e);
    case ExprKind::EBreak: return with(R::runBreak, nullptr);
    case ExprKind::EContinue: return with(R::runContinue, nullptr);
    case ExprKind::EReturn: {
        Code* c = with(R::runReturn, e->a.get());
        if (c->a && c->a->leaf == Code::Leaf::Local) c->run = R::runReturnLocal;
        return c;
    }
    case ExprKind::EArray: return element(with(R::runIndex, e->a.get(), e->b.get()));
    case ExprKind::ETernary: return with(R::runTernary, e->a.get(), e->b.get(), e->c3.get());
    case ExprKind::EArrayDecl: {
        Code& c = make(e, R::runArrayDecl);
        for (auto& x : e->list) c.list.push_back(node(x.get()));
        return &c;
    }
    case ExprKind::EFunction: return function(e, false);
    case ExprKind::ESwitch: return select(e);
    case ExprKind::ETrySteps: return e->a ? with(R::runTrySteps, e->a.get()) : refuse();
    case ExprKind::EObject: {
        Code& c = make(e, R::runObject);
        c.distinct = true;
        for (size_t i = 0; i < e->fields.size(); ++i) {
            c.list.push_back(node(e->fields[i].e.get()));
            for (size_t j = 0; j < i; ++j) c.distinct &= e->fields[j].name != e->fields[i].name;
        }
        return &c;
    }
    default: return refuse();
    }
}

// c.a is the subject, c.c the default; each case is a node of its values (list) and its
// expression (a).
const Code* Resolver::select(const Expr* e) {
    if (!e->a) return refuse();
    for (auto& k : e->cases)
        if (!k.expr) return refuse();
    Code& c = make(e, Resolved::runSwitch);
    c.a = node(e->a.get());
    subjectOf(c);
    for (auto& k : e->cases) {
        Code& x = make(e, nullptr);
        for (auto& v : k.values) x.list.push_back(node(v.get()));
        x.a = node(k.expr.get());
        c.list.push_back(&x);
    }
    c.c = node(e->c3.get());
    auto constant = [](const Code* x) { return x && x->leaf == Code::Leaf::Const; };
    if (std::all_of(c.list.begin(), c.list.end(), [&](const Code* k) {
            return std::all_of(k->list.begin(), k->list.end(), constant);
        })) {
        c.run = Resolved::runConstantSwitch;
        jumpsOf(c);
        if (!c.jumps.empty()) c.run = Resolved::runJumpSwitch;
        if (!c.na || !(c.na->isLeaf() || c.na->run == Resolved::runField))
            c.run = Resolved::evaluatedSwitch;
    }
    return &c;
}

// The subject as read where it stands: through its parentheses, each a level.
void Resolver::subjectOf(Code& c) {
    const Code* x = c.a;
    int levels = 0;
    for (; x && x->e->kind == ExprKind::EParent && x->a; x = x->a) ++levels;
    if (!x) return;
    c.na = x;
    c.depth = levels + (x->run == Resolved::runField ? std::max(1, x->depth) : 0);
    c.nestingFrom = Interp::kMaxNesting - c.depth + 1;
}

// Int case values close together, or within a small span, make a table by value; a
// value's first case is the one the cases' order finds.
void Resolver::jumpsOf(Code& c) {
    int64_t lo = INT32_MAX, hi = INT32_MIN, count = 0;
    for (const Code* k : c.list)
        for (const Code* x : k->list) {
            if (!x->e->value.isInt()) return;
            lo = std::min<int64_t>(lo, x->e->value.asInt());
            hi = std::max<int64_t>(hi, x->e->value.asInt());
            c.last = x->e;
            ++count;
        }
    if (count == 0 || hi - lo >= std::max<int64_t>(4 * count + 16, 256)) return;
    c.jumpFrom = static_cast<int32_t>(lo);
    c.jumps.resize(static_cast<size_t>(hi - lo + 1));
    for (size_t i = c.list.size(); i-- > 0;)
        for (size_t j = c.list[i]->list.size(); j-- > 0;) {
            const Expr* x = c.list[i]->list[j]->e;
            c.jumps[static_cast<size_t>(x->value.asInt() - lo)] = {c.list[i]->a, x};
        }
}

// A declaration is a local from the next statement of its block to the block's end;
// anywhere else it would be declared or not by how the run goes.
const Code* Resolver::block(const Expr* e) {
    bool root = mode_ == Mode::Program;
    Code& c = make(e, root ? Resolved::runRootBlock : Resolved::runBlock);
    size_t mark = scope_.size();
    // Whether a function is made after each statement: there its declaration is captured.
    std::vector<bool> madeAfter(e->list.size(), false);
    for (size_t i = e->list.size(); boxAll_ && i-- > 1;)
        madeAfter[i - 1] = madeAfter[i] || makesFunctions(e->list[i].get());
    for (size_t i = 0; i < e->list.size(); ++i) {
        const ExprPtr& s = e->list[i];
        if (s->kind == ExprKind::EFunction) {
            const Code* f = function(s.get(), true);
            c.list.push_back(f);
            if (f && s->hasName) shown(*f, s.get(), e);
            continue;
        }
        if (s->kind != ExprKind::EVar) {
            c.list.push_back(node(s.get()));
            continue;
        }
        Code& v = make(s.get(), root ? Resolved::runRootVar : Resolved::runVar);
        v.a = node(s->a.get());
        v.slot = declare(s->sym, madeAfter[i]);
        v.boxed = scope_.back().boxed;
        shown(v, s.get(), e);
        c.list.push_back(&v);
    }
    scope_.resize(mark);
    return &c;
}

// The iterable is read before the loop variable exists.
const Code* Resolver::loop(const Expr* e) {
    Code& c = make(e, mode_ == Mode::Program ? Resolved::runRootFor : Resolved::runFor);
    c.a = node(e->a.get());
    size_t mark = scope_.size();
    c.slot = declare(e->sym, boxAll_ && makesFunctions(e->b.get()));
    c.boxed = scope_.back().boxed;
    if (e->b) shown(c, nullptr, e->b.get());
    c.b = node(e->b.get());
    scope_.resize(mark);
    return &c;
}

namespace {

// A field's object read where it stands: a leaf the walk does not look up by name, or a
// field or an element read so itself.
bool objectInPlace(const Code* o) {
    using L = Code::Leaf;
    return o && (o->isLeaf() || o->leaf == L::Field || o->leaf == L::Element) &&
           o->leaf != L::Dynamic;
}

} // namespace

// A field named by a leaf, or a field of such a field or of an element read in place,
// reads nothing but the records: a level of an operator on numbers each, the leaf named
// current last. A program's names found by the walk are looked up each time: not worth
// trying in place.
Code* Resolver::field(Code* c) {
    const Code* o = c->a;
    if (!objectInPlace(o)) return c;
    bool nested = !o->isLeaf();
    c->leaf = Code::Leaf::Field;
    c->depth = 1 + (nested ? o->depth : 0);
    c->last = nested ? o->last : o->e;
    c->e->key(); // read by number in place
    return c;
}

// An element of an array named by a leaf or such an element, by an index that a leaf or an
// operator on numbers gives: one level of such an operator above its operands'.
Code* Resolver::element(Code* c) {
    const Code* a = c->a;
    const Code* k = c->b;
    if (!a || !(a->isLeaf() || a->leaf == Code::Leaf::Element) || !k ||
        !(k->isLeaf() || k->leaf >= Code::Leaf::Arith))
        return c;
    c->leaf = Code::Leaf::Element;
    c->depth = 1 + std::max(a->depth, k->depth);
    c->nestingFrom = Interp::kMaxNesting - c->depth + 1;
    c->last = k->isLeaf() ? k->e : k->last;
    return c;
}

// Whether such an operator reads a field of a script object on some level.
bool Resolver::readsFields(const Code* c) {
    if (!c || c->leaf < Code::Leaf::Arith) return false;
    if (c->leaf >= Code::Leaf::Field) return true;
    return readsFields(c->a) || readsFields(c->b);
}

// Whether two operands are fields of one name: nothing runs between their reads.
bool Resolver::sameObject(const Code& a, const Code& b) {
    if (a.leaf != Code::Leaf::Field || b.leaf != Code::Leaf::Field) return false;
    const Code& x = *a.a;
    const Code& y = *b.a;
    return x.isLeaf() && x.leaf == y.leaf && x.leaf != Code::Leaf::Const && x.slot == y.slot &&
           x.e->sym == y.e->sym;
}

// An operator (or parentheses) that only reads numbers where they stand, through every
// level: what it answers for numbers runs nothing and raises nothing.
void Resolver::arith(Code& c) {
    auto numeric = [](const Code* x) {
        if (!x) return false;
        if (x->leaf == Code::Leaf::Const) return x->e->value.isNumber();
        return x->isLeaf() || x->leaf >= Code::Leaf::Arith;
    };
    bool parent = c.e->kind == ExprKind::EParent;
    BinOp op = static_cast<BinOp>(c.e->op);
    if (parent ? !numeric(c.a)
               : op < BinOp::Add || op > BinOp::Lt || !numeric(c.a) || !numeric(c.b))
        return;
    auto plain = [&](const Code* x, Code::Leaf named) {
        return !parent && (x->leaf == Code::Leaf::Const || x->leaf == named);
    };
    // Fields read in place find their names by number.
    for (const Code* x : {c.a, c.b})
        if (x && x->leaf == Code::Leaf::Field) x->e->key();
    auto simple = [&](const Code* x) {
        return plain(x, Code::Leaf::Local) || x->leaf == Code::Leaf::Field;
    };
    c.leaf = plain(c.a, Code::Leaf::Local) && plain(c.b, Code::Leaf::Local) ? Code::Leaf::Pair
             : plain(c.a, Code::Leaf::Root) && plain(c.b, Code::Leaf::Root) ? Code::Leaf::RootPair
             : !parent && simple(c.a) && simple(c.b)                        ? Code::Leaf::FieldPair
                                                                            : Code::Leaf::Arith;
    if (c.leaf == Code::Leaf::FieldPair) c.oneObject = sameObject(*c.a, *c.b);
    // Not to a comparing pair: its truth value would pass where the parentheses' number is
    // asked for.
    auto through = [](const Code* x) {
        while (x && x->e->kind == ExprKind::EParent && x->leaf == Code::Leaf::Arith &&
               (x->a->isLeaf() || x->a->leaf == Code::Leaf::Arith ||
                ((x->a->leaf == Code::Leaf::Pair || x->a->leaf == Code::Leaf::RootPair) &&
                 static_cast<BinOp>(x->a->e->op) < BinOp::Eq)))
            x = x->a;
        return x;
    };
    c.na = through(c.a);
    c.nb = through(c.b);
    c.depth = 1 + std::max(c.a->depth, parent ? 0 : c.b->depth);
    c.nestingFrom = Interp::kMaxNesting - c.depth + 1;
    const Code* right = parent ? c.a : c.b;
    c.last = right->isLeaf() ? right->e : right->last;
    // One level reads its operands in place already: the way in place pays from two on.
    if (c.depth < 2) return;
    c.general = c.run;
    c.run = readsFields(&c) ? Resolved::runFieldPair : Resolved::runArith;
}

const Code* Resolver::binop(const Expr* e) {
    using R = Resolved;
    BinOp op = static_cast<BinOp>(e->op);
    if (op == BinOp::None) return refuse();
    if (op == BinOp::Assign) {
        Code* c =
            assignment(e, R::runAssignName, R::runAssignName, R::runAssignField, R::runAssignIndex);
        if (c && c->run == R::runAssignName)
            c->run = nameAssigner(*c);
        else if (c && c->run == R::runAssignField && c->a && (c->a->isLeaf() || fieldInPlace(*c)) &&
                 c->b && (c->b->run == R::runArith || c->b->run == R::runFieldPair)) {
            c->run = updatesField(*c) ? R::fieldUpdater(static_cast<BinOp>(c->b->e->op))
                                      : R::runAssignFieldNumber;
            c->e->a->key(); // written in place by number
        }
        return c;
    }
    if (op >= BinOp::AddAssign) {
        Code* c = assignment(e, R::runCompoundLocalAny, R::runCompoundGlobalAny,
                             R::runCompoundField, R::runCompoundIndex);
        if (c && c->run == R::runCompoundField && c->b &&
            (c->b->isLeaf() || c->b->leaf == Code::Leaf::Field ||
             c->b->leaf == Code::Leaf::Element) &&
            fieldInPlace(*c))
            c->run = R::runCompoundFieldInPlace;
        if (c && c->b && !c->b->isLeaf()) c->numeric = numeric(*c->b);
        if (c && c->b && (c->run == R::runCompoundLocalAny || c->run == R::runCompoundGlobalAny))
            updatesByNumber(*c, op);
        return c;
    }
    Code& c = make(e, R::runCombine);
    c.a = node(e->a.get());
    c.b = node(e->b.get());
    if (op == BinOp::LOr || op == BinOp::LAnd)
        c.run = R::runLogic;
    else if (c.a && c.b && c.a->isLeaf() && c.b->isLeaf())
        c.run = R::runLeaves;
    else if (c.a && c.b && inPlace(c.a) && inPlace(c.b))
        c.run = R::runFields;
    arith(c);
    if (c.run == R::runCombine && c.a && (R::combines(*c.a) || R::chains(*c.a)))
        c.run = R::runChain;
    c.leftInPlace =
        c.a && c.a->leaf == Code::Leaf::Local && c.a->slot >= params_ && !writes(c.b, c.a->slot);
    return &c;
}

// x op= y, op arithmetic, runs as x = x op y does where y only reads numbers where they
// stand, its levels one fewer: the update is its own value node.
void Resolver::updatesByNumber(Code& c, BinOp op) {
    const Code& y = *c.b;
    if (op > BinOp::ModAssign) return;
    bool number = y.leaf == Code::Leaf::Const ? y.e->value.isNumber()
                                              : y.isLeaf() || (y.leaf >= Code::Leaf::Arith &&
                                                               y.leaf <= Code::Leaf::Element);
    if (!number || readsFields(&y)) return;
    c.c = &y;
    c.depth = y.depth;
    c.nestingFrom = Interp::kMaxNesting - y.depth + 1;
    c.last = y.isLeaf() ? y.e : y.last;
    c.run = Resolved::updater(c.a->leaf, op, y);
}

// Whether x is a pair, an operator on numbers or an element read by one or a leaf: what
// may give a number without running anything.
bool Resolver::numeric(const Code& x) {
    using R = Resolved;
    return x.leaf == Code::Leaf::Pair || x.leaf == Code::Leaf::RootPair || x.run == R::runArith ||
           x.run == R::runFieldPair || x.leaf == Code::Leaf::Element ||
           (x.run == R::runIndex && x.a && x.a->isLeaf());
}

// The runner of x = v, x a name: the value's shape may let it be worked out in place.
Resolver::Fn Resolver::nameAssigner(Code& c) {
    using R = Resolved;
    if (!c.b) return R::runAssignName;
    if (updatesName(c)) return R::updater(c.a->leaf, static_cast<BinOp>(c.b->e->op), *c.c);
    if (c.b->run == R::runArith) return R::runAssignNumber;
    if (c.b->run == R::runFieldPair) return R::runAssignNameFields;
    if (R::combines(*c.b)) return R::runAssignCombine;
    if (R::chains(*c.b)) return R::runAssignChain;
    return R::runAssignName;
}

// o.f = o.f op k, k a constant or a local: the value reads the field it writes.
bool Resolver::updatesField(const Code& c) {
    const Code* v = c.b;
    if (v->leaf != Code::Leaf::FieldPair || v->a->leaf != Code::Leaf::Field || !v->b->isLeaf() ||
        !c.a->isLeaf())
        return false;
    const Code* read = v->a;
    return read->e->name == c.e->a->name && read->a->leaf == c.a->leaf &&
           read->a->slot == c.a->slot && read->a->e->sym == c.a->e->sym &&
           c.a->leaf != Code::Leaf::Const;
}

// x = x op y, where the operator and y only read numbers where they stand; also x = y op x
// when op gives the same on numbers both ways round, since reading y runs nothing. The
// update's operand y goes to assign.c.
bool Resolver::updatesName(Code& assign) {
    const Code* v = assign.b;
    if (!v || v->leaf < Code::Leaf::Arith || v->leaf > Code::Leaf::RootPair ||
        v->e->kind != ExprKind::EBinop || readsFields(v))
        return false;
    const Code& x = *assign.a;
    auto isX = [&x](const Code& y) {
        return y.isLeaf() && y.leaf == x.leaf && y.leaf != Code::Leaf::Const && y.slot == x.slot &&
               y.e->sym == x.e->sym;
    };
    auto op = static_cast<BinOp>(v->e->op);
    if (isX(*v->a))
        assign.c = v->b;
    else if ((op == BinOp::Add || op == BinOp::Mul) && isX(*v->b))
        assign.c = v->a;
    return assign.c != nullptr;
}

// A leaf or a field named by one: what may be read where it stands.
bool Resolver::inPlace(const Code* c) {
    return c->isLeaf() || (c->run == Resolved::runField && c->a && c->a->isLeaf());
}

// c.b is the value; c.a the target's name or object, c.c its index.
Code* Resolver::assignment(const Expr* e, Fn local, Fn global, Fn field, Fn index) {
    const Expr* target = e->a.get();
    Code* c;
    switch (target->kind) {
    case ExprKind::EIdent:
        c = &make(e, nullptr);
        c->a = name(target);
        c->run = c->a->leaf == Code::Leaf::Local ? local : global;
        c->slot = c->a->leaf == Code::Leaf::Local ? c->a->slot : -1;
        break;
    case ExprKind::EField:
        c = &make(e, field);
        c->a = node(target->a.get());
        break;
    case ExprKind::EArray:
        c = &make(e, index);
        c->a = node(target->a.get());
        c->c = node(target->b.get());
        break;
    default: refuse(); return nullptr;
    }
    c->b = node(e->b.get());
    return c;
}

// ++ and --: c.a is the target's object or array, c.b its index.
const Code* Resolver::unop(const Expr* e) {
    using R = Resolved;
    UnOp op = static_cast<UnOp>(e->op);
    if (op == UnOp::None) return refuse();
    const Expr* target = e->a.get();
    if (op != UnOp::Inc && op != UnOp::Dec) {
        Code& c = make(e, op == UnOp::Not ? R::runNot : R::runUnary);
        c.a = node(target);
        return &c;
    }
    Code& c = make(e, nullptr);
    switch (target->kind) {
    case ExprKind::EIdent:
        c.a = name(target);
        c.slot = c.a->slot;
        c.run = c.a->leaf == Code::Leaf::Local  ? R::runStepLocal
                : c.a->leaf == Code::Leaf::Root ? R::runStepGlobal<true>
                                                : R::runStepGlobal<false>;
        return &c;
    case ExprKind::EField: c.run = R::runStepField; break;
    case ExprKind::EArray: c.run = R::runStepIndex; break;
    default: return refuse();
    }
    c.a = node(target->a.get());
    c.b = node(target->b.get());
    if (c.run == R::runStepField && fieldInPlace(c)) c.run = R::runStepFieldInPlace;
    return &c;
}

// A field target (c.e->a) whose object c.a is a leaf worth reading where it stands, or a
// field or an element read in place; its name is then found by number.
bool Resolver::fieldInPlace(const Code& c) {
    if (!objectInPlace(c.a)) return false;
    c.e->a->key();
    return true;
}

const Code* Resolver::call(const Expr* e) {
    const Expr* callee = e->a.get();
    bool method = callee->kind == ExprKind::EField;
    Code& c = make(e, method ? Resolved::runMethodCall : Resolved::runCall);
    auto plain = [](const Code* x) {
        return x && (x->leaf == Code::Leaf::Const || x->leaf == Code::Leaf::Local);
    };
    for (auto& x : e->list) c.list.push_back(node(x.get()));
    c.room = static_cast<int>(c.list.size());
    c.a = node(method ? callee->a.get() : callee);
    // A method's name is found by number.
    if (method) callee->key();
    if (!method && c.list.empty() && c.a && c.a->isLeaf())
        c.run = Resolved::runCallBare;
    else if (method && c.a && c.a->isLeaf() && std::all_of(c.list.begin(), c.list.end(), plain))
        c.run = Resolved::runMethodCallPlain;
    return &c;
}

} // namespace rmscript
