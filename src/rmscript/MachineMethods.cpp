#include "rmscript/Machine.h"

#include <cstring>
#include <new>

#include "rmscript/ArgList.h"
#include "rmscript/BuiltinMembers.h"
#include "rmscript/Interp.h"
#include "rmscript/ResolvedInline.h"

// The machine's set-up and its slower ways into the methods of the built-in kinds, each out
// of line: the dispatch loop keeps its own frame small.
namespace rmscript {

using dyn::Value;

void Machine::jumpsInBytes() {
    auto bytes = [](int32_t& to) {
        if (to >= 0) to *= static_cast<int32_t>(sizeof(Instr));
    };
    for (Instr& i : code_) {
        bytes(i.to);
        bytes(i.onBreak);
        bytes(i.onContinue);
    }
    for (CaseRef& c : cases_) bytes(c.to);
}

[[gnu::noinline]] const BuiltinMembers::Entry* Machine::builtinInCell(CodeRun& r, const Code& c,
                                                                      const Value*& obj) {
    obj = Resolved::peek(r, *c.a);
    return obj ? builtinOf(c, *obj) : nullptr;
}

// The same with its arguments side by side, out of line: the usual call keeps a small frame.
// Without a function among them the method runs no script code, so the registers and
// constants they stand in outlive it unchanged: the list borrows their bytes, taking no
// count and letting go of nothing.
[[gnu::noinline]] Status Machine::listedMethod(CodeRun& r, const Instr& i,
                                               const BuiltinMembers::Entry& e, const Value& on,
                                               int nesting) const {
    Value* R = r.slots;
    const ArgRef* x = args_.data() + i.a;
    auto n = static_cast<size_t>(i.b);
    bool functions = false;
    for (size_t k = 0; k < n; ++k)
        functions = functions || (x[k].k ? *x[k].k : R[x[k].reg]).isFunction();
    if (!functions) {
        alignas(Value) unsigned char bytes[kFewArgs * sizeof(Value)];
        for (size_t k = 0; k < n; ++k)
            std::memcpy(bytes + k * sizeof(Value),
                        static_cast<const void*>(x[k].k ? x[k].k : &R[x[k].reg]), sizeof(Value));
        return directMethod(
            r, i, e, on,
            std::span<const Value>(std::launder(reinterpret_cast<const Value*>(bytes)), n));
    }
    // A function among them may run code that replaces what holds the object or them.
    ArgList given(n);
    for (size_t k = 0; k < n; ++k) given[k] = x[k].k ? *x[k].k : R[x[k].reg];
    Value obj = on;
    return hostMethod(r, i, e, nesting, obj, given.span());
}

// A method given a function, which it may call back: the call may pause, as a host call may.
Status Machine::hostMethod(CodeRun& r, const Instr& i, const BuiltinMembers::Entry& e, int nesting,
                           const Value& obj, std::span<const Value> args) {
    Interp& in = r.in;
    const Expr* site = i.code->e->a->a.get();
    in.nesting_ = nesting;
    in.markCall(site);
    Status st = in.hostCall(site, r.slots[i.c], [&] { return e.body(obj, args); });
    in.nesting_ = nesting - i.depth;
    return st;
}

// A held loop's method of a map, an array or a text on its arguments, called as the resolved
// form calls it; false, nothing run, for another receiver, a name the kind has no method of,
// a function among the arguments (called back, it may pause the run or look names up), or a
// method that changes its receiver where the statement may still start again after it.
[[gnu::noinline]] bool Machine::heldMethod(CodeRun& r, const Instr& i, const Value& on) {
    if (!BuiltinMembers::holds(on)) [[unlikely]]
        return false;
    const Code& c = *i.code;
    const Expr* field = c.e->a.get();
    const BuiltinMembers::Entry* e = BuiltinMembers::find(on, field->name, field->builtin);
    if (!e || e->arity < 0 || (e->changes && !i.sense)) [[unlikely]]
        return false;
    const Value* given = i.b == 1 && i.kb ? i.kb : r.slots + i.also;
    auto args = std::span<const Value>(given, static_cast<size_t>(i.b));
    for (const Value& x : args)
        if (x.isFunction()) [[unlikely]]
            return false;
    // No host code runs there to pause or to call back: the interpreter's host call adds nothing.
    r.in.markCall(field->a.get());
    r.slots[i.c] = BuiltinMembers::call(*e, on, args);
    return true;
}

} // namespace rmscript
