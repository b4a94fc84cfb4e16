// The tree walk's loops and the preloading of a program's top-level functions.
#include "rmscript/Interp.h"

#include "dyn/Iterator.h"
#include "dyn/Reflect.h"
#include "dyn/Std.h"
#include "rmscript/Rules.h"

namespace rmscript {

using dyn::Std;
using dyn::Value;

// ---- loops

dyn::Iterator* Interp::nativeIterator(const Value& v) {
    return v.isInstance() ? dynamic_cast<dyn::Iterator*>(v.asInstance()) : nullptr;
}

// A native iterator is kept as it is. Otherwise the value's iterator function, if it has one,
// supplies the iterator, and a result that is not native must have both hasNext and next.
Value Interp::makeIterator(const Value& v) {
    if (v.isNull()) Rules::nullAccess();
    Value it = v;
    if (!nativeIterator(v)) {
        // A std::exception in here leaves the value itself as the candidate, which the checks
        // below then accept or refuse.
        try {
            Value m = dyn::Reflect::get(v, "iterator");
            if (m.isFunction()) it = m.asFunction().call({});
        } catch (const std::exception&) {}
    }
    if (nativeIterator(it)) return it;
    if (dyn::Reflect::get(it, "hasNext").isNull() || dyn::Reflect::get(it, "next").isNull())
        error(ErrorDef::of(ErrorKind::InvalidIterator, Std::string(v)));
    return it;
}

bool Interp::iterHasNext(const Value& it) {
    if (auto* n = nativeIterator(it)) return n->hasNext();
    return Std::truth(dyn::Reflect::callMethod(it, "hasNext", {}));
}

Value Interp::iterNext(const Value& it) {
    if (auto* n = nativeIterator(it)) return n->next();
    return dyn::Reflect::callMethod(it, "next", {});
}

Status Interp::evalWhile(const Expr* e) {
    size_t mark = declared_.size();
    Status st = repeat(
        [&](bool& yes) {
            Value c;
            Status cs = expr(e->a.get(), c);
            yes = dyn::Std::truth(c);
            return cs;
        },
        [&](Value& v) { return expr(e->b.get(), v); });
    restore(mark);
    return st;
}

// One visit does one step. The first evaluates the condition and interrupts with the frame kept;
// the next finds the condition's value in the frame and runs the body.
Status Interp::evalWhileStepping(const Expr* e) {
    stack_newframe();
    const Expr* cond = e->a.get();
    Value c;
    if (const Value* cached = current().find(cond->id)) {
        c = *cached;
    } else {
        Status st = expr(cond, c);
        if (st == Status::Ok) st = interrupt(false);
        if (st == Status::Interrupt)
            stack_interruptframe();
        else
            stack_exitframe();
        return st;
    }
    if (!Std::truth(c)) {
        stack_exitframe();
        return Status::Ok;
    }
    Status st;
    // A finished pass has emptied the frame's cache, so the next visit evaluates the condition
    // afresh instead of reusing the old answer.
    if (!stepLoopBody(e->b.get(), st)) return st;
    stack_interruptframe();
    return interrupt(false);
}

// One pass of a stepping loop's body. False when the loop ends here, with st what the
// loop answers; true when the frame was restarted for the next pass.
bool Interp::stepLoopBody(const Expr* body, Status& st) {
    spend();
    Value v;
    st = expr(body, v);
    // Break ends here as Ok, so an enclosing loop does not take it for its own.
    if (st == Status::Break) {
        stack_exitframe();
        st = Status::Ok;
        return false;
    }
    // The body stopped midway: its frame stays, cached values included, and the next visit resumes
    // inside the same pass.
    if (st == Status::Interrupt) {
        stack_interruptframe();
        return false;
    }
    if (st != Status::Ok && st != Status::Continue) {
        stack_exitframe();
        return false;
    }
    // Continue ends a pass just as Ok does. Only the cache and markers are reset; the frame's
    // iterator survives, which a for loop needs to go on.
    stack_restartframe();
    return true;
}

Status Interp::evalFor(const Expr* e) {
    size_t mark = declared_.size();
    // Saves the cell the name had outside the loop, after the mark is taken, so that restore
    // covers it on both ways out.
    declared_.push_back({e->sym, locals_->get(e->sym)});
    Value iterable;
    Status st = expr(e->a.get(), iterable);
    if (st != Status::Ok) {
        restore(mark);
        return st;
    }
    st = iterate(
        iterable, [&](Value x) { locals_->set(e->sym, Cell::make(std::move(x))); },
        [&](Value& v) { return expr(e->b.get(), v); });
    restore(mark);
    return st;
}

Status Interp::evalForStepping(const Expr* e) {
    // Only a new frame saves the outer cell; a resumed visit would save the loop's own. The frame
    // comes first because it records the size of declared_ that its exit restores to.
    if (stack_newframe()) declared_.push_back({e->sym, locals_->get(e->sym)});
    auto takeNext = [&] {
        Value it = current().iterator;
        if (!iterHasNext(it)) {
            stack_exitframe();
            return Status::Ok;
        }
        // Bind before leaving the frame, as stack_interruptframe switches locals_ to the outer
        // frame's.
        locals_->set(e->sym, Cell::make(iterNext(it)));
        stack_interruptframe();
        return interrupt(false);
    };
    // A null iterator marks a loop not yet started. Over [7, 8], if nothing inside interrupts,
    // visit one binds 7, visit two runs the body and binds 8, and visit three runs the body and
    // ends.
    if (current().iterator.isNull()) {
        Value iterable;
        Status st = expr(e->a.get(), iterable);
        if (st != Status::Ok) {
            if (st == Status::Interrupt)
                stack_interruptframe();
            else
                stack_exitframe();
            return st;
        }
        current().iterator = makeIterator(iterable);
        return takeNext();
    }
    Status st;
    if (!stepLoopBody(e->b.get(), st)) return st;
    return takeNext();
}

// ---- preloading

void Interp::preloadfunctions(const ExprPtr& program) {
    RunScope run(*this, false, &program);
    preload(program.get());
}

void Interp::preload(const Expr* e) {
    if (!e) return;
    curExpr_ = e;
    current().curExpr = e;
    switch (e->kind) {
    case ExprKind::EFunction:
        // The walk does not enter function bodies, so functions nested in them are not set here,
        // while named ones inside blocks or branches are.
        if (depth_ == 0 && e->hasName) setVar(e->name, functiondecl(e, nullptr));
        return;
    case ExprKind::EConst:
    case ExprKind::EIdent:
    case ExprKind::EBreak:
    case ExprKind::EContinue:
    case ExprKind::EVar: return;
    default: break;
    }
    Nesting nesting(*this);
    preload(e->a.get());
    preload(e->b.get());
    for (auto& x : e->list) preload(x.get());
    for (auto& f : e->fields) preload(f.e.get());
    for (auto& c : e->cases) {
        for (auto& v : c.values) preload(v.get());
        preload(c.expr.get());
    }
    preload(e->c3.get());
}

} // namespace rmscript
