#include "rmscript/Resolved.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "dyn/Std.h"
#include "rmscript/ArgList.h"
#include "rmscript/Compiler.h"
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

std::shared_ptr<const Resolved> Resolved::of(const Expr* function, bool closure) {
    auto r = std::make_shared<Resolved>();
    r->fn_ = function;
    using M = Resolver::Mode;
    if (!Resolver(*r, closure ? M::Closure : M::Function).function(function)) return nullptr;
    r->machine_ = Compiler::compile(*r);
    return r;
}

std::shared_ptr<const Resolved> Resolved::program(const Expr* root) {
    auto r = std::make_shared<Resolved>();
    if (!Resolver(*r, Resolver::Mode::Program).program(root)) return nullptr;
    r->machine_ = Compiler::compile(*r);
    return r;
}

// The walk's view of the run stays the interpreter's own: root locals live in its map. The
// compiled form's registers hold only its temporaries; its own block's declarations are
// taken back as that block's run would.
Status Resolved::runProgram(Interp& in, Value& out) const {
    InlineList<Ref<Cell>> cells(static_cast<size_t>(slots_));
    CodeCells own{cells.data(), nullptr, nullptr, static_cast<size_t>(slots_)};
    bool compiled = machine_ && machine_->fits(in.nesting_, in.inPlace_);
    ArgList registers(compiled ? static_cast<size_t>(slots_) : 0);
    CodeRun r{in, registers.data(), nullptr, &out, &own};
    Interp::ActiveRun walked(in, nullptr);
    struct Remembered {
        Interp& in;
        CodeCells* outer;
        ~Remembered() { in.programCells_ = outer; }
    } remembered{in, std::exchange(in.programCells_, &own)};
    if (!compiled) return in.finishReturned(eval(r, *body_, out));
    size_t mark = in.declared_.size();
    Status st = machine_->run(r, out);
    in.restore(mark);
    return in.finishReturned(st);
}

Status Resolved::call(Interp& in, std::span<const Value> args, Value& out,
                      const ScriptFunction& fn) const {
    ArgList slots(static_cast<size_t>(slots_));
    for (size_t i = 0; i < args.size(); ++i) slots[i] = args[i];
    return cells_ ? enterWithCells(in, slots.data(), out, fn) : enter(in, slots.data(), out);
}

