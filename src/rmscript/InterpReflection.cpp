/*
 * Opens the interpreter to access by name: interp() builds its class from fields(), operations()
 * and frameOperations(), and extended() derives a second class from it. Expressions, frames and
 * cells cross this border as record values, which the record classes turn into the interpreter's
 * own pointers and back. Handlers that run script code hand onTree() a tree that owns the nodes,
 * and settle() then turns the status into a value or an exception. The operator table closes a
 * circle: its stock functions lead back into binopOn(), while replacedBinop() asks the table
 * whether an operator still follows the built-in rule.
 */
#include "rmscript/InterpReflection.h"

#include <array>

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "dyn/Reflect.h"
#include "dyn/Registry.h"
#include "dyn/Std.h"
#include "rmscript/CellRecord.h"
#include "rmscript/Enums.h"
#include "rmscript/ExprRecord.h"
#include "rmscript/FrameRecord.h"
#include "rmscript/InterpExtended.h"
#include "rmscript/Ops.h"
#include "rmscript/Resolved.h"
#include "rmscript/ScriptFunction.h"
#include "rmscript/Symbols.h"

namespace rmscript {

using dyn::Std;
using dyn::Value;

namespace {

// The operator texts that binops() gives an entry. A text left out here has no entry until a
// script sets one, and replacedBinop() then raises InvalidOp for it.
constexpr const char* kBinops[] = {"+",  "-",  "*",   "/",  "%",   "&",   "|",   "^",
                                   "<<", ">>", ">>>", "==", "!=",  ">=",  "<=",  ">",
                                   "<",  "||", "&&",  "=",  "...", "+=",  "-=",  "*=",
                                   "/=", "%=", "&=",  "|=", "^=",  "<<=", ">>=", ">>>="};
// Six characters long, which isStock() counts on with its literal 6; the two must change together.
constexpr const char* kStockPrefix = "binop ";

// A stock entry is known by its name alone: for "+=" the name must be "binop +=", 2 + 6 = 8
// characters. The stock function of "+" stored under "-" does not match there, so it is called
// like a replacement.
bool isStock(const Value& fn, const std::string& op) {
    if (!fn.isFunction()) return false;
    const std::string& name = fn.asFunction().name();
    return name.size() == op.size() + 6 && name.compare(0, 6, kStockPrefix) == 0 &&
           name.compare(6, op.size(), op) == 0;
}

// Null stands for "no table yet", so writing anything but a map makes the next binops() call build
// the stock table again.
Value mapOrNull(const Value& v) { return v.isDict() ? v : Value(); }

} // namespace

// The frame stack is the running program's: operations that rebuild or move it wait
// until the program has paused or ended.
void InterpReflection::idle(const Interp& in, const char* what) {
    // The text in what completes the message: "replace the frames" gives "Cannot replace the
    // frames while the program runs".
    if (in.running_ > 0)
        throw dyn::Error(std::string("Cannot ") + what + " while the program runs");
}

// The interpreter holds some nodes by raw pointer only, so their owner is parked in kept_: slot 0
// for curExpr, 1 for lastFunc, 2 for prevlastFunc, and 3 for the frames, which their setter fills
// itself. The old owner is released here, so a caller must store the new raw pointer right after.
// A value without a node leaves the slot empty.
void InterpReflection::keep(Interp& in, int slot, const Value& node) {
    auto& list = in.kept_[static_cast<size_t>(slot)];
    list.clear();
    if (ExprPtr p = ExprRecord::pointerOf(node)) list.push_back(std::move(p));
}

// Inside the interpreter an interrupt or abort travels as a status, but a by-name caller can only
// see a value or an exception. Every other status passes out through unchanged, and out is still
// null when the run wrote nothing.
Value InterpReflection::settle(Interp& in, Status st, Value out) {
    if (st == Status::Interrupt) throw HostSignal{false, in.interruptFlag_, 0, 0, {}};
    if (st == Status::Abort) throw in.abort_;
    return out;
}

Value InterpReflection::evaluate(Interp& in, const Value& node) {
    const Expr* e = ExprRecord::nodeOf(node);
    // Checked before any interpreter state is touched, so a value that is no expression fails
    // without side effects.
    if (!e) throw dyn::Error("Not an expression: " + dyn::Std::string(node));
    Value out;
    in.rebind(); // what it runs may declare names
    // Lives until the function returns, so it spans both the run and settle().
    Resolved::Exposed exposed(in);
    // The functions it makes keep the record's nodes.
    Status st = in.onTree(ExprRecord::pointerOf(node), [&] { return in.expr(e, out); });
    return settle(in, st, std::move(out));
}

Value InterpReflection::binops(Interp& in) {
    // The table is built once and kept. Later calls hand out the same one, so an entry changed by
    // a script is the entry that replacedBinop() finds.
    if (!in.binops_.isNull()) return in.binops_;
    Value table = Value::map();
    // A script can take a function out of the table and keep it longer than the interpreter lives.
    // Each function therefore holds a weak handle and checks it at every call, where a plain
    // reference would dangle.
    std::weak_ptr<Interp*> self = in.self_;
    for (const char* op : kBinops) {
        std::string text = op;
        // The name given here is what isStock() compares later; an entry made under another name
        // would count as replaced.
        table.asDict().set(
            text, dyn::HostFunction::make(kStockPrefix + text, 2,
                                          [self, text](std::span<const Value> args) {
                                              auto owner = self.lock();
                                              if (!owner || !*owner)
                                                  throw dyn::Error("The interpreter is gone");
                                              // The arguments are expression records, not values:
                                              // binopOn() needs the nodes themselves.
                                              return binopOn(**owner, text, args[0], args[1]);
                                          }));
    }
    in.setBinops(table);
    return table;
}

// A node made for one by-name call: evaluated in place, never cached, and no pointer to
// it outlives the call.
template <class F>
Value InterpReflection::onNode(Interp& in, Expr& node, const F& run) {
    // The node sits on the caller's stack, where a later call may reuse its address. Counting down
    // gives each one an id of its own, so it cannot be taken for an earlier by-name node.
    node.id = --in.byNameIds_;
    const Expr* cur = in.curExpr_;
    const Expr* frameCur = in.current().curExpr;
    // Restores the current expression of both the interpreter and its frame, also when the run
    // throws. Without it they would keep pointing at the caller's stack node after that is gone.
    struct Back {
        Interp& in;
        const Expr *cur, *frameCur;
        ~Back() {
            in.curExpr_ = cur;
            in.current().curExpr = frameCur;
        }
    } back{in, cur, frameCur};
    // The node has no place in the source, so it borrows the range of the expression being run, or
    // 0 when there is none.
    node.pmin = cur ? cur->pmin : 0;
    node.pmax = cur ? cur->pmax : 0;
    Value out;
    in.rebind();
    Resolved::Exposed exposed(in);
    // The functions its operands make keep them.
    auto operands = std::make_shared<Expr>();
    // The stack node cannot be owned by a tree, so a shared node carrying the same two children
    // takes that part for onTree().
    operands->a = node.a;
    operands->b = node.b;
    Status st = in.onTree(operands, [&] { return run(&node, out); });
    return settle(in, st, std::move(out));
}

// Builds a binary node around two operands and runs it. They go in unevaluated, which lets "=" see
// its target as a node instead of as that target's current value.
Value InterpReflection::binopOn(Interp& in, const std::string& op, const Value& a, const Value& b) {
    Expr node;
    node.kind = ExprKind::EBinop;
    node.name = op;
    node.op = static_cast<uint8_t>(binopCode(op));
    node.a = ExprRecord::pointerOf(a);
    node.b = ExprRecord::pointerOf(b);
    // Both operands must be expression records; a plain value such as 5 raises here, before
    // onNode() changes any state.
    if (!node.a || !node.b) throw dyn::Error("Operator " + op + " takes two expressions");
    return onNode(in, node, [&](const Expr* e, Value& out) { return in.evalBinop(e, out); });
}

namespace {

// Wraps a value that is already known as a node, so it can take the place of from in a tree. The
// kind stays at the default of Expr, and the range is copied so that positions still refer to the
// replaced source.
ExprPtr constNode(const Expr& from, Value v) {
    auto n = std::make_shared<Expr>();
    n->pmin = from.pmin;
    n->pmax = from.pmax;
    n->value = std::move(v);
    return n;
}

} // namespace

// The target with its object and index already evaluated, so that reading it and
// writing it back run them once.
ExprPtr InterpReflection::settled(Interp& in, const ExprPtr& t) {
    // Only field and array targets have parts to evaluate first. Other kinds, and null, come back
    // as they are.
    if (!t || (t->kind != ExprKind::EField && t->kind != ExprKind::EArray)) return t;
    // The change is made on a copy, since the original belongs to the program and must evaluate
    // its parts afresh next time. For a target like a[i++], the copy holds the array and the old i
    // as constants, so i goes up once although the target is read and then written.
    auto copy = std::make_shared<Expr>(*t);
    // The object is evaluated before the index, and any side effects of the two happen in that
    // order.
    copy->a = constNode(*t->a, evaluate(in, ExprRecord::of(t->a)));
    if (t->kind == ExprKind::EArray) copy->b = constNode(*t->b, evaluate(in, ExprRecord::of(t->b)));
    return copy;
}

// A function value made from argument records ({name, opt}), a body node, a name or
// null, and the captured locals or null. The made node owns itself as the tree.
Value InterpReflection::declare(Interp& in, std::span<const Value> a) {
    auto fn = std::make_shared<Expr>();
    fn->kind = ExprKind::EFunction;
    // The arguments come in the order parameters, body, name, captured locals. Only the body is
    // required.
    fn->a = ExprRecord::pointerOf(a[1]);
    if (!fn->a) throw dyn::Error("functiondecl takes a body node");
    fn->pmin = fn->a->pmin;
    fn->pmax = fn->a->pmax;
    fn->hasName = !a[2].isNull();
    if (fn->hasName) fn->name = Std::string(a[2]);
    // A function without a name gets symbol -1 instead of an interned empty text.
    fn->sym = fn->hasName ? Symbols::intern(fn->name) : -1;
    // Anything but an array means no parameters, and entries that are not records are passed over.
    if (a[0].isArray())
        for (auto& r : a[0].asArray()) {
            if (!r.isDict()) continue;
            ExprArg arg;
            arg.name = Std::string(r.asDict().get("name"));
            arg.sym = Symbols::intern(arg.name);
            arg.opt = Std::truth(r.asDict().get("opt"));
            fn->args.push_back(std::move(arg));
        }
    Ref<Locals> captured = FrameRecord::localsFrom(a[3]);
    // Read before the next line moves captured away; afterwards the pointer could no longer tell
    // whether there were any locals.
    bool closes = static_cast<bool>(captured);
    auto f = std::make_shared<ScriptFunction>(in.self_, fn, fn.get(), std::move(captured));
    // Only functions that captured locals are listed, so one without them adds nothing to
    // closures_.
    if (closes) in.closures_.push_back(f);
    return Value::function(std::move(f)); // held once: the cycle collector tracks it
}

// A compound assignment with its own combining function: the target's value and the
// operand's go through fn, and the result is assigned back.
Value InterpReflection::compound(Interp& in, const Value& fn, const Value& a, const Value& b) {
    // Settled first, because the target is used twice below: once to read the old value and once
    // to assign the new one.
    ExprPtr target = settled(in, ExprRecord::pointerOf(a));
    // A braced list is evaluated from left to right, so the target is read before the operand
    // runs. With x at 5, an operand of 3 and an adding fn, operands is {5, 3}.
    std::array<Value, 2> operands = {
        target ? evaluate(in, ExprRecord::of(target)) : evaluate(in, a), evaluate(in, b)};
    // assign() takes an expression, so the result is wrapped as a constant: in the example the
    // node holds 8, and x ends as 8.
    Expr value;
    value.kind = ExprKind::EConst;
    value.value = dyn::Reflect::call(fn, operands);
    return onNode(in, value,
                  [&](const Expr* e, Value& out) { return in.assign(target.get(), e, out); });
}

// Reads binops_ directly rather than through binops(), so the table must already exist as a map.
bool InterpReflection::replacedBinop(Interp& in, const Expr* e, Value& out, Status& st) {
    Value fn = in.binops_.asDict().get(e->name);
    if (fn.isNull()) in.error(ErrorDef::of(ErrorKind::InvalidOp, e->name));
    // The stock rule is left to the caller, with out and st untouched. Calling the stock function
    // instead would take the detour through binopOn() for the same operator.
    if (isStock(fn, e->name)) return false;
    // A replacement gets the operands as unevaluated records and decides itself whether and when
    // to evaluate them.
    std::array<Value, 2> args = {ExprRecord::of(e->a), ExprRecord::of(e->b)};
    st = in.callValue(fn, args, e, out);
    return true;
}

template <class B>
B& InterpReflection::fields(B& b) {
    using I = Interp;
    return b
        .field(
            "variables",
            [](I& in) {
                Value m = Value::map();
                // The slot index is the symbol number, and slots without a variable are skipped. A
                // variable that holds null is present and does appear.
                for (size_t s = 0; s < in.globals_.size(); ++s)
                    if (in.globals_[s].present)
                        m.asDict().set(Symbols::name(static_cast<int>(s)), in.globals_[s].v);
                return m;
            },
            [](I& in, const Value& v) {
                // The write replaces the globals instead of merging into them, and a value that is
                // no map leaves none.
                in.globals_.clear();
                Locals::changed();
                if (!v.isDict()) return;
                for (auto& k : v.asDict().keys()) in.setVar(k, v.asDict().get(k));
            })
        .field(
            "locals",
            [](I& in) {
                Resolved::Exposed exposed(in);
                return FrameRecord::localsValue(in.locals_);
            },
            [](I& in, const Value& v) {
                // A resolved body keeps no map of its own: the one there is its caller's,
                // which the walk would not replace either.
                if (in.activeRun_) return;
                Ref<Locals> l = FrameRecord::localsFrom(v);
                // A value that yields no locals gives a fresh, empty map, so locals_ is not left
                // null for code such as resolve, which uses it unchecked.
                in.locals_ = l ? l : Locals::make();
                in.rebind();
            })
        .field(
            "binops", [](I& in) { return binops(in); },
            [](I& in, const Value& v) { in.setBinops(mapOrNull(v)); })
        .field("depth", &I::depth_)
        .field("inTry", &I::inTry_)
        .field(
            "declared",
            [](I& in) {
                // Each record pairs a declared name with the cell kept as old. The order is part
                // of the meaning, because restore takes a position in this list.
                dyn::Array a;
                for (auto& d : in.declared_) {
                    Value rec = Value::object();
                    rec.asDict().set("n", Value(Symbols::name(d.sym)));
                    rec.asDict().set("old", CellRecord::of(d.old));
                    a.push_back(rec);
                }
                return Value::array(std::move(a));
            },
            [](I& in, const Value& v) {
                in.declared_.clear();
                in.rebind();
                if (!v.isArray()) return;
                for (auto& rec : v.asArray()) {
                    // Entries that are not records are dropped, which moves the later ones to
                    // lower positions.
                    if (!rec.isDict()) continue;
                    in.declared_.push_back(
                        {Symbols::intern(dyn::Std::string(rec.asDict().get("n"))),
                         CellRecord::cellOf(rec.asDict().get("old"))});
                }
            })
        .field(
            "stackframes",
            [](I& in) {
                dyn::Array a;
                for (auto& f : in.frames_) a.push_back(FrameRecord::of(f));
                return Value::array(std::move(a));
            },
            [](I& in, const Value& v) {
                idle(in, "replace the frames");
                std::vector<Frame> frames;
                // A frame holds its curExpr as a raw pointer, so the owners of all those nodes are
                // collected in slot 3.
                auto& keepFrames = in.kept_[3];
                keepFrames.clear();
                if (v.isArray())
                    for (auto& r : v.asArray()) {
                        frames.push_back(FrameRecord::frameOf(r));
                        if (ExprPtr p = ExprRecord::pointerOf(dyn::Reflect::get(r, "curExpr")))
                            keepFrames.push_back(p);
                    }
                // There is always at least a root frame, otherwise the lowered active_ below would
                // become -1.
                if (frames.empty()) frames.emplace_back();
                // A root frame given without locals works on the interpreter's current ones.
                if (!frames[0].locals) frames[0].locals = in.locals_;
                in.frames_ = std::move(frames);
                // Replacing five frames by two while frame 4 was active makes frame 1 active; an
                // index that still fits stays.
                in.active_ = std::min(in.active_, static_cast<int>(in.frames_.size()) - 1);
            })
        .field(
            "activestackframe", [](I& in) { return in.active_; },
            [](I& in, int32_t v) {
                // An index off the stack would make every frame operation read past it.
                idle(in, "move the frame");
                // With three frames, 7 becomes 2 and -1 becomes 0.
                in.active_ = std::clamp(v, 0, static_cast<int32_t>(in.frames_.size()) - 1);
            })
        .field(
            "curExpr", [](I& in) { return ExprRecord::of(in.curExpr_); },
            [](I& in, const Value& v) {
                keep(in, 0, v);
                in.curExpr_ = ExprRecord::nodeOf(v);
            })
        .field(
            "lastFunc", [](I& in) { return ExprRecord::of(in.lastFunc_); },
            [](I& in, const Value& v) {
                keep(in, 1, v);
                in.lastFunc_ = ExprRecord::nodeOf(v);
            })
        .field(
            "prevlastFunc", [](I& in) { return ExprRecord::of(in.prevlastFunc_); },
            [](I& in, const Value& v) {
                keep(in, 2, v);
                in.prevlastFunc_ = ExprRecord::nodeOf(v);
            })
        .field("firstCall", &I::firstCall_)
        .field(
            "stepexpr", [](I& in) { return ExprRecord::of(in.stepexpr_); },
            [](I& in, const Value& v) {
                idle(in, "replace the program");
                // This field owns its node, so it needs no kept_ slot, unlike the expression
                // fields above.
                in.stepexpr_ = ExprRecord::pointerOf(v);
                // Cleared so that a finished earlier program does not make the new one count as
                // finished too.
                in.stepFinished_ = false;
            })
        .field("stepreturn", &I::stepreturn_);
}

template <class B>
B& InterpReflection::operations(B& b) {
    using I = Interp;
    using A = std::span<const Value>;
    // Turns an argument into an owning pointer or raises. Handlers capture it by copy, because
    // they outlive this function.
    auto node = [](const Value& v) {
        ExprPtr p = ExprRecord::pointerOf(v);
        if (!p) throw dyn::Error("Not an expression: " + dyn::Std::string(v));
        return p;
    };
    // The number after each name is the argument count, and it must cover the highest index its
    // handler reads from a.
    return b.rawMethod("get", 2, [](I& in, A a) { return in.get(a[0], dyn::Std::string(a[1])); })
        .rawMethod("set", 3, [](I& in, A a) { return in.set(a[0], dyn::Std::string(a[1]), a[2]); })
        .rawMethod("step", 0, [](I& in, A) { return Value(in.step()); })
        .rawMethod("edef", 1, [node](I&, A a) { return Enums::of(node(a[0])); })
        .rawMethod("expr", 1, [](I& in, A a) { return evaluate(in, a[0]); })
        .rawMethod("call", 3,
                   [](I&, A a) {
                       // Anything but an array counts as an empty argument list, here as in fcall
                       // and cnew.
                       std::vector<Value> args =
                           a[2].isArray() ? a[2].asArray() : std::vector<Value>{};
                       return dyn::Reflect::call(a[1], args);
                   })
        .rawMethod(
            "fcall", 3,
            [](I&, A a) {
                std::vector<Value> args = a[2].isArray() ? a[2].asArray() : std::vector<Value>{};
                return dyn::Reflect::call(dyn::Reflect::get(a[0], dyn::Std::string(a[1])), args);
            })
        .rawMethod("cnew", 2,
                   [](I& in, A a) {
                       std::string name = dyn::Std::string(a[0]);
                       std::vector<Value> args =
                           a[1].isArray() ? a[1].asArray() : std::vector<Value>{};
                       // A registered class wins over a script variable of the same name.
                       if (dyn::Registry::global().find(name))
                           return dyn::Reflect::create(name, args);
                       Value v = in.getVar(name);
                       if (v.isClass()) return v.asClass()->create(args);
                       // A variable that exists but holds no class is reported just like an
                       // unknown name.
                       in.error(ErrorDef::of(ErrorKind::UnknownVariable, name));
                   })
        .rawMethod("error", 1,
                   [](I& in, A a) -> Value {
                       ErrorDef d;
                       // The value is converted before it is raised, so a wrong argument gives its
                       // own message instead of a made-up script error.
                       if (!Enums::toErrorDef(a[0], d))
                           throw dyn::Error("Not an error kind: " + dyn::Std::string(a[0]));
                       in.error(d);
                   })
        .rawMethod("initOps", 0,
                   [](I& in, A) {
                       // The table is dropped first, since binops() would otherwise return the
                       // present one with its replaced entries.
                       in.setBinops(Value());
                       binops(in);
                       return Value();
                   })
        .rawMethod("execute", 1, [node](I& in, A a) { return in.execute(node(a[0])); })
        .rawMethod("restore", 1,
                   [](I& in, A a) {
                       in.rebind();
                       // With two declarations, 5 is taken as 2 and -1 as 0, so the position never
                       // lies outside the list.
                       in.restore(static_cast<size_t>(std::clamp<int32_t>(
                           dyn::Std::toInt(a[0]), 0, static_cast<int32_t>(in.declared_.size()))));
                       return Value();
                   })
        .rawMethod("resolve", 1,
                   [](I& in, A a) {
                       std::string name = dyn::Std::string(a[0]);
                       Resolved::Exposed exposed(in);
                       // Locals hide globals of the same name, so they are searched first.
                       if (Cell* c = in.locals_->find(Symbols::intern(name))) return c->r;
                       // Asking hasVar() first keeps an unknown name, which is an error, apart
                       // from a variable that holds null.
                       if (!in.hasVar(name))
                           in.error(ErrorDef::of(ErrorKind::UnknownVariable, name));
                       return in.getVar(name);
                   })
        .rawMethod("markCall", 1,
                   [](I& in, A a) {
                       keep(in, 1, a[0]);
                       in.markCall(ExprRecord::nodeOf(a[0]));
                       return Value();
                   })
        .rawMethod("unmarkCall", 0,
                   [](I& in, A) {
                       in.unmarkCall();
                       return Value();
                   })
        .rawMethod("initStack", 0,
                   [](I& in, A) {
                       idle(in, "reset the stack");
                       in.initStack();
                       return Value();
                   })
        .rawMethod("duplicate", 1,
                   [](I&, A a) {
                       // Only the top level is copied: a nested map is shared with the original.
                       // Anything that is no map gives null.
                       if (!a[0].isDict()) return Value();
                       Value copy = Value::map();
                       for (auto& k : a[0].asDict().keys())
                           copy.asDict().set(k, a[0].asDict().get(k));
                       return copy;
                   })
        .rawMethod("throwAbort", 1,
                   [](I& in, A a) -> Value { in.throwAbort(dyn::Std::string(a[0])); })
        .rawMethod("throwInterrupt", 1,
                   [](I& in, A a) -> Value { in.throwInterrupt(dyn::Std::truth(a[0])); })
        .rawMethod("exprReturn", 1,
                   [node](I& in, A a) {
                       Value out;
                       in.rebind();
                       // The local pointer keeps the body alive while exprReturn() works on the
                       // raw one.
                       ExprPtr body = node(a[0]);
                       Status st = in.onTree(body, [&] { return in.exprReturn(body.get(), out); });
                       return settle(in, st, std::move(out));
                   })
        .rawMethod("assign", 2, [](I& in, A a) { return binopOn(in, "=", a[0], a[1]); })
        .rawMethod("functiondecl", 4, [](I& in, A a) { return declare(in, a); })
        .rawMethod("evalAssignOp", 4, [](I& in, A a) { return compound(in, a[1], a[2], a[3]); })
        .rawMethod("assignOp", 2,
                   [](I& in, A a) {
                       // The entry is named "assign +=" rather than "binop +=", so isStock() turns
                       // it down and replacedBinop() calls it. The operands arrive unevaluated,
                       // and compound() reads, combines and writes back through fn.
                       std::weak_ptr<Interp*> self = in.self_;
                       Value fn = a[1];
                       binops(in).asDict().set(
                           Std::string(a[0]),
                           dyn::HostFunction::make("assign " + Std::string(a[0]), 2,
                                                   [self, fn](std::span<const Value> ops) {
                                                       auto owner = self.lock();
                                                       if (!owner || !*owner)
                                                           throw dyn::Error(
                                                               "The interpreter is gone");
                                                       return compound(**owner, fn, ops[0], ops[1]);
                                                   }));
                       return Value();
                   })
        .rawMethod("increment", 3,
                   [node](I& in, A a) {
                       Expr e;
                       e.kind = ExprKind::EUnop;
                       // Only the sign counts: 0 and above gives "++", and below 0 gives "--".
                       bool up = Std::toInt(a[2]) >= 0;
                       e.name = up ? "++" : "--";
                       e.op = static_cast<uint8_t>(unopCode(e.name));
                       e.prefix = Std::truth(a[1]);
                       e.a = node(a[0]);
                       return onNode(
                           in, e, [&](const Expr* x, Value& out) { return in.evalUnop(x, out); });
                   })
        .rawMethod("whileLoop", 2,
                   [node](I& in, A a) {
                       Expr e;
                       e.kind = ExprKind::EWhile;
                       e.a = node(a[0]);
                       e.b = node(a[1]);
                       // The loop writes no value, so a run that ends normally returns null.
                       // Stepping has its own evaluator, chosen when the call is made.
                       return onNode(in, e, [&](const Expr* x, Value&) {
                           return in.stepping_ ? in.evalWhileStepping(x) : in.evalWhile(x);
                       });
                   })
        .rawMethod("forLoop", 3,
                   [node](I& in, A a) {
                       // The arguments are the loop variable's name, what it runs over, and the
                       // body. The name is interned because the node carries its symbol too.
                       Expr e;
                       e.kind = ExprKind::EFor;
                       e.name = Std::string(a[0]);
                       e.sym = Symbols::intern(e.name);
                       e.a = node(a[1]);
                       e.b = node(a[2]);
                       return onNode(in, e, [&](const Expr* x, Value&) {
                           return in.stepping_ ? in.evalForStepping(x) : in.evalFor(x);
                       });
                   })
        .rawMethod("isFirstCall", 0, [](I& in, A) { return Value(in.isFirstCall()); })
        .rawMethod("makeIterator", 1, [](I& in, A a) { return in.makeIterator(a[0]); })
        .rawMethod("getStackPMin", 1,
                   [](I& in, A a) {
                       int i = dyn::Std::toInt(a[0]);
                       // An index outside the stack answers 0 instead of reading past the frames;
                       // getStackFunction answers null.
                       return Value(i >= 0 && i < in.getStackDepth() ? in.getStackPMin(i) : 0);
                   })
        .rawMethod("getStackFunction", 1,
                   [](I& in, A a) {
                       int i = dyn::Std::toInt(a[0]);
                       return i >= 0 && i < in.getStackDepth() ? Value(in.frame(i).functionname)
                                                               : Value();
                   })
        .rawMethod("getStackDepth", 0, [](I& in, A) { return Value(in.getStackDepth()); })
        .rawMethod("initVariables", 0,
                   [](I& in, A) {
                       in.initVariables();
                       return Value();
                   })
        .rawMethod("loadexpression", 1,
                   [node](I& in, A a) {
                       idle(in, "load a program");
                       in.loadexpression(node(a[0]));
                       return Value();
                   })
        .rawMethod("preloadfunctions", 1, [node](I& in, A a) {
            in.preloadfunctions(node(a[0]));
            return Value();
        });
}

template <class B>
B& InterpReflection::frameOperations(B& b) {
    using I = Interp;
    using A = std::span<const Value>;
    // Leaving the root frame would leave no current frame at all.
    auto belowRoot = [](I& in) {
        // The running check comes first, so a call made during a run gets that message even in the
        // root frame.
        idle(in, "leave a frame");
        if (in.active_ <= 0) throw dyn::Error("No frame to leave");
    };
    return b
        .rawMethod("stack_newframe", 0,
                   [](I& in, A) {
                       idle(in, "enter a frame");
                       return Value(in.stack_newframe());
                   })
        .rawMethod("stack_exitframe", 0,
                   [belowRoot](I& in, A) {
                       belowRoot(in);
                       in.stack_exitframe();
                       return Value();
                   })
        .rawMethod("stack_interruptframe", 0,
                   [belowRoot](I& in, A) {
                       belowRoot(in);
                       in.stack_interruptframe();
                       return Value();
                   })
        .rawMethod("stack_restartframe", 0,
                   [](I& in, A) {
                       idle(in, "restart a frame");
                       in.stack_restartframe();
                       return Value();
                   })
        .rawMethod("stack_getcurrent", 0, [](I& in, A) { return FrameRecord::of(in.current()); });
}

const dyn::Class& InterpReflection::interp() {
    // A local static is set up once, on the first call, and every later call returns the same
    // class.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        // The enums and record classes are registered first, because the fields and operations
        // below take and return their values.
        Enums::registerAll();
        ExprRecord::reflection();
        FrameRecord::reflection();
        dyn::ClassBuilder<Interp> b("rmscript.Interp");
        // Arguments to the constructor are ignored, so each new interpreter starts in its default
        // state.
        b.factory([](std::span<const Value>) { return std::make_shared<Interp>(); });
        b.empty([] { return std::make_shared<Interp>(); });
        fields(b);
        operations(b);
        frameOperations(b);
        return b.build();
    }();
    return cls;
}

const dyn::Class& InterpReflection::extended() {
    using A = std::span<const Value>;
    // Naming interp() as the parent builds that class first if needed. Only get and set are given
    // anew, bound to InterpExtended's own versions; the other names come from the parent.
    static const dyn::Class& cls =
        dyn::ClassBuilder<InterpExtended>("rmscript.InterpExtended", &interp())
            .factory([](A) { return std::make_shared<InterpExtended>(); })
            .empty([] { return std::make_shared<InterpExtended>(); })
            .rawMethod("get", 2,
                       [](InterpExtended& in, A a) { return in.get(a[0], dyn::Std::string(a[1])); })
            .rawMethod(
                "set", 3,
                [](InterpExtended& in, A a) { return in.set(a[0], dyn::Std::string(a[1]), a[2]); })
            .build();
    return cls;
}

} // namespace rmscript
