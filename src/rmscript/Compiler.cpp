#include "rmscript/Compiler.h"

#include <algorithm>

#include "dyn/Std.h"
#include "rmscript/CompilerNodes.h"
#include "rmscript/Expr.h"
#include "rmscript/Machine.h"
#include "rmscript/Resolved.h"
#include "rmscript/Resolver.h"

namespace rmscript {

using dyn::Value;
using K = ExprKind;
using namespace compiling;

namespace {

const Value kTrue(true);
const Value kFalse(false);
const Value kNothing;

// The operation of an arithmetic operator or a comparison by its operands' places: 0 both
// registers, 1 a register and a constant, 2 a constant and a register.
Opcode shaped(BinOp op, int shape) {
    auto at = [shape](Opcode rr) { return static_cast<Opcode>(static_cast<int>(rr) + shape); };
    switch (op) {
    case BinOp::Add: return at(Opcode::AddRR);
    case BinOp::Sub: return at(Opcode::SubRR);
    case BinOp::Mul: return at(Opcode::MulRR);
    case BinOp::Div: return at(Opcode::DivRR);
    case BinOp::Mod: return at(Opcode::ModRR);
    case BinOp::And: return at(Opcode::AndRR);
    case BinOp::Or: return at(Opcode::OrRR);
    case BinOp::Xor: return at(Opcode::XorRR);
    case BinOp::Shl: return at(Opcode::ShlRR);
    case BinOp::Shr: return at(Opcode::ShrRR);
    case BinOp::Lt: return at(Opcode::LtRR);
    case BinOp::Le: return at(Opcode::LeRR);
    case BinOp::Gt: return at(Opcode::GtRR);
    case BinOp::Ge: return at(Opcode::GeRR);
    case BinOp::Eq: return at(Opcode::EqRR);
    case BinOp::Ne: return at(Opcode::NeRR);
    default: return Opcode::Binary;
    }
}

// The same on a register and an Int constant, where one has such a form: the constant's
// value goes in b.
Opcode withInt(BinOp op, const Value& k) {
    switch (op) {
    case BinOp::Add: return Opcode::AddIK;
    case BinOp::Sub: return Opcode::SubIK;
    case BinOp::Mul: return Opcode::MulIK;
    case BinOp::Mod: return k.asInt() != 0 ? Opcode::ModIK : Opcode::ModRK;
    case BinOp::Lt: return Opcode::LtIK;
    case BinOp::Le: return Opcode::LeIK;
    case BinOp::Gt: return Opcode::GtIK;
    case BinOp::Ge: return Opcode::GeIK;
    case BinOp::Eq: return Opcode::EqIK;
    case BinOp::Ne: return Opcode::NeIK;
    default: return shaped(op, 1);
    }
}

// The arithmetic of an Int constant and a register; KR for the other operators.
Opcode intFirst(BinOp op) {
    switch (op) {
    case BinOp::Add: return Opcode::AddKI;
    case BinOp::Sub: return Opcode::SubKI;
    case BinOp::Mul: return Opcode::MulKI;
    case BinOp::Mod: return Opcode::ModKI;
    default: return shaped(op, 2);
    }
}

// The bitwise updates, which combine as their operators do on every kind of operand.
bool bitwise(BinOp update) { return update >= BinOp::AndAssign && update <= BinOp::UShrAssign; }

} // namespace

// An operator's operation by its operands; an Int constant on either side takes the Int form.
Instr Compiler::shapedFor(BinOp op, const Operand& x, const Operand& y) {
    Instr i{.op = shaped(op, x.k ? 2 : y.k ? 1 : 0), .a = x.reg, .b = y.reg, .ka = x.k, .kb = y.k};
    if (x.k && !y.k && x.k->isInt()) {
        i.op = intFirst(op);
        if (i.op != shaped(op, 2)) i.a = x.k->asInt();
        return i;
    }
    if (x.k || !y.k || !y.k->isInt()) return i;
    i.op = withInt(op, *y.k);
    if (i.op != shaped(op, 1)) i.b = y.k->asInt();
    return i;
}

std::unique_ptr<const Machine> Compiler::compile(Resolved& fn) {
    if (fn.fn_ ? !native(*fn.body_) : !worthIt(*fn.body_)) return nullptr;
    Compiler plain(fn, false);
    plain.body();
    if (!plain.fellBack_) return plain.finish(0);
    // Something may run script or host code, which may set an operator table. A copy whose
    // operator nodes check for one where the walk would; then the copy the run starts in,
    // which checks only after each operation that may run code, and goes on in the other
    // copy from there once a table appeared.
    Compiler twice(fn, true);
    twice.body();
    auto entry = static_cast<int>(twice.code_.size());
    twice.guards_ = false;
    twice.twins_ = true;
    twice.loops_.clear();
    twice.cold_.clear();
    twice.top_ = twice.locals_;
    twice.body();
    return twice.finish(entry);
}

Compiler::Compiler(Resolved& fn, bool guards)
    : fn_(fn), guards_(guards), locals_(fn.slots_), top_(fn.slots_), most_(fn.slots_) {}

// A program whose statements are all run by the resolved form gains nothing compiled.
bool Compiler::worthIt(const Code& program) {
    auto runs = [](const Code* s) { return s && !s->isLeaf() && native(*s); };
    if (!rootBlock(program)) return runs(&program);
    return std::any_of(program.list.begin(), program.list.end(), runs);
}

bool Compiler::rootBlock(const Code& c) { return c.run == Resolved::runRootBlock; }

// A body that ends in a return needs no register for the value of its last statement. A
// program's own block is compiled though it declares: its run takes them back.
void Compiler::body() {
    const Code& b = *fn_.body_;
    bool returns =
        b.e->kind == K::EBlock && !b.list.empty() && b.list.back()->e->kind == K::EReturn;
    int value = returns ? -1 : temp();
    if (!rootBlock(b)) {
        node(b, 1, value, false);
    } else {
        depth_ = std::max(depth_, 1);
        block(b, 1, value);
    }
    emit({.op = Opcode::End, .a = value});
    coldPaths();
}

std::unique_ptr<const Machine> Compiler::finish(int entry) {
    fn_.slots_ = std::max(fn_.slots_, most_);
    return std::make_unique<Machine>(std::move(code_), std::move(args_), std::move(cases_),
                                     std::move(held_), depth_, entry);
}

// Whether the node itself compiles to operations (its operands may not).
bool Compiler::native(const Code& c) {
    switch (c.e->kind) {
    case K::EBlock: return true;
    case K::EConst:
    case K::EBreak:
    case K::EContinue:
    case K::EReturn: return true;
    case K::EIdent: return isName(&c);
    case K::EParent: return c.a;
    case K::EVar: return c.run == Resolved::runVar || c.run == Resolved::runRootVar;
    case K::EBinop: {
        BinOp op = opOf(c);
        if (!c.a || !c.b) return false;
        if (op == BinOp::Assign && c.e->a->kind == K::EField) return true;
        if (op == BinOp::Assign && c.e->a->kind == K::EArray) return c.c;
        if (op == BinOp::Assign) return c.e->a->kind == K::EIdent && isName(c.a);
        // A field's or an element's update names its object in c.a.
        if (updating(op) && c.e->a->kind == K::EArray)
            return c.c && rereadable(c.a) && rereadable(c.c) && rereadable(c.b);
        if (updating(op))
            return (c.slot >= 0 && isLocal(c.a)) ||
                   (c.e->a->kind == K::EIdent && (isRoot(c.a) || inCell(c.a)));
        return combining(op) || op == BinOp::LOr || op == BinOp::LAnd;
    }
    case K::EUnop: {
        UnOp op = unopOf(c);
        if (op == UnOp::Inc || op == UnOp::Dec)
            return c.e->a->kind == K::EIdent && (isLocal(c.a) || isRoot(c.a) || inCell(c.a));
        return c.a && op != UnOp::None;
    }
    case K::EIf:
    case K::EWhile:
    case K::EArray: return c.a && c.b;
    case K::EField: return c.a;
    case K::ETernary: return c.a && c.b && c.c;
    case K::ESwitch: return c.a;
    case K::ECall:
        return c.a && std::all_of(c.list.begin(), c.list.end(), [](const Code* x) { return x; });
    case K::EFor:
        return (!c.boxed || c.run == Resolved::runFor) && c.b && c.a &&
               (!ranged(*c.a) || (c.a->a && c.a->b));
    default: return false;
    }
}

// Whether nothing in the subtree runs by the resolved form: no script or host code can run
// there, so no operator table can appear.
bool Compiler::pure(const Code* c) {
    if (!c) return true;
    // Calls and fields of anything but script objects run script or host code.
    if (!native(*c) || c->e->kind == K::ECall || c->e->kind == K::EField) return false;
    if (c->e->kind == K::EBinop && opOf(*c) == BinOp::Assign && c->e->a->kind == K::EField)
        return false;
    if (c->e->kind == K::EFor) return ranged(*c->a) && pure(c->a->a) && pure(c->a->b) && pure(c->b);
    return pure(c->a) && pure(c->b) && pure(c->c) &&
           std::all_of(c->list.begin(), c->list.end(), [](const Code* x) { return pure(x); });
}

// Whether the node writes its value into its register once, at its end, after reading
// everything it reads.
bool Compiler::direct(const Code& c) {
    if (!native(c)) return false;
    switch (c.e->kind) {
    case K::EConst:
    case K::EIdent: return true;
    case K::EParent: return direct(*c.a);
    case K::EBinop: return combining(opOf(c));
    case K::EUnop: return unopOf(c) == UnOp::Neg || unopOf(c) == UnOp::BitNot;
    default: return false;
    }
}

// d: the nesting the node runs at. target: its value's register; -1 drops the value.
void Compiler::node(const Code& c, int d, int target, bool guarded) {
    if (resuming_ && !cached_)
        for (const Restart& r : *resuming_)
            if (r.at == &c) place(*r.resume);
    if (!cached_ && !fn_.fn_ && heldLoop(c, d, target)) return;
    // A held loop is quiet throughout, which each of its nodes compiles.
    if (!cached_ && !native(c)) return fallback(c, d, target);
    if (!c.isLeaf()) depth_ = std::max(depth_, d);
    const Expr* e = c.e;
    switch (e->kind) {
    case K::EConst:
        if (target >= 0)
            return void(emit({.op = Opcode::Load, .c = target, .ka = &e->value, .at = e}));
        return void(emit({.op = Opcode::Name, .at = e}));
    case K::EIdent:
        if (!held(&c)) {
            int mark = top_;
            Opcode get = isRoot(&c)                     ? Opcode::GetRoot
                         : c.leaf == Code::Leaf::Global ? Opcode::GetGlobal
                                                        : Opcode::GetName;
            int a = get == Opcode::GetGlobal ? e->sym : c.slot;
            emit({.op = get, .a = a, .c = reserve(target), .at = e, .code = &c});
            return void(top_ = mark);
        }
        if (target >= 0 && target != c.slot)
            return void(emit({.op = Opcode::Move, .a = c.slot, .c = target, .at = e}));
        return void(emit({.op = Opcode::Name, .at = e}));
    case K::EParent: return node(*c.a, d + 1, target, guarded);
    case K::EBlock:
        if (!rootBlock(c) || !(calls(&c) || declares(&c))) return block(c, d, target);
        return cached_ ? heldBlock(c, d, target) : markedBlock(c, d, target);
    case K::EVar: return declaration(c, d, target);
    case K::EBinop: return binop(c, d, target, guarded);
    case K::EUnop: return unop(c, d, target, guarded);
    case K::EIf:
    case K::ETernary: return branches(c, d, target, guarded && pure(&c));
    case K::EWhile: return whileLoop(c, d, target);
    case K::EFor: return forLoop(c, d, target);
    case K::ECall: return cached_ ? heldMethod(c, d, target) : call(c, d, target);
    case K::EArray: return index(c, d, target, guarded);
    case K::ESwitch: return select(c, d, target);
    case K::EField: return field(c, d, target, guarded);
    default: return exit(c, d);
    }
}

// Each statement's value is dropped but the last one's.
void Compiler::block(const Code& c, int d, int target) {
    if (c.list.empty()) {
        emit({.op = Opcode::Name, .at = c.e});
        if (target >= 0) emit({.op = Opcode::Clear, .c = target});
        return;
    }
    for (size_t i = 0; i < c.list.size(); ++i)
        statement(*c.list[i], d + 1, i + 1 == c.list.size() ? target : -1);
}

// A statement of a held loop with fields is where a field read that may run code goes on by
// name; any other node compiles as it is.
void Compiler::statement(const Code& s, int d, int target) {
    if (!restarts_ || target >= 0) return node(s, d, target, false);
    statements_.push_back({&s, frames_.size()});
    node(s, d, target, false);
    statements_.pop_back();
}

// In a held loop such a block declares nothing by name, but keeps markedBlock's register: the
// loop's copy by name numbers its registers alike.
void Compiler::heldBlock(const Code& c, int d, int target) {
    int saved = top_;
    int mark = temp();
    if (restarts_) frames_.push_back({&c, mark, -1, {}});
    block(c, d, target);
    if (restarts_) frames_.pop_back();
    top_ = saved;
}

// A program's block that declares, or calls (which may declare names in it by name), takes
// its declarations back where it ends and wherever a break or a continue leaves it, as the
// walk's block does.
// Its count of declarations is kept in a register of its own, which the loop around notes.
void Compiler::markedBlock(const Code& c, int d, int target) {
    int saved = top_;
    int mark = temp();
    emit({.op = Opcode::Declare, .a = -1, .c = mark});
    int outer = loops_.empty() ? -1 : loops_.back().mark;
    if (!loops_.empty() && outer < 0) loops_.back().mark = mark;
    block(c, d, target);
    if (!loops_.empty()) loops_.back().mark = outer;
    emit({.op = Opcode::Restore, .a = mark});
    top_ = saved;
}

// A loop's exit for a signal from inside a block that takes declarations back: through a
// restorer placed after the body.
Compiler::Label& Compiler::exitTo(Label& to, int mark) {
    if (mark < 0) return to;
    Label& at = label();
    restorers_.push_back({&at, &to, mark});
    return at;
}

// As the resolved form makes it: the value straight into the local's slot.
// A boxed local's value is made in a register, then takes a new cell: closures made before
// keep the old one. A program's local is made in a register and declared by name, unless a
// held loop keeps it in its slot's register.
void Compiler::declaration(const Code& c, int d, int target) {
    int mark = top_;
    bool named = c.run == Resolved::runRootVar && !cached_;
    if (named) {
        int into = temp();
        if (c.a)
            node(*c.a, d + 1, into, false);
        else
            emit({.op = Opcode::Clear, .c = into, .at = c.e});
        emit({.op = Opcode::DeclareRoot, .a = c.slot, .b = c.e->sym, .c = into});
        top_ = mark;
        if (target >= 0) emit({.op = Opcode::Clear, .c = target});
        return;
    }
    int into = c.boxed ? temp() : c.slot;
    if (c.a)
        node(*c.a, d + 1, into, false);
    else
        emit({.op = Opcode::Clear, .c = into, .at = c.e});
    if (c.boxed) emit({.op = Opcode::NewCell, .a = c.slot, .b = into});
    // A held loop's own local, which its copy by name declares where it goes on after it.
    if (restarts_ && !frames_.empty() && frames_.back().var < 0)
        frames_.back().declared.push_back(&c);
    top_ = mark;
    if (target >= 0) emit({.op = Opcode::Clear, .c = target});
}

void Compiler::binop(const Code& c, int d, int target, bool guarded) {
    BinOp op = opOf(c);
    Label& slow = label();
    bool checked = guard(c, guarded, slow);
    bool inner = (checked || guarded) && pure(&c);
    if (op == BinOp::Assign)
        assign(c, d, target, inner);
    else if (updating(op))
        compound(c, d, target, inner);
    else if (op == BinOp::LOr || op == BinOp::LAnd)
        truthInto(target, [&](Label& no) { logicCondition(c, d, false, no, inner); });
    else
        operation(c, d, target, inner);
    if (checked) later(c, d, target, slow);
}

void Compiler::operation(const Code& c, int d, int target, bool guarded) {
    int mark = top_;
    int out = reserve(target);
    auto [x, y] = operands(c, d, guarded, out);
    BinOp op = opOf(c);
    Instr i = shapedFor(op, x, y);
    if (comparing(op)) i = {.op = Opcode::Binary, .a = x.reg, .b = y.reg, .ka = x.k, .kb = y.k};
    // A temporary left operand is not read again, nor the local an assignment replaces:
    // adding may take its text.
    bool taking = !x.k && (x.reg >= locals_ || x.reg == taken_);
    if (x.reg == taken_) taken_ = -1;
    i.bop = op;
    i.dropped = taking;
    i.c = out;
    i.at = y.at;
    emit(i);
    top_ = mark;
}

// The left operand, then the right one. A local read before the right side runs is read
// where it stands unless that side may write it: then it is copied first.
// into: a temporary for the operator's value, which a left operand that runs may use first.
std::pair<Compiler::Operand, Compiler::Operand> Compiler::operands(const Code& c, int d,
                                                                   bool guarded, int into) {
    const Code& b = *c.b;
    Operand x = into >= locals_ && !c.a->isLeaf() ? in(*c.a, d + 1, guarded, into)
                                                  : operand(*c.a, d + 1, guarded);
    if (mayChange(b, *c.a)) x = copied(x);
    Operand y = operand(b, d + 1, guarded);
    // Two constants: the left one in a register.
    if (x.k && y.k) x = copied(x);
    return {x, y};
}

Compiler::Operand Compiler::in(const Code& c, int d, bool guarded, int reg) {
    node(c, d, reg, guarded);
    return {.reg = reg};
}

void Compiler::elementOperands(Instr& i, const Operand& k, const Operand& v) {
    i.b = k.reg;
    i.kb = k.k;
    i.also = v.reg;
    i.kc = v.k;
    i.at = v.at;
}

Compiler::Operand Compiler::operand(const Code& c, int d, bool guarded) {
    if (c.leaf == Code::Leaf::Const) return {.k = &c.e->value, .at = c.e};
    if (held(&c)) return {.reg = c.slot, .at = c.e};
    int t = temp();
    node(c, d, t, guarded);
    return {.reg = t};
}

// Whether running b may change the held local x reads where it stands: b writes it, or x is
// a parameter and b may run code (which can reach the parameters by name).
bool Compiler::mayChange(const Code& b, const Code& x) const {
    if (!held(&x) || b.isLeaf()) return false;
    return writes(b, x) || (x.slot < params() && !pure(&b));
}

Compiler::Operand Compiler::copied(const Operand& x) {
    int t = temp();
    emit({.op = x.k ? Opcode::Load : Opcode::Move, .a = x.reg, .c = t, .ka = x.k, .at = x.at});
    return {.reg = t};
}

// A field's object in a register: a constant (never a script object) is loaded, so the
// machine's field operations read their object from the register alone.
Compiler::Operand Compiler::inRegister(const Operand& x) { return x.k ? copied(x) : x; }

// The value runs into the local's slot when it writes it once; else into a register of
// its own, as the resolved form makes it in the statement's place.
void Compiler::assign(const Code& c, int d, int target, bool guarded) {
    if (c.e->a->kind == K::EField) return assignField(c, d, target, guarded);
    if (c.e->a->kind == K::EArray) return assignIndex(c, d, target, guarded);
    const Code& v = *c.b;
    if (!held(c.a)) {
        int mark = top_;
        int t = reserve(target);
        node(v, d + 1, t, guarded);
        Opcode set = isRoot(c.a) ? Opcode::SetRoot : Opcode::SetName;
        emit({.op = set, .a = t, .b = c.a->slot, .code = c.a});
        return void(top_ = mark);
    }
    int x = c.a->slot;
    taken_ = takes(c) ? x : -1;
    if (direct(v)) {
        node(v, d + 1, x, guarded);
    } else {
        int mark = top_;
        int t = temp();
        node(v, d + 1, t, guarded);
        emit({.op = Opcode::Move, .a = t, .c = x});
        top_ = mark;
    }
    taken_ = -1;
    if (target >= 0) emit({.op = Opcode::Move, .a = x, .c = target});
}

// x = x + a + b ...: the value replaces the local's, which nothing else in it reads and no
// code reads meanwhile, so the first addition may take its text and grow it where it stands.
bool Compiler::takes(const Code& c) const {
    const Code* left = c.b;
    int x = c.a->slot;
    if (guards_ || !isLocal(c.a)) return false;
    while (left->e->kind == K::EBinop && opOf(*left) == BinOp::Add) {
        if (!pure(left->b) || mentions(left->b, x)) return false;
        left = left->a;
    }
    return left != c.b && left->leaf == Code::Leaf::Local && left->slot == x;
}

// o.f = v: the value, then the object. A local value read where it stands is copied
// first when the object's node may run anything.
void Compiler::assignField(const Code& c, int d, int target, bool guarded) {
    int mark = top_;
    Operand v = operand(*c.b, d + 1, guarded);
    if (c.a->e->kind == K::EIdent && isName(c.a) && !held(c.a)) {
        // The object of a captured or global name, written where it stands.
        impure({.op = Opcode::SetNameField,
                .b = v.reg,
                .c = target,
                .kb = v.k,
                .at = c.a->e,
                .code = &c});
        return void(top_ = mark);
    }
    if (held(c.b) && !c.a->isLeaf()) v = copied(v);
    Operand o = inRegister(operand(*c.a, d + 1, guarded));
    impure({.op = Opcode::SetField,
            .a = o.reg,
            .b = v.reg,
            .c = target,
            .kb = v.k,
            .at = o.at,
            .code = &c});
    top_ = mark;
}

// a[i] = v: the value, the array, then the index.
void Compiler::assignIndex(const Code& c, int d, int target, bool guarded) {
    int mark = top_;
    Operand v = operand(*c.b, d + 1, guarded);
    if (held(c.b) && !(c.a->isLeaf() && c.c->isLeaf())) v = copied(v);
    Operand a = operand(*c.a, d + 1, guarded);
    if (held(c.a) && !c.c->isLeaf()) a = copied(a);
    Operand i = operand(*c.c, d + 1, guarded);
    emit({.op = Opcode::SetIndex,
          .a = a.reg,
          .b = i.reg,
          .c = v.reg,
          .also = target,
          .ka = a.k,
          .kb = i.k,
          .kc = v.k,
          .at = i.at});
    top_ = mark;
}

// a[i]: the array, then the index; into a register of its own when the array's is the target.
void Compiler::index(const Code& c, int d, int target, bool guarded) {
    int mark = top_;
    // A held loop's root local is in its register, not where the index's leaf stands.
    bool standing = c.b->isLeaf() && !(cached_ && isRoot(c.b));
    if (c.a->e->kind == K::EIdent && isName(c.a) && !held(c.a) && standing) {
        // Nothing runs between reading the name and the index: both where they stand.
        emit({.op = Opcode::NameIndex, .c = reserve(target), .code = &c});
        return void(top_ = mark);
    }
    int out = reserve(target);
    auto [x, y] = operands(c, d, guarded);
    int into = out == x.reg || out == y.reg ? temp() : out;
    emit(
        {.op = Opcode::Index, .a = x.reg, .b = y.reg, .c = into, .ka = x.k, .kb = y.k, .at = y.at});
    if (into != out) emit({.op = Opcode::Move, .a = into, .c = out});
    top_ = mark;
}

// o.f: a script object's field is read in place; anything else may run host code.
void Compiler::field(const Code& c, int d, int target, bool guarded) {
    if (cached_) return heldField(c, d, target);
    if (c.a->e->kind == K::EArray && native(*c.a)) return elementField(c, d, target, guarded);
    if (c.a->e->kind == K::EIdent && isName(c.a) && !held(c.a)) {
        // The object of a captured or global name, read where it stands: nothing runs between.
        int mark = top_;
        impure({.op = Opcode::NameField, .c = reserve(target), .at = c.a->e, .code = &c});
        return void(top_ = mark);
    }
    int mark = top_;
    int out = reserve(target);
    Operand o = inRegister(operand(*c.a, d + 1, guarded));
    int into = out == o.reg ? temp() : out;
    impure({.op = Opcode::Field, .a = o.reg, .c = into, .at = o.at, .code = &c});
    if (into != out) emit({.op = Opcode::Move, .a = into, .c = out});
    top_ = mark;
}

// a[i].f reads the element where it stands: no copy of the record to let go of after.
void Compiler::elementField(const Code& c, int d, int target, bool guarded) {
    int mark = top_;
    int out = reserve(target);
    depth_ = std::max(depth_, d + 1);
    auto [x, y] = operands(*c.a, d + 1, guarded);
    int into = out == x.reg || out == y.reg ? temp() : out;
    impure({.op = Opcode::ElementField,
            .a = x.reg,
            .b = y.reg,
            .c = into,
            .ka = x.k,
            .kb = y.k,
            .at = y.at,
            .code = &c});
    if (into != out) emit({.op = Opcode::Move, .a = into, .c = out});
    top_ = mark;
}

// x op= y reads x, then y; a y that may write x finds x's old value copied.
void Compiler::compound(const Code& c, int d, int target, bool guarded) {
    if (c.e->a->kind == K::EArray)
        return cached_ ? heldElement(c, d, target) : elementCompound(c, d, target, guarded);
    if (inCell(c.a) && !c.b->isLeaf()) return orderedCompound(c, d, target, guarded);
    if (!held(c.a)) return rootUpdate(c, d, target, guarded);
    int mark = top_;
    const Code& y = *c.b;
    int x = c.a->slot;
    Operand old{.reg = x};
    bool param = x < params();
    if (!y.isLeaf() && (writes(y, *c.a) || (param && !pure(&y))))
        old = copied({.reg = x, .at = c.a->e});
    Operand v = operand(y, d + 1, guarded);
    update(opOf(c), old, v, x, target);
    top_ = mark;
}

// R[into] = old op= v, its value also into target when that is kept. On numbers and on
// anything else a bitwise update is its operator's rule: the operator's own operation, with
// no second dispatch on the update's kind.
void Compiler::update(BinOp op, const Operand& old, const Operand& v, int into, int target) {
    if (!bitwise(op)) {
        emit({.op = Opcode::Compound,
              .bop = op,
              .a = old.reg,
              .b = v.reg,
              .c = into,
              .also = target,
              .kb = v.k,
              .at = v.at});
        return;
    }
    Instr i = shapedFor(compoundBase(op), old, v);
    i.bop = compoundBase(op);
    i.c = into;
    i.at = v.at;
    emit(i);
    if (target >= 0) emit({.op = Opcode::Move, .a = into, .c = target});
}

// a[i] op= y on a number element where it stands; anything else runs by the resolved form,
// which reads the array, its index and y again: nothing in those writes or runs code. Where
// reading the index or y may fail, the array is seen to be one first, as the walk does.
void Compiler::elementCompound(const Code& c, int d, int target, bool guarded) {
    int mark = top_;
    Instr i{
        .bop = opOf(c), .dropped = target < 0, .c = reserve(target), .depth = d - 1, .code = &c};
    Operand a = operand(*c.a, d + 1, guarded);
    i.a = a.reg;
    i.ka = a.k;
    auto settled = [this](const Code& x) { return x.leaf == Code::Leaf::Const || held(&x); };
    Label& slow = label();
    bool checked = !settled(*c.c) || !settled(*c.b);
    if (checked) jump(slow, emit({.op = Opcode::ElementCheck, .a = i.a, .ka = i.ka}));
    Operand k = operand(*c.c, d + 1, guarded);
    Operand v = operand(*c.b, d + 1, guarded);
    i.op = Opcode::ElementCompound;
    elementOperands(i, k, v);
    impure(i);
    top_ = mark;
    if (!checked) return;
    Label& past = label();
    jump(past, emit({.op = Opcode::Jump}));
    place(slow);
    fallback(c, d, target);
    place(past);
}

// Whether running a node a second time gives what the first run gave, and the first run
// changed nothing: it writes nothing, calls nothing and leaves no loop.
bool Compiler::rereadable(const Code* c) {
    return pure(c) && !exits(c) && !anywhere(c, [](const Code& x) {
               K kind = x.e->kind;
               return (kind == K::EBinop && (opOf(x) == BinOp::Assign || updating(opOf(x)))) ||
                      (kind == K::EUnop && (unopOf(x) == UnOp::Inc || unopOf(x) == UnOp::Dec)) ||
                      kind == K::EVar || kind == K::EFor || kind == K::EWhile;
           });
}

// A root local, or a name in a cell, updated in its cell; where it has none, or holds no
// number, the node runs by the resolved form, its operand read once more (a constant or a
// held local: nothing runs). Any other operand takes the general order: even a name, whose
// lookup fails where it is unbound, must come after x is read, so x's failure is the one told.
void Compiler::rootUpdate(const Code& c, int d, int target, bool guarded) {
    if (c.e->kind == K::EBinop && c.b->leaf != Code::Leaf::Const && !held(c.b))
        return orderedCompound(c, d, target, guarded);
    int mark = top_;
    int out = reserve(target);
    Instr i{.dropped = target < 0, .a = c.a->slot, .c = out, .depth = d - 1, .code = &c};
    if (c.e->kind == K::EUnop) {
        i.op = inCell(c.a) ? Opcode::CellStep : Opcode::RootStep;
        i.sense = c.e->prefix;
        i.b = unopOf(c) == UnOp::Inc ? 1 : -1;
        i.at = c.a->e;
    } else {
        Operand v = operand(*c.b, d + 1, guarded);
        i.op = inCell(c.a) ? Opcode::CellCompound : Opcode::RootCompound;
        i.bop = opOf(c);
        i.b = v.reg;
        i.kb = v.k;
        i.at = v.at;
    }
    impure(i);
    top_ = mark;
}

// x op= y on a name in a cell or a root local where y may run code: x read first, then y,
// and written after, as GetName/SetName or GetRoot/SetRoot read and write it; the arithmetic
// is a local's.
void Compiler::orderedCompound(const Code& c, int d, int target, bool guarded) {
    int mark = top_;
    int old = temp();
    node(*c.a, d + 1, old, guarded);
    Operand v = operand(*c.b, d + 1, guarded);
    update(opOf(c), {.reg = old}, v, old, target);
    if (inCell(c.a))
        emit({.op = Opcode::SetName, .a = old, .code = c.a});
    else
        emit({.op = Opcode::SetRoot, .a = old, .b = c.a->slot, .code = c.a});
    top_ = mark;
}

void Compiler::unop(const Code& c, int d, int target, bool guarded) {
    UnOp op = unopOf(c);
    if ((op == UnOp::Inc || op == UnOp::Dec) && !held(c.a))
        return rootUpdate(c, d, target, guarded);
    if (op == UnOp::Inc || op == UnOp::Dec) {
        emit({.op = Opcode::Step,
              .sense = c.e->prefix,
              .a = c.a->slot,
              .b = op == UnOp::Inc ? 1 : -1,
              .c = target,
              .at = c.a->e});
        return;
    }
    if (op == UnOp::Not)
        return truthInto(target, [&](Label& no) { condition(c, d, false, no, guarded); });
    int mark = top_;
    int out = reserve(target);
    Operand x = operand(*c.a, d + 1, guarded);
    emit({.op = Opcode::Unary,
          .a = x.reg,
          .b = static_cast<int32_t>(op),
          .c = out,
          .ka = x.k,
          .at = x.at});
    top_ = mark;
}

// if and ?: take one branch by the condition; an if without one that runs is null.
void Compiler::branches(const Code& c, int d, int target, bool guarded) {
    Label& no = label();
    Label& done = label();
    condition(*c.a, d + 1, false, no, false);
    auto arm = [&](const Code& x) {
        if (c.e->kind == K::EIf && restarts_) return statement(x, d + 1, target);
        node(x, d + 1, target, guarded);
    };
    arm(*c.b);
    if (c.c || target >= 0) jump(done, emit({.op = Opcode::Jump}));
    place(no);
    if (c.c)
        arm(*c.c);
    else if (target >= 0)
        emit({.op = Opcode::Clear, .c = target});
    place(done);
}

// break and continue leave the innermost loop compiled here; outside one they leave the
// body as the resolved form's would.
void Compiler::exit(const Code& c, int d) {
    if (c.e->kind != K::EReturn) {
        if (loops_.empty()) return fallback(c, d, -1);
        Loop& l = loops_.back();
        if (l.mark >= 0) emit({.op = Opcode::Restore, .a = l.mark});
        jump(c.e->kind == K::EBreak ? *l.end : *l.next, emit({.op = Opcode::Jump, .at = c.e}));
        return;
    }
    if (!c.a) return void(emit({.op = Opcode::Return, .ka = &kNothing, .at = c.e}));
    int mark = top_;
    Operand x = operand(*c.a, d + 1, false);
    emit({.op = Opcode::Return, .a = x.reg, .ka = x.k, .at = x.at});
    top_ = mark;
}

// The arguments in order, then the call as the resolved form makes it. A local read where it
// stands is copied first when a later argument may change it.
void Compiler::call(const Code& c, int d, int target) {
    int mark = top_;
    int out = reserve(target);
    bool method = c.e->a->kind == K::EField;
    // A callee that is not a name runs after the arguments, once the call is marked, as the
    // resolved form runs it (a handler taken from a table); one that runs no code, and where
    // no operator table can make it run any, needs no mark before it.
    bool made = !c.a->isLeaf() && !method;
    bool marked = made && (guards_ || !pure(c.a));
    std::vector<ArgRef> args;
    for (size_t i = 0; i < c.list.size(); ++i) {
        const Code& x = *c.list[i];
        Operand v = operand(x, d + 1, false);
        bool later = std::any_of(c.list.begin() + static_cast<long>(i) + 1, c.list.end(),
                                 [&](const Code* y) { return mayChange(*y, x); });
        if (later || (marked && mayChange(*c.a, x))) v = copied(v);
        args.push_back({v.reg, v.k, v.reg >= locals_});
    }
    // A method's object that is not a leaf runs after the arguments too, as the resolved form
    // runs it before it looks for the method.
    int object = -1;
    if (marked) emit({.op = Opcode::MarkCall, .code = &c});
    if (!c.a->isLeaf()) node(*c.a, d + 1, object = temp(), false);
    size_t at = impure({.op = method ? Opcode::Method : Opcode::Call,
                        .sense = marked,
                        .dropped = target < 0,
                        .a = static_cast<int32_t>(args_.size()),
                        .b = static_cast<int32_t>(args.size()),
                        .c = out,
                        .also = object,
                        .depth = d,
                        .code = &c});
    args_.insert(args_.end(), args.begin(), args.end());
    top_ = mark;
    loopExits(at); // a callee written as break or continue leaves the loop
}

// The subject, then each case's values in order until one equals it: that case's body, else
// the default, else null. Int constants close together find their case in a table first.
// A local subject is copied when a case value may run anything.
void Compiler::select(const Code& c, int d, int target) {
    int mark = top_;
    Operand s = operand(*c.a, d + 1, false);
    bool constant = true;
    for (const Code* k : c.list)
        for (const Code* x : k->list) constant = constant && x->leaf == Code::Leaf::Const;
    if (s.k || (held(c.a) && !constant)) s = copied(s);
    std::vector<Label*> bodies;
    for (size_t i = 0; i < c.list.size(); ++i) bodies.push_back(&label());
    Label& other = label();
    Label& end = label();
    if (constant && !c.jumps.empty()) {
        size_t table = cases_.size();
        jump(other, emit({.op = Opcode::Switch,
                          .a = s.reg,
                          .b = static_cast<int32_t>(table),
                          .c = static_cast<int32_t>(c.jumps.size()),
                          .also = c.jumpFrom,
                          .at = c.last}));
        cases_.resize(table + c.jumps.size());
        for (size_t j = 0; j < c.jumps.size(); ++j) {
            cases_[table + j].at = c.jumps[j].at;
            for (size_t i = 0; i < c.list.size(); ++i)
                if (c.jumps[j].body && c.list[i]->a == c.jumps[j].body)
                    bodies[i]->uses.emplace_back(table + j, nullptr);
        }
    }
    for (size_t i = 0; i < c.list.size(); ++i)
        for (const Code* x : c.list[i]->list) {
            int m = top_;
            Operand v = operand(*x, d + 1, false);
            jump(*bodies[i],
                 emit({.op = Opcode::Case, .a = s.reg, .b = v.reg, .kb = v.k, .at = v.at}));
            top_ = m;
        }
    place(other);
    if (c.c)
        node(*c.c, d + 1, target, false);
    else if (target >= 0)
        emit({.op = Opcode::Clear, .c = target});
    jump(end, emit({.op = Opcode::Jump}));
    for (size_t i = 0; i < c.list.size(); ++i) {
        place(*bodies[i]);
        node(*c.list[i]->a, d + 1, target, false);
        jump(end, emit({.op = Opcode::Jump}));
    }
    place(end);
    top_ = mark;
}

// The node runs by the resolved form at the nesting it counts there, its value in target
// (or in a register dropped after it). Break and continue signals reach the loops here.
void Compiler::fallback(const Code& c, int d, int target) {
    if (fieldInPlace(c)) return fieldCompound(c, d, target);
    resolvedRun(c, d, target);
}

void Compiler::resolvedRun(const Code& c, int d, int target) {
    int mark = top_;
    size_t at = impure({.op = Opcode::Fallback,
                        .dropped = target < 0,
                        .c = reserve(target),
                        .depth = d - 1,
                        .code = &c});
    top_ = mark;
    loopExits(at);
}

// o.f op= y on a function's local record, y a leaf or a node that reads the same when run
// again: a number field updated in place, anything else by the resolved form, which runs
// the node again. That form reads the field before y, so one that cannot be read so (no
// record, no number there) sends the run there before y runs.
bool Compiler::fieldInPlace(const Code& c) const {
    auto local = [this](const Code* x) { return x->leaf == Code::Leaf::Local && held(x); };
    if (!c.a || !c.b || !local(c.a)) return false;
    if (c.run == Resolved::runCompoundFieldInPlace)
        return local(c.b) || c.b->leaf == Code::Leaf::Const;
    return c.run == Resolved::runCompoundField && !c.b->isLeaf() && rereadable(c.b);
}

void Compiler::fieldCompound(const Code& c, int d, int target) {
    c.e->a->key(); // found by number
    int mark = top_;
    Instr i{.op = Opcode::FieldCompound,
            .bop = opOf(c),
            .dropped = target < 0,
            .a = c.a->slot,
            .c = reserve(target),
            .depth = d - 1,
            .code = &c};
    bool leaf = c.b->isLeaf();
    Label& slow = label();
    if (!leaf) jump(slow, emit({.op = Opcode::FieldCheck, .a = i.a, .code = &c}));
    Operand v = operand(*c.b, d + 1, false);
    i.b = v.reg;
    i.kb = v.k;
    i.at = v.at;
    loopExits(impure(i));
    top_ = mark;
    if (leaf) return;
    Label& past = label();
    jump(past, emit({.op = Opcode::Jump}));
    place(slow);
    resolvedRun(c, d, target);
    place(past);
}

// Where the operation at `at` goes on a break or a continue signal: the innermost loop's.
void Compiler::loopExits(size_t at) {
    if (loops_.empty()) return;
    Loop& l = loops_.back();
    jump(exitTo(*l.end, l.mark), at, &Instr::onBreak);
    jump(exitTo(*l.next, l.mark), at, &Instr::onContinue);
}

// Jumps to `to` when the node's truth is sense; runs on otherwise.
void Compiler::condition(const Code& c, int d, bool sense, Label& to, bool guarded) {
    if (!native(c)) return truthOf(c, d, sense, to, guarded);
    if (!c.isLeaf()) depth_ = std::max(depth_, d);
    switch (c.e->kind) {
    case K::EParent: return condition(*c.a, d + 1, sense, to, guarded);
    case K::EConst:
        if (dyn::Std::truth(c.e->value) == sense)
            return jump(to, emit({.op = Opcode::Jump, .at = c.e}));
        return void(emit({.op = Opcode::Name, .at = c.e}));
    case K::EUnop:
        if (unopOf(c) == UnOp::Not) return condition(*c.a, d + 1, !sense, to, guarded);
        break;
    case K::EBinop:
        if (comparing(opOf(c))) return comparison(c, d, sense, to, guarded);
        if (opOf(c) == BinOp::LOr || opOf(c) == BinOp::LAnd) {
            Label& slow = label();
            bool checked = guard(c, guarded, slow);
            logicCondition(c, d, sense, to, (checked || guarded) && pure(&c));
            if (checked) later(c, d, -1, slow, &to, sense);
            return;
        }
        break;
    default: break;
    }
    truthOf(c, d, sense, to, guarded);
}

void Compiler::comparison(const Code& c, int d, bool sense, Label& to, bool guarded) {
    Label& slow = label();
    bool checked = guard(c, guarded, slow);
    int mark = top_;
    auto [x, y] = operands(c, d, (checked || guarded) && pure(&c));
    Instr i = shapedFor(opOf(c), x, y);
    i.sense = sense;
    i.at = y.at;
    jump(to, emit(i));
    top_ = mark;
    if (checked) later(c, d, -1, slow, &to, sense);
}

// A guarded node's run by the resolved form, for where an operator table was found: out of
// the way, after the body's end, and back to where the node's operations end.
void Compiler::later(const Code& c, int d, int target, Label& slow, Label* to, bool sense) {
    Label& back = label();
    place(back);
    Loop loop = loops_.empty() ? Loop{nullptr, nullptr} : loops_.back();
    cold_.push_back({&c, d, target, to, sense, &slow, &back, loop, top_});
}

void Compiler::coldPaths() {
    for (const Cold& k : cold_) {
        place(*k.slow);
        loops_.clear();
        if (k.loop.end) loops_.push_back(k.loop);
        top_ = k.top;
        if (k.to) {
            int t = temp();
            fallback(*k.c, k.d, t);
            jump(*k.to, emit({.op = Opcode::Test, .sense = k.sense, .a = t}));
        } else {
            fallback(*k.c, k.d, k.target);
        }
        jump(*k.back, emit({.op = Opcode::Jump}));
    }
    loops_.clear();
    for (const Restorer& k : restorers_) {
        place(*k.at);
        emit({.op = Opcode::Restore, .a = k.mark});
        jump(*k.to, emit({.op = Opcode::Jump}));
    }
    restorers_.clear();
}

// a || b and a && b as conditions: b runs only when a does not decide.
void Compiler::logicCondition(const Code& c, int d, bool sense, Label& to, bool guarded) {
    bool isOr = opOf(c) == BinOp::LOr;
    if (sense == isOr) {
        condition(*c.a, d + 1, sense, to, guarded);
        condition(*c.b, d + 1, sense, to, guarded);
        return;
    }
    Label& decided = label();
    condition(*c.a, d + 1, !sense, decided, guarded);
    condition(*c.b, d + 1, sense, to, guarded);
    place(decided);
}

void Compiler::truthOf(const Code& c, int d, bool sense, Label& to, bool guarded) {
    if (held(&c))
        return jump(to, emit({.op = Opcode::Test, .sense = sense, .a = c.slot, .at = c.e}));
    int mark = top_;
    int t = temp();
    node(c, d, t, guarded);
    jump(to, emit({.op = Opcode::Test, .sense = sense, .a = t}));
    top_ = mark;
}

// A truth value made by a condition: true where it runs on, false where it jumps.
template <class Test>
void Compiler::truthInto(int target, const Test& test) {
    Label& no = label();
    Label& done = label();
    test(no);
    if (target >= 0) {
        emit({.op = Opcode::Load, .c = target, .ka = &kTrue});
        jump(done, emit({.op = Opcode::Jump}));
        place(no);
        emit({.op = Opcode::Load, .c = target, .ka = &kFalse});
    } else {
        place(no);
    }
    place(done);
}

bool Compiler::guard(const Code& c, bool guarded, Label& slow) {
    if (!guards_ || guarded) return false;
    jump(slow, emit({.op = Opcode::Guard, .code = &c}));
    return true;
}

Compiler::Label& Compiler::label() { return labels_.emplace_back(); }

// An operation that may run script or host code: the twins of both copies found in order.
size_t Compiler::impure(Instr i) {
    fellBack_ = true;
    if (twins_) i.twin = static_cast<int32_t>(runners_.at(next_++));
    size_t at = emit(i);
    if (guards_) runners_.push_back(at);
    return at;
}

size_t Compiler::emit(Instr i) {
    code_.push_back(i);
    return code_.size() - 1;
}

void Compiler::jump(Label& l, size_t from, int32_t Instr::*field) {
    if (l.at >= 0)
        code_[from].*field = l.at;
    else
        l.uses.emplace_back(from, field);
}

void Compiler::place(Label& l) {
    l.at = static_cast<int>(code_.size());
    for (auto& [from, field] : l.uses)
        if (field)
            code_[from].*field = l.at;
        else
            cases_[from].to = l.at;
    l.uses.clear();
}

int Compiler::temp() {
    int t = top_++;
    most_ = std::max(most_, top_);
    return t;
}

// The function's parameters, which host code may write by name.
int Compiler::params() const { return fn_.fn_ ? static_cast<int>(fn_.fn_->args.size()) : 0; }

int Compiler::reserve(int target) { return target >= 0 ? target : temp(); }

} // namespace rmscript