Status Resolved::enterBoxed(Interp& in, Value* slots, Value& out, const ScriptFunction& fn) const {
    InlineList<Ref<Cell>> boxes(static_cast<size_t>(slots_));
    for (int p : boxedParams_) boxes[static_cast<size_t>(p)] = Cell::make(std::move(slots[p]));
    return enterCaptured(in, slots, out, fn, boxes.data());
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

// A function's own block; its last statement's value stays in out.
Status Resolved::runBodyPlain(CodeRun& r, const Code& c, Value& out) {
    Status st = Status::Ok;
    const Code& end = statements(r, c, out, st);
    return st != Status::Ok ? st : statement(r, end, out);
}

// A function's own block that ends in a return of a value: the return runs without its
// own dispatch, naming itself current and counting its nesting as its run would, and
// makes its value in out, the caller's place.
Status Resolved::runBody(CodeRun& r, const Code& c, Value& out) {
    Status st = Status::Ok;
    const Code& end = statements(r, c, out, st);
    if (st != Status::Ok) return st;
    r.in.curExpr_ = end.e;
    Interp::Nesting returning(r.in);
    // A return met inside the value ends the body all the same.
    return eval(r, *end.a, out);
}

CodeFn Resolved::bodyRunner(const Code& end) {
    if (!returns(end) || !end.a) return runBodyPlain;
    return end.a->isLeaf() ? runBodyLeaf : runBody;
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
    int32_t at;
    if (const dyn::Array* arr = localArray(r, *c.a, *c.b, at)) [[likely]] {
        out = static_cast<uint32_t>(at) < arr->size() ? (*arr)[static_cast<uint32_t>(at)]
                                                      : dyn::kNull;
        return Status::Ok;
    }
    // An array named by a leaf or read as such an element is read where it stands when its
    // index runs nothing.
    if (const Value* x =
            c.a->leaf == Code::Leaf::Element ? peekIndexApart(r, *c.a) : peek(r, *c.a)) {
        Scalar k;
        if (evalNumber(r, *c.b, k)) {
            Rules::readIndex(*x, indexOf(k), out);
            return Status::Ok;
        }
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
    declareRoot(r.in, r.cells->boxes[c.slot], c.e->sym, v);
    out = Value();
    return Status::Ok;
}

Status Resolved::runRootFunction(CodeRun& r, const Code& c, Value& out) {
    out = r.in.functiondecl(c.e, nullptr);
    if (c.e->hasName) r.in.setVar(c.e->name, out);
    return Status::Ok;
}

Status Resolved::runObject(CodeRun& r, const Code& c, Value& out) {
    return Rules::object(
        r.in, c.e, [&](size_t i, Value& v) { return eval(r, *c.list[i], v); }, out, c.distinct);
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

// Case values that are all constants are compared where they stand, in the walk's order;
// of the walk naming each one current, only the last one compared stays.
[[gnu::noinline]] Status Resolved::runConstantSwitch(CodeRun& r, const Code& c, Value& out) {
    const Value* s = subjectAt(r, c);
    return s ? selected(r, c, *s, out) : evaluatedSwitch(r, c, out);
}

// The same with Int case values in a table: an Int subject read in place finds its case
// there, any other one takes the comparisons.
Status Resolved::runJumpSwitch(CodeRun& r, const Code& c, Value& out) {
    const Value* s = subjectAt(r, c);
    if (!s) return evaluatedSwitch(r, c, out);
    if (!s->isInt()) [[unlikely]]
        return runConstantSwitch(r, c, out);
    return jump(r, c, s->asInt(), out);
}

// A subject that must run holds its value apart from the switch read in place: the runner
// of one that is neither a leaf nor a field.
[[gnu::noinline]] Status Resolved::evaluatedSwitch(CodeRun& r, const Code& c, Value& out) {
    Value s;
    Status st = eval(r, *c.a, s);
    if (st != Status::Ok) return st;
    return selected(r, c, s, out);
}

[[gnu::always_inline]] inline Status Resolved::selected(CodeRun& r, const Code& c, const Value& s,
                                                        Value& out) {
    if (s.isInt() && !c.jumps.empty()) return jump(r, c, s.asInt(), out);
    return compared(r, c, s, out);
}

// The subject where it stands, a leaf or a field of one, through the parentheses around
// it where their levels could not reach the nesting limit; null where it must run.
[[gnu::always_inline]] inline const Value* Resolved::subjectAt(CodeRun& r, const Code& c) {
    if (r.in.nesting_ >= c.nestingFrom) return nullptr;
    return peekField(r, *c.na);
}

// The subject against each case value in turn.
[[gnu::always_inline]] inline Status Resolved::compared(CodeRun& r, const Code& c,
                                                        const Value& subject, Value& out) {
    const Value* s = &subject;
    const Expr* last = nullptr;
    for (const Code* k : c.list)
        for (const Code* x : k->list) {
            const Value& v = x->e->value;
            last = x->e;
            bool same;
            if (v.isInt() && s->isInt()) {
                same = v.asInt() == s->asInt();
            } else if (v.isString() && s->isString()) {
                same = v.asString() == s->asString();
            } else {
                r.in.curExpr_ = last;
                same = Std::equals(v, *s);
            }
            if (same) {
                r.in.curExpr_ = last;
                return eval(r, *k->a, out);
            }
        }
    if (last) r.in.curExpr_ = last;
    if (c.c) return eval(r, *c.c, out);
    out = Value();
    return Status::Ok;
}

// An Int subject finds its case in the table, or else the default after the last value.
[[gnu::always_inline]] inline Status Resolved::jump(CodeRun& r, const Code& c, int32_t s,
                                                    Value& out) {
    auto k = static_cast<uint64_t>(int64_t(s) - c.jumpFrom);
    if (k < c.jumps.size())
        if (const Code* body = c.jumps[k].body) {
            r.in.curExpr_ = c.jumps[k].at;
            return statement(r, *body, out);
        }
    r.in.curExpr_ = c.last;
    if (c.c) return eval(r, *c.c, out);
    out = Value();
    return Status::Ok;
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
