// The tree walk's frames and calls: script functions, methods and host functions.
#include "rmscript/Interp.h"

#include <typeinfo>

#include "dyn/Class.h"
#include "dyn/Error.h"
#include "dyn/Function.h"
#include "dyn/Reflect.h"
#include "rmscript/ArgList.h"
#include "rmscript/BuiltinMembers.h"
#include "rmscript/Resolved.h"
#include "rmscript/ScriptFunction.h"

namespace rmscript {

using dyn::Value;

// ---- frames

bool Interp::stack_newframe() {
    ++active_;
    if (static_cast<size_t>(active_) < frames_.size()) {
        Frame& f = current();
        depth_ = f.depth;
        locals_ = f.locals;
        return false;
    }
    Frame& f = frames_.emplace_back();
    f.depth = depth_;
    f.locals = locals_;
    f.declaredAtEntry = static_cast<int>(declared_.size());
    return true;
}

void Interp::stack_interruptframe() {
    --active_;
    Frame& f = current();
    depth_ = f.depth;
    locals_ = f.locals;
}

void Interp::stack_exitframe() {
    restore(static_cast<size_t>(current().declaredAtEntry));
    frames_.resize(static_cast<size_t>(active_));
    --active_;
    Frame& f = current();
    depth_ = f.depth;
    locals_ = f.locals;
}

void Interp::stack_restartframe() {
    current().cache.clear();
    resetMarkers();
}

void Interp::dropFramesAbove(size_t index) { frames_.resize(index + 1); }

// ---- calls

Status Interp::evalCall(const Expr* e, Value& out) {
    const ExprPtr* items = e->list.data();
    size_t n = e->list.size();
    ArgList args(n);
    for (size_t i = 0; i < n; ++i) {
        Status st = operand(items[i].get(), args[i]);
        if (st != Status::Ok) return st;
    }
    const Expr* callee = e->a.get();
    if (callee->kind == ExprKind::EField) {
        Value obj;
        Status st = operand(callee->a.get(), obj);
        if (st != Status::Ok) return st;
        return callOn(obj, callee, args.span(), out);
    }
    markCall(callee);
    if (const ScriptFunction* sf = ownFunction(peek(callee)))
        return callScript(*sf, args.span(), out);
    Value fn;
    Status st = operand(callee, fn);
    if (st != Status::Ok) return st;
    return callValue(fn, args.span(), callee, out);
}

Status Interp::callOn(const Value& obj, const Expr* field, std::span<const Value> args,
                      Value& out) {
    if (obj.isNull()) error(ErrorDef::of(ErrorKind::InvalidAccess, field->name));
    markCall(field->a.get());
    return callMethod(obj, field, args, out);
}

Status Interp::callMethod(const Value& obj, const Expr* field, std::span<const Value> args,
                          Value& out) {
    if (obj.isObject()) {
        const Value* fn = obj.asDict().findHinted(field->name, field->key(), field->fieldHint);
        if (stepping_) fn = methodStarted(field, fn);
        if (fn && fn->isFunction()) return callKept(*fn, args, field->a.get(), out);
    }
    if (const dyn::Class* cls = obj.isInstance() ? obj.asClass() : nullptr)
        return hostCall(field->a.get(), out, [&] {
            return cls->callMember(obj, cls->findMember(field->name, field->member), field->name,
                                   args);
        });
    if (auto* e = BuiltinMembers::find(obj, field->name, field->builtin); e && e->arity >= 0)
        return hostCall(field->a.get(), out, [&] { return BuiltinMembers::call(*e, obj, args); });
    return hostCall(field->a.get(), out,
                    [&] { return dyn::Reflect::callMethod(obj, field->name, args); });
}

// A stepped method call resumes with the function it started, as a walked one runs it to
// the end: its body may have replaced the field. The call site's field node has no value of
// its own in the frame, so its entry keeps the function.
const Value* Interp::methodStarted(const Expr* field, const Value* found) {
    Frame& f = current();
    if (const Value* kept = f.find(field->id)) return kept;
    if (found && found->isFunction()) f.cache.emplace_back(field->id, *found);
    return found;
}

// A function kept in a script object's record: one of this run's tree is called where it
// stands (its nodes live as long as the run), any other on a copy, since its call may
// replace the field.
Status Interp::callKept(const Value& fn, std::span<const Value> args, const Expr* site,
                        Value& out) {
    if (const ScriptFunction* sf = ownFunction(&fn)) return callScript(*sf, args, out);
    Value held = fn;
    return callValue(held, args, site, out);
}

Status Interp::callValue(const Value& fn, std::span<const Value> args, const Expr* site,
                         Value& out) {
    if (!fn.isFunction()) return hostCall(site, out, [&] { return dyn::Reflect::call(fn, args); });
    const dyn::Function& f = fn.asFunction();
    if (typeid(f) == typeid(ScriptFunction)) {
        auto& sf = static_cast<const ScriptFunction&>(f);
        if (sf.interp() == this) return callScript(sf, args, out);
    }
    return hostCall(site, out, [&] { return f.call(args); });
}

Status Interp::signal(const HostSignal& s) {
    if (!s.abort) return interrupt(s.flag);
    abort_ = s;
    return Status::Abort;
}

void Interp::outOfBudget() const { error(ErrorDef::of(ErrorKind::TooDeep, "script ran too long")); }

// As markCall then spend leave it.
void Interp::outOfBudgetAt(const Expr* site) {
    lastFunc_ = site;
    outOfBudget();
}

Status Interp::callScript(const ScriptFunction& fn, std::span<const Value> args, Value& out) {
    spend();
    unmarkCall();
    if (args.size() != fn.node()->args.size()) return callFitted(fn, args, out);
    return enterScript(fn, args, out);
}

namespace {

// Values taken from the thread's list arena for a frame's life: no heap allocation per
// call, and none inline in the frame, which a recursion through it stacks (a list there
// would meet the stack's limit at another depth in each form).
class ArenaValues {
public:
    explicit ArenaValues(size_t n) : data_(ListArena<Value>::take(n)), n_(n) {}
    ~ArenaValues() { ListArena<Value>::give(data_, n_); }
    ArenaValues(const ArenaValues&) = delete;
    ArenaValues& operator=(const ArenaValues&) = delete;
    Value& operator[](size_t i) { return data_[i]; }
    std::span<const Value> span() const { return {data_, n_}; }

private:
    Value* data_;
    size_t n_;
};

} // namespace

// Arguments fitted to the declared ones: optional ones take arguments in order while
// there are more than the required count, the rest are null; extra arguments are dropped.
Status Interp::callFitted(const ScriptFunction& fn, std::span<const Value> args, Value& out) {
    const Expr* node = fn.node();
    if (args.size() < static_cast<size_t>(fn.required())) {
        std::string text = "Invalid number of parameters. Got " + std::to_string(args.size()) +
                           ", required " + std::to_string(fn.required());
        if (node->hasName) text += " for function '" + node->name + "'";
        throw dyn::Error(text);
    }
    if (node->args.empty()) return enterScript(fn, {}, out);
    ArenaValues fitted(node->args.size());
    size_t extra = args.size() - static_cast<size_t>(fn.required()), pos = 0, k = 0;
    for (auto& a : node->args) {
        if (!a.opt || extra > 0) {
            if (a.opt) --extra;
            fitted[k] = args[pos++];
        }
        ++k;
    }
    return enterScript(fn, fitted.span(), out);
}

Status Interp::enterScript(const ScriptFunction& fn, std::span<const Value> args, Value& out) {
    if (!tree_ || fn.tree() != *tree_) [[unlikely]]
        return enterTree(fn, args, out);
    const Expr* node = fn.node();
    size_t declaredArgs = node->args.size();
    checkStack();
    ActiveRun walked(*this, nullptr);
    auto bind = [&]() __attribute__((always_inline)) {
        ++depth_;
        if (fn.captured()) {
            locals_ = fn.captured()->duplicate();
            for (size_t i = 0; i < declaredArgs; ++i)
                locals_->set(node->args[i].sym, Cell::make(args[i]));
        } else {
            locals_ = Locals::make();
            for (size_t i = 0; i < declaredArgs; ++i)
                locals_->add(node->args[i].sym, Cell::make(args[i]));
        }
    };
    Status st;
    if (stepping_) {
        if (stack_newframe()) {
            bind();
            Frame& f = current();
            f.isFunction = true;
            f.anonymous = !node->hasName;
            f.functionname = node->name;
            f.tree = *tree_;
            f.depth = depth_;
            f.locals = locals_;
        }
        st = inTry_ ? exprReturnExiting(node->a.get(), out) : exprReturn(node->a.get(), out);
        if (st == Status::Interrupt && !inTry_)
            stack_interruptframe();
        else
            stack_exitframe();
    } else if (const Resolved* code = resolvedFor(fn)) {
        st = code->call(*this, args, out, fn);
    } else {
        Ref<Locals> locals = std::move(locals_);
        int depth = depth_;
        size_t mark = declared_.size();
        bind();
        st = exprReturn(node->a.get(), out);
        restore(mark);
        locals_ = std::move(locals);
        depth_ = depth;
    }
    return st;
}

// A function of another tree runs on a hold of that tree, the run's tree meanwhile: its body
// may drop the last value that keeps the function, and what it makes keeps the tree. The
// run's own tree is back however the call ends.
Status Interp::enterTree(const ScriptFunction& fn, std::span<const Value> args, Value& out) {
    return onTree(fn.tree(), [&] { return enterScript(fn, args, out); });
}

const Resolved* Interp::resolveFirst(const Expr* node, bool closure) {
    (closure ? node->closureTried : node->resolveTried) = true;
    auto& form = closure ? node->closureResolved : node->resolved;
    form = Resolved::of(node, closure);
    return form.get();
}

Status Interp::exprReturnExiting(const Expr* body, Value& out) {
    try {
        return exprReturn(body, out);
    } catch (...) {
        stack_exitframe();
        throw;
    }
}

} // namespace rmscript
