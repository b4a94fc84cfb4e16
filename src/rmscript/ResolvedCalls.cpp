#include "rmscript/Resolved.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "dyn/Std.h"
#include "rmscript/ArgList.h"
#include "rmscript/BuiltinMembers.h"
#include "rmscript/Interp.h"
#include "rmscript/InterpReflection.h"
#include "rmscript/Machine.h"
#include "rmscript/Operators.h"
#include "rmscript/ResolvedInline.h"
#include "rmscript/Resolver.h"
#include "rmscript/Rules.h"
#include "rmscript/Scalar.h"
#include "rmscript/ScriptFunction.h"

namespace rmscript {

using dyn::Std;
using dyn::Value;

Status Resolved::runUnary(CodeRun& r, const Code& c, Value& out) {
    Value v;
    Status st = eval(r, *c.a, v);
    if (st != Status::Ok) return st;
    out = Rules::unary(static_cast<UnOp>(c.e->op), v);
    return Status::Ok;
}

// !v takes its operand as a condition.
Status Resolved::runNot(CodeRun& r, const Code& c, Value& out) {
    bool yes;
    Status st = truth(r, *c.a, yes);
    if (st == Status::Ok) out = Value(!yes);
    return st;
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

// One of the functions called in place here before the last one becomes the last one again.
[[gnu::always_inline]] inline bool Resolved::takeEarlier(const Code& c, uint64_t serial) {
    for (Code::Known& k : c.earlier)
        if (k.serial == serial) {
            std::swap(k.serial, c.calleeSerial);
            std::swap(k.callee, c.callee);
            return true;
        }
    return false;
}

// The function this site called in place last time, bound again: everything that made
// the call possible then holds for the same function now, but the operator table and
// the switch.
[[gnu::always_inline]] inline const ScriptFunction* Resolved::again(const Interp& in, const Code& c,
                                                                    const Value* bound) {
    if (!bound || !bound->isFunction()) return nullptr;
    const dyn::Function& f = bound->asFunction();
    // Only script functions carry tags, their serials.
    if (f.tag() != c.calleeSerial && !takeEarlier(c, f.tag())) [[unlikely]]
        return sameForm(in, c, f);
    auto& sf = static_cast<const ScriptFunction&>(f);
    return sf.interp() == &in && in.inPlace_ ? &sf : nullptr;
}

// Another function whose resolved form is the one the site called in place last time: a
// closure of the same node, made anew, or one of its siblings. Called in place the same way,
// once it is of this run's tree; the site remembers it from now on.
[[gnu::noinline]] const ScriptFunction* Resolved::sameForm(const Interp& in, const Code& c,
                                                           const dyn::Function& f) {
    if (!c.callee || f.tag() == 0) return nullptr;
    auto& sf = static_cast<const ScriptFunction&>(f);
    if (!in.ofThisRun(sf) || in.resolvedFor(sf) != c.callee) return nullptr;
    // Siblings called in turn (handlers made by one function) are each met again.
    remember(c, sf, c.callee);
    return &sf;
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
    if (const ScriptFunction* sf = again(r.in, c, bound)) {
        if (args.size() < static_cast<size_t>(c.callee->slots_)) [[unlikely]]
            return enterWider(r, c, site, args, out, *sf);
        return c.callee->enterAt(r.in, site, args.data(), out, *sf);
    }
    return callOther(r, c, site, bound, args, out, otherwise);
}

// The arguments ran this very site with a function that needs more locals than the list
// made before them holds: they move into a list as long.
[[gnu::noinline]] Status Resolved::enterWider(CodeRun& r, const Code& c, const Expr* site,
                                              ArgList& given, Value& out,
                                              const ScriptFunction& sf) {
    ArgList args(static_cast<size_t>(c.callee->slots_));
    for (size_t i = 0; i < c.list.size(); ++i) args[i] = std::move(given[i]);
    return c.callee->enterAt(r.in, site, args.data(), out, sf);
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

// The site's function called in place from now on; the one before it is remembered.
void Resolved::remember(const Code& c, const ScriptFunction& sf, const Resolved* code) {
    if (c.callee) {
        std::move_backward(c.earlier.begin(), c.earlier.end() - 1, c.earlier.end());
        c.earlier[0] = {c.calleeSerial, c.callee};
    }
    c.calleeSerial = sf.serial();
    c.callee = code;
}

// Whether n arguments reach the function's parameters in order, as the interpreter fits
// them: as many as it declares, or fewer, every one left out optional (the list's room past
// the arguments holds null, the value such a parameter takes).
bool Resolved::fitsInOrder(const ScriptFunction& sf, size_t n) {
    const auto& params = sf.node()->args;
    if (n > params.size() || n < static_cast<size_t>(sf.required())) return false;
    return std::all_of(params.begin() + static_cast<std::ptrdiff_t>(n), params.end(),
                       [](const auto& a) { return a.opt; });
}

// A function of this run's tree that the site did not call in place last time: called in
// place when its resolved form takes these arguments, and remembered.
[[gnu::noinline]] Status Resolved::callFirst(CodeRun& r, const Code& c, const ScriptFunction& sf,
                                             ArgList& args, Value& out) {
    Interp& in = r.in;
    size_t n = c.list.size();
    const Resolved* code = fitsInOrder(sf, n) ? in.resolvedFor(sf) : nullptr;
    if (!code) return in.callScript(sf, args.first(n), out);
    // The list was made before the arguments ran, which may have raised the site's room.
    if (static_cast<size_t>(code->slots_) > args.size()) {
        c.room = std::max(c.room, code->slots_);
        if (c.run == runCallBare) c.run = runCall;
        return in.callScript(sf, args.first(n), out);
    }
    remember(c, sf, code);
    return code->enterFrom(in, args.data(), out, sf);
}

// A resolved function of this run's own tree called with its exact arity gets the
// argument list as its locals; everything else goes through the interpreter's calls.
Status Resolved::runCall(CodeRun& r, const Code& c, Value& out) {
    ArgList args(argRoom(c));
    Status st = evalInto(r, c.list, args.data());
    if (st != Status::Ok) return st;
    return callArgs(r, c, args, out);
}

// The value a call's callee names where it stands, as peek finds it; a global or a local,
// the usual callees, without asking the leaf's other kinds.
[[gnu::always_inline]] inline const Value* Resolved::calleeAt(CodeRun& r, const Code& c) {
    if (c.leaf == Code::Leaf::Global) {
        r.in.curExpr_ = c.e;
        return r.in.global(c.e->sym);
    }
    if (c.leaf != Code::Leaf::Local) return peek(r, c);
    r.in.curExpr_ = c.e;
    return &r.slots[c.slot];
}

// The call of the callee named by c.a with its arguments made.
[[gnu::always_inline]] inline Status Resolved::callArgs(CodeRun& r, const Code& c, ArgList& args,
                                                        Value& out) {
    const Code& callee = *c.a;
    return callBound(r, c, callee.e, calleeAt(r, callee), args, out,
                     [&] { return callNamed(r, c, args, out); });
}

// The same without arguments while no callee needs slots: it runs on none.
Status Resolved::runCallBare(CodeRun& r, const Code& c, Value& out) {
    const Value* bound = calleeAt(r, *c.a);
    if (const ScriptFunction* sf = again(r.in, c, bound))
        return c.callee->enterAt(r.in, c.a->e, nullptr, out, *sf);
    return callBareOther(r, c, bound, out);
}

[[gnu::noinline]] Status Resolved::callBareOther(CodeRun& r, const Code& c, const Value* bound,
                                                 Value& out) {
    ArgList none(0);
    return callOther(r, c, c.a->e, bound, none, out, [&] { return callNamed(r, c, none, out); });
}

// A callee's value called, the call marked: a function of this run's tree in place, as a
// leaf's is (a handler taken from a table), anything else through the interpreter. The
// body is entered as callScript enters it.
[[gnu::always_inline]] inline Status
Resolved::calledValue(CodeRun& r, const Code& c, const Value& fn, ArgList& args, Value& out) {
    if (const ScriptFunction* sf = again(r.in, c, &fn))
        if (args.size() >= static_cast<size_t>(c.callee->slots_))
            return c.callee->enterFrom(r.in, args.data(), out, *sf);
    if (const ScriptFunction* sf = r.in.ownFunction(&fn)) return callFirst(r, c, *sf, args, out);
    return r.in.callValue(fn, args.first(c.list.size()), c.a->e, out);
}

// Any other callee is evaluated once the call is marked, then called.
[[gnu::noinline]] Status Resolved::callNamed(CodeRun& r, const Code& c, ArgList& args, Value& out) {
    Value fn;
    Status st = eval(r, *c.a, fn);
    if (st != Status::Ok) return st;
    return calledValue(r, c, fn, args, out);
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
    ArgList args(argRoom(c));
    Status st = evalInto(r, c.list, args.data());
    if (st != Status::Ok) return st;
    return methodWith(r, c, args, out);
}

// The call of a method, its arguments made.
[[gnu::always_inline]] inline Status Resolved::methodWith(CodeRun& r, const Code& c, ArgList& args,
                                                          Value& out) {
    const Value* p = peek(r, *c.a);
    if (p && p->isObject()) return callField(r, c, *p, args, out);
    return callOn(r, c, p, args, out);
}

// A machine's call, out of its dispatch loop, which must hold nothing that needs destroying
// (a computed jump out of a scope runs no destructors); here, where the calls inline.
Status Machine::call(CodeRun& r, const Instr& i, int nesting) const {
    const Code& c = *i.code;
    Value* R = r.slots;
    const ArgRef* x = args_.data() + i.a;
    ArgList args(Resolved::argRoom(c), static_cast<size_t>(i.b));
    Value* to = args.data();
    // Temporaries, the usual arguments, are taken over.
    for (const ArgRef* end = x + i.b; x != end; ++x, ++to) {
        if (x->take) [[likely]] {
            ArgList::moveInto(to, R[x->reg]);
            continue;
        }
        // A local's copy, more often than a constant's.
        const Value* from = x->k;
        if (!from) [[likely]]
            from = R + x->reg;
        ArgList::copyInto(to, *from);
    }
    r.in.nesting_ = nesting;
    Status st = i.also >= 0            ? callMade(r, i, args)
                : i.op == Opcode::Call ? Resolved::callArgs(r, c, args, R[i.c])
                                       : Resolved::methodWith(r, c, args, R[i.c]);
    r.in.nesting_ = nesting - i.depth;
    return st;
}

// The same for a callee or an object made by the compiled code, in R[also].
[[gnu::noinline]] Status Machine::callMade(CodeRun& r, const Instr& i, ArgList& args) {
    const Code& c = *i.code;
    Value* R = r.slots;
    if (i.op == Opcode::Method) return Resolved::methodOf(r, c, R[i.also], args, R[i.c]);
    if (!i.sense) r.in.markCall(c.a->e);
    return Resolved::calledValue(r, c, R[i.also], args, R[i.c]);
}

// The same when the object is a leaf and every argument a constant or a local: each is
// copied where it stands, when the call needs it. The object is looked at first, since
// copying the arguments runs nothing and the object's leaf is the node they leave current.
// A function called in place again is entered at once.
Status Resolved::runMethodCallPlain(CodeRun& r, const Code& c, Value& out) {
    const Value* p = peek(r, *c.a);
    if (!p || !p->isObject()) [[unlikely]]
        return callPlainOn(r, c, p, out);
    const Expr* field = c.e->a.get();
    const Value* fn = p->asDict().findHinted(field->name, field->number, field->fieldHint);
    const ScriptFunction* sf = fn && fn->isFunction() ? again(r.in, c, fn) : nullptr;
    if (!sf) [[unlikely]]
        return callFieldPlain(r, c, *p, out);
    r.in.startCall(field->a.get());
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

// A method of anything but a script object named by a leaf.
[[gnu::always_inline]] inline Status Resolved::callOn(CodeRun& r, const Code& c, const Value* p,
                                                      ArgList& args, Value& out) {
    if (!p) return callEvaluated(r, c, args, out);
    // A copy: the call may replace what holds the object.
    Value obj = *p;
    return callHost(r, c, obj, args, out);
}

// A method of an array, a text or a map that takes exactly these arguments is called as
// the interpreter would call it, without its general lookups.
[[gnu::noinline]] Status Resolved::callBuiltin(CodeRun& r, const Code& c, const Value& obj,
                                               ArgList& args, Value& out) {
    const Expr* field = c.e->a.get();
    std::span<const Value> given = args.first(c.list.size());
    const BuiltinMembers::Entry* e = BuiltinMembers::find(obj, field->name, field->builtin);
    if (!e || e->arity != static_cast<int>(given.size()))
        return r.in.callOn(obj, field, given, out);
    const Expr* site = field->a.get();
    r.in.markCall(site);
    return r.in.hostCall(site, out, [&] { return e->body(obj, given); });
}

// Anything but a script object, called on.
[[gnu::always_inline]] inline Status Resolved::callHost(CodeRun& r, const Code& c, const Value& obj,
                                                        ArgList& args, Value& out) {
    if (BuiltinMembers::holds(obj)) return callBuiltin(r, c, obj, args, out);
    return r.in.callOn(obj, c.e->a.get(), args.first(c.list.size()), out);
}

// A method of an object that is not a leaf, kept for the call.
[[gnu::noinline]] Status Resolved::callEvaluated(CodeRun& r, const Code& c, ArgList& args,
                                                 Value& out) {
    Value obj;
    if (Status st = eval(r, *c.a, obj); st != Status::Ok) return st;
    return methodOf(r, c, obj, args, out);
}

// The method of the object found, its arguments made.
Status Resolved::methodOf(CodeRun& r, const Code& c, const Value& obj, ArgList& args, Value& out) {
    if (!obj.isObject()) return callHost(r, c, obj, args, out);
    return callField(r, c, obj, args, out);
}

} // namespace rmscript
