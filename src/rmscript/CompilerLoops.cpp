#include "rmscript/Compiler.h"

#include <algorithm>

#include "rmscript/CompilerNodes.h"
#include "rmscript/Resolved.h"
#include "rmscript/Resolver.h"

// The compiler's loops: while, counted and over a source, and the loops held in registers.
namespace rmscript {

using K = ExprKind;
using namespace compiling;

// Each pass: the condition, a step of the budget, the body; the call markers reset after
// a pass that ends normally or by continue.
void Compiler::whileLoop(const Code& c, int d, int target) {
    if (target >= 0) emit({.op = Opcode::Clear, .c = target});
    Label& test = label();
    Label& end = label();
    Label& next = label();
    place(test);
    condition(*c.a, d + 1, false, end, false);
    emit({.op = Opcode::Spend});
    passes(*c.b, d + 1, end, next);
    jump(test, emit({.op = Opcode::Again}));
    place(end);
}

// A loop's body, its breaks to end and its continues to next, placed after it.
void Compiler::passes(const Code& body, int d, Label& end, Label& next) {
    loops_.push_back({&end, &next});
    statement(body, d, -1);
    loops_.pop_back();
    place(next);
}

// A loop over a range written in it counts in Ints; the bounds are read once, at the
// range's nesting. An operator table found at its start makes the range a value.
void Compiler::forLoop(const Code& c, int d, int target) {
    if (!ranged(*c.a)) return eachLoop(c, d, target);
    if (target >= 0) emit({.op = Opcode::Clear, .c = target});
    Label& slow = label();
    bool checked = guard(c, false, slow);
    const Code& range = *c.a;
    depth_ = std::max(depth_, d + 1);
    int mark = top_;
    int declared = declare(c);
    int lo = temp(), hi = temp();
    node(*range.a, d + 2, lo, false);
    node(*range.b, d + 2, hi, false);
    Label& body = label();
    Label& end = label();
    Label& next = label();
    int named = -1;
    int var = loopVariable(c, named);
    jump(end, emit({.op = Opcode::ForPrep, .a = lo, .b = hi, .c = var}));
    place(body);
    bind(c, var);
    framed(c, mark, named);
    passes(*c.b, d + 1, end, next);
    if (named >= 0 && restarts_) frames_.pop_back();
    jump(body, emit({.op = Opcode::ForLoop, .a = lo, .b = hi, .c = var}));
    place(end);
    if (declared >= 0) emit({.op = Opcode::Restore, .a = declared});
    top_ = mark;
    if (checked) later(c, d, -1, slow);
}

// A loop over anything else takes the source's iterator once, then a pass for each value
// it gives, as the walk's iterate does.
void Compiler::eachLoop(const Code& c, int d, int target) {
    if (target >= 0) emit({.op = Opcode::Clear, .c = target});
    depth_ = std::max(depth_, d + 1);
    int mark = top_;
    int declared = declare(c);
    int it = temp();
    temp(); // whether the iterator is a native one
    node(*c.a, d + 1, it, false);
    Label& top = label();
    Label& end = label();
    Label& next = label();
    // A held loop walks arrays only, which run no code: any other source leaves it by bail_.
    if (cached_)
        jump(*bail_, emit({.op = Opcode::Iterate, .a = it}));
    else
        impure({.op = Opcode::Iterate, .a = it});
    place(top);
    int named = -1;
    int var = loopVariable(c, named);
    Instr nextOf{.op = Opcode::NextOf, .a = it, .c = var};
    jump(end, cached_ ? emit(nextOf) : impure(nextOf));
    bind(c, var);
    framed(c, mark, named);
    passes(*c.b, d + 1, end, next);
    if (named >= 0 && restarts_) frames_.pop_back();
    jump(top, emit({.op = Opcode::Again}));
    place(end);
    if (declared >= 0) emit({.op = Opcode::Restore, .a = declared});
    top_ = mark;
}

// A program's loop variable is a root local, declared before the loop's source is read and
// taken back where it ends: the register holding the count of declarations before it; -1 for
// any other loop, or one whose variable the machine holds.
// A held loop keeps the register too: its copy by name numbers its registers alike.
int Compiler::declare(const Code& c) {
    if (c.run != Resolved::runRootFor) return -1;
    int mark = temp();
    if (cached_) return -1;
    emit({.op = Opcode::Declare, .a = c.e->sym, .c = mark});
    return mark;
}

// The register a loop's pass value goes to. A program's loop variable has one of its own
// (named), bound to its cell each pass; in a held loop the value stays in its slot, the
// other register kept for the numbering. Any other loop's is its slot unless boxed.
int Compiler::loopVariable(const Code& c, int& named) {
    named = -1;
    if (c.run != Resolved::runRootFor) return c.boxed ? temp() : c.slot;
    named = temp();
    return cached_ ? c.slot : named;
}

// A held loop's counted or walking loop inside, as its copy by name has it: the count in
// mark, the value in var (the loop's own frame, popped after its passes).
void Compiler::framed(const Code& c, int mark, int var) {
    if (var >= 0 && restarts_) frames_.push_back({&c, mark, var, {}});
}

// Each pass of such a loop binds its value, in register var, to the variable's cell; so
// does a function's loop whose variable closures share.
void Compiler::bind(const Code& c, int var) {
    if (var == c.slot) return;
    if (c.run == Resolved::runFor)
        emit({.op = Opcode::PassCell, .a = c.slot, .c = var});
    else
        emit({.op = Opcode::Bind, .a = c.slot, .b = c.e->sym, .c = var});
}

// A program's loop that nothing in it can watch runs on its root locals in registers (their
// slots, which nothing else of a program uses): loaded where it starts when each has its
// cell, stored back where it ends. An error thrown out of it ends the run, which takes its
// declarations back: nothing reads those cells again. Without every cell, or once an
// operator table appeared, the resolved form runs it. False for any other node.
bool Compiler::heldLoop(const Code& c, int d, int target) {
    // A loop over a source that is not a range: quiet but for walking it, held while that
    // is an array's, which it finds before its first pass. A break or a continue in its test
    // or its source would leave to a loop around it, past where the registers are stored.
    bool walks = c.e->kind == K::EFor && c.a && !ranged(*c.a);
    auto still = [&](bool fields) {
        return walks ? !c.boxed && c.b && quiet(c.a, fields) && quiet(c.b, fields)
                     : (c.e->kind == K::EWhile || c.e->kind == K::EFor) && quiet(&c, fields);
    };
    bool fields = !still(false);
    if (fields && !heldWithFields(c, walks)) return false;
    if (!still(fields) || exits(c.a)) return false;
    if (guards_) {
        fallback(c, d, target);
        return true;
    }
    Instr held{.a = heldRow(c)};
    Label& walked = label();
    Label& end = label();
    Label& bail = label();
    std::vector<Restart> restarts;
    std::vector<Frame> outer = std::move(frames_);
    frames_.clear();
    held.op = Opcode::Hold;
    jump(walked, emit(held));
    bail_ = &bail;
    heldCopy(c, d, target, fields ? &restarts : nullptr);
    held.op = Opcode::Release;
    jump(end, emit(held));
    if (walks) {
        place(bail);
        jump(walked, emit(held));
    }
    restartStubs(restarts, held.a);
    place(walked);
    if (fields)
        copyByName(c, d, target, restarts);
    else
        fallback(c, d, target);
    frames_ = std::move(outer);
    place(end);
    return true;
}

// The loop on its root locals in registers; restarts, where its fields may start statements
// again, gathers them.
void Compiler::heldCopy(const Code& c, int d, int target, std::vector<Restart>* restarts) {
    cached_ = true;
    restarts_ = restarts;
    if (restarts) statements_.push_back({&c, 0});
    node(c, d, target, false);
    if (restarts) statements_.pop_back();
    restarts_ = nullptr;
    cached_ = false;
}

// The loop by name, as it compiles unheld, its statements' starts placed where restarts go on.
void Compiler::copyByName(const Code& c, int d, int target, std::vector<Restart>& restarts) {
    byName_ = true;
    resuming_ = &restarts;
    node(c, d, target, false);
    resuming_ = nullptr;
    byName_ = false;
}

// A loop whose field reads are all that keep it from being held is held all the same, where
// each of them can start its statement again by name: its held copy reads a field only where
// that runs no code, and otherwise goes on in a copy by name (compiled after it, which the
// operator tables' copy is too) from where the statement starts, nothing of it having run.
bool Compiler::heldWithFields(const Code& c, bool walks) const {
    if (guards_ || byName_) return false;
    return walks ? restartable(c.a, false) && restartable(c.b, false) : restartable(&c, false);
}

// Whether each field read in a held loop's statement can start the statement again: nothing
// in it writes before its last step, each declaration stands right in a block, and a counted
// loop's body leaves its variable alone.
bool Compiler::restartable(const Code* s, bool inBlock) {
    auto all = [](const std::vector<const Code*>& l) {
        return std::all_of(l.begin(), l.end(), [](const Code* x) { return restartable(x, true); });
    };
    if (!s) return true;
    switch (s->e->kind) {
    case K::EBlock: return (rootBlock(*s) || !declares(s)) && all(s->list);
    case K::EIf: return writeFree(s->a) && restartable(s->b, false) && restartable(s->c, false);
    case K::EWhile: return writeFree(s->a) && restartable(s->b, false);
    case K::EFor: return writeFree(s->a) && !rootWrites(s->b, s->slot) && restartable(s->b, false);
    case K::EVar: return inBlock && writeFree(s->a);
    case K::ESwitch:
        return !anywhere(s, [](const Code& x) {
            return x.e->kind == K::EField || x.e->kind == K::EVar || x.e->kind == K::ECall;
        });
    case K::EBinop:
        if (opOf(*s) == BinOp::Assign || updating(opOf(*s)))
            return writeFree(s->a) && writeFree(s->b) && writeFree(s->c);
        return writeFree(s);
    case K::EUnop:
        if (unopOf(*s) == UnOp::Inc || unopOf(*s) == UnOp::Dec) return writeFree(s->a);
        return writeFree(s);
    default: return writeFree(s);
    }
}

// Whether nothing in the node declares or writes a name or an element.
bool Compiler::writeFree(const Code* c) {
    return !anywhere(c, [](const Code& x) {
        K kind = x.e->kind;
        if (kind == K::EVar) return true;
        if (kind == K::EBinop) return opOf(x) == BinOp::Assign || updating(opOf(x));
        return kind == K::EUnop && (unopOf(x) == UnOp::Inc || unopOf(x) == UnOp::Dec);
    });
}

// A held loop's field read: where reading it may run code, the statement around it starts
// again by name.
void Compiler::heldField(const Code& c, int d, int target) {
    int mark = top_;
    int out = reserve(target);
    Operand o = operand(*c.a, d + 1, false);
    int into = out == o.reg ? temp() : out;
    restarting({.op = Opcode::HeldField, .a = o.reg, .c = into, .ka = o.k, .at = o.at, .code = &c});
    if (into != out) emit({.op = Opcode::Move, .a = into, .c = out});
    top_ = mark;
}

// A held loop's a[i] op= y: the array, its index, then y; a number element is updated in
// place, anything else starts the statement again by name, nothing written.
void Compiler::heldElement(const Code& c, int d, int target) {
    int mark = top_;
    Instr i{.op = Opcode::HeldElement, .bop = opOf(c), .dropped = target < 0, .c = reserve(target)};
    Operand a = operand(*c.a, d + 1, false);
    Operand k = operand(*c.c, d + 1, false);
    Operand v = operand(*c.b, d + 1, false);
    i.a = a.reg;
    i.ka = a.k;
    elementOperands(i, k, v);
    restarting(i);
    top_ = mark;
}

// A held loop's method call, its arguments made first, then its object, as the resolved form
// makes them: a method of a map, an array or a text runs in place; anything else starts the
// statement again by name. Two arguments or more go in registers in a row.
void Compiler::heldMethod(const Code& c, int d, int target) {
    int mark = top_;
    auto n = static_cast<int32_t>(c.list.size());
    Instr i{.op = Opcode::HeldMethod, .sense = true, .b = n, .c = reserve(target), .code = &c};
    if (n == 1) {
        Operand v = operand(*c.list[0], d + 1, false);
        i.also = v.reg;
        i.kb = v.k;
    } else if (n > 1) {
        i.also = top_;
        for (int k = 0; k < n; ++k) temp();
        for (int k = 0; k < n; ++k) node(*c.list[static_cast<size_t>(k)], d + 1, i.also + k, false);
    }
    Operand o = operand(*c.a, d + 1, false);
    i.a = o.reg;
    i.ka = o.k;
    i.at = o.at;
    restarting(i);
    top_ = mark;
}

// An operation that may start its statement again, with its way there. A method called
// before it in the statement may no longer change what it is called on: starting again
// would call that method a second time.
void Compiler::restarting(const Instr& i) {
    Open& s = statements_.back();
    if (s.changer >= 0) code_[static_cast<size_t>(s.changer)].sense = false;
    size_t at = emit(i);
    jump(restart(), at);
    s.changer = i.op == Opcode::HeldMethod ? static_cast<long>(at) : -1;
}

// The way into the copy by name at the statement compiled now, made once a statement.
Compiler::Label& Compiler::restart() {
    const Open& s = statements_.back();
    for (Restart& r : *restarts_)
        if (r.at == s.at) return *r.stub;
    std::vector<Frame> frames(frames_.begin(), frames_.begin() + static_cast<long>(s.around));
    restarts_->push_back({s.at, &label(), &label(), std::move(frames)});
    return *restarts_->back().stub;
}

// Each way in: the root locals back in their cells, then the frames around the statement
// declared by name as that copy has them there, outermost first.
void Compiler::restartStubs(const std::vector<Restart>& restarts, int32_t row) {
    for (const Restart& s : restarts) {
        place(*s.stub);
        Label& stored = label();
        jump(stored, emit({.op = Opcode::Release, .a = row}));
        place(stored);
        for (const Frame& f : s.frames) {
            int sym = f.var < 0 ? -1 : f.c->e->sym;
            emit({.op = Opcode::Declare, .a = sym, .c = f.mark});
            if (f.var >= 0) {
                emit({.op = Opcode::Move, .a = f.c->slot, .c = f.var});
                emit({.op = Opcode::Bind, .a = f.c->slot, .b = sym, .c = f.var});
            }
            for (const Code* v : f.declared)
                emit({.op = Opcode::DeclareRoot, .a = v->slot, .b = v->e->sym, .c = v->slot});
        }
        jump(*s.resume, emit({.op = Opcode::Jump}));
    }
}

// A held loop's row: how many root locals it loads, how many of them it writes, then their
// slots, the written ones first. Its counted loops' own variables live in registers only.
int32_t Compiler::heldRow(const Code& c) {
    std::vector<int> names, own;
    rootsIn(&c, names, own);
    auto has = [](const std::vector<int>& v, int s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    std::vector<int> written, read;
    for (int s : names) {
        std::vector<int>& to = rootWrites(&c, s) ? written : read;
        if (!has(own, s) && !has(to, s)) to.push_back(s);
    }
    auto at = static_cast<int32_t>(held_.size());
    held_.push_back(static_cast<int32_t>(written.size() + read.size()));
    held_.push_back(static_cast<int32_t>(written.size()));
    held_.insert(held_.end(), written.begin(), written.end());
    held_.insert(held_.end(), read.begin(), read.end());
    return at;
}

// Whether nothing in a program's node can watch or replace its root locals while it runs:
// every name in it is one or read where it stands, and it holds no call, field, return or
// node the resolved form would run (fields and methods only where they may start a statement
// again). A block's own declarations count as its loop's own locals: nothing there can find
// them by name, and the block would take them back.
bool Compiler::quiet(const Code* c, bool fields) {
    auto all = [fields](const std::vector<const Code*>& l) {
        return std::all_of(l.begin(), l.end(),
                           [fields](const Code* x) { return x && quiet(x, fields); });
    };
    auto named = [](const Code* c) { return c->e->a->kind == K::EIdent && isRoot(c->a); };
    auto inner = [fields](const Code* x) { return quiet(x, fields); };
    if (!c) return true;
    switch (c->e->kind) {
    case K::EConst:
    case K::EBreak:
    case K::EContinue: return true;
    case K::EIdent: return isRoot(c) || c->leaf == Code::Leaf::Dynamic; // read where it stands
    case K::EParent: return c->a && inner(c->a);
    case K::EField: return fields && c->a && inner(c->a); // read only where no code runs
    case K::ECall: // a method called only where it runs no code
        return fields && c->e->a->kind == K::EField && c->a && inner(c->a) && all(c->list);
    case K::EBlock: return all(c->list);
    case K::EVar: return c->run == Resolved::runRootVar && inner(c->a);
    case K::EBinop: {
        BinOp op = opOf(*c);
        if (!c->a || !c->b) return false;
        if (op == BinOp::Assign && c->e->a->kind == K::EArray)
            return c->c && inner(c->a) && inner(c->c) && inner(c->b);
        // An element updated in place, or its statement started again by name.
        if (updating(op) && c->e->a->kind == K::EArray)
            return fields && c->c && inner(c->a) && inner(c->c) && inner(c->b);
        if (op == BinOp::Assign || updating(op)) return named(c) && inner(c->b);
        return (combining(op) || op == BinOp::LOr || op == BinOp::LAnd) && inner(c->a) &&
               inner(c->b);
    }
    case K::EUnop:
        if (unopOf(*c) == UnOp::Inc || unopOf(*c) == UnOp::Dec) return named(c);
        return c->a && unopOf(*c) != UnOp::None && inner(c->a);
    case K::ETernary: return c->a && c->b && c->c && inner(c->a) && inner(c->b) && inner(c->c);
    case K::EIf: return c->a && c->b && inner(c->a) && inner(c->b) && inner(c->c);
    case K::EWhile:
    case K::EArray: return c->a && c->b && inner(c->a) && inner(c->b);
    case K::EFor:
        return !c->boxed && c->a && c->b && ranged(*c->a) && c->a->a && c->a->b && inner(c->a->a) &&
               inner(c->a->b) && inner(c->b);
    case K::ESwitch:
        return c->a && inner(c->a) && inner(c->c) &&
               std::all_of(c->list.begin(), c->list.end(),
                           [&](const Code* k) { return k && k->a && inner(k->a) && all(k->list); });
    default: return false;
    }
}

// The root locals a node names, and those its counted loops and blocks declare.
void Compiler::rootsIn(const Code* c, std::vector<int>& names, std::vector<int>& own) {
    if (!c) return;
    if (c->e->kind == K::EIdent && isRoot(c)) names.push_back(c->slot);
    if (c->e->kind == K::EFor || c->e->kind == K::EVar) own.push_back(c->slot);
    for (const Code* x : {c->a, c->b, c->c}) rootsIn(x, names, own);
    for (const Code* x : c->list) rootsIn(x, names, own);
}

// Whether a quiet node may write the root local in slot.
bool Compiler::rootWrites(const Code* c, int slot) {
    if (!c || c->isLeaf()) return false;
    K kind = c->e->kind;
    bool writing = (kind == K::EBinop && (opOf(*c) == BinOp::Assign || updating(opOf(*c)))) ||
                   (kind == K::EUnop && (unopOf(*c) == UnOp::Inc || unopOf(*c) == UnOp::Dec));
    if ((writing && c->a && c->a->slot == slot) || (kind == K::EFor && c->slot == slot))
        return true;
    if (rootWrites(c->a, slot) || rootWrites(c->b, slot) || rootWrites(c->c, slot)) return true;
    return std::any_of(c->list.begin(), c->list.end(),
                       [slot](const Code* x) { return rootWrites(x, slot); });
}

// A name whose value is in the register of its slot.
bool Compiler::held(const Code* c) const { return isLocal(c) || (cached_ && isRoot(c)); }

// Whether b may write such a name: a program's assignments to root locals name no slot.
bool Compiler::writes(const Code& b, const Code& name) const {
    return isRoot(&name) ? rootWrites(&b, name.slot) : Resolver::writes(&b, name.slot);
}

} // namespace rmscript
