#pragma once
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "dyn/Dict.h"
#include "dyn/Iterator.h"
#include "dyn/Limits.h"
#include "dyn/Reflected.h"
#include "dyn/Std.h"
#include "dyn/Value.h"
#include "rmscript/Error.h"
#include "rmscript/Expr.h"
#include "rmscript/Frame.h"
#include "rmscript/Locals.h"
#include "rmscript/ScriptFunction.h"
#include "rmscript/Signals.h"
#include "rmscript/StackRoom.h"

namespace rmscript {

struct CodeRun;
struct CodeCells;

// Evaluates expression trees. Two ways to run a program:
// - step(): one pass from the root per call; the pass ends at the first pause point
//   (after each new block statement, each if or loop condition, each loop iteration, or
//   an interrupt raised by a host function). Finished nodes answer from their frame's
//   cache, so the next pass resumes where the last one stopped.
// - execute(): runs to the end directly, without frames or caches. Host interrupts are
//   answered as a resumed pass would answer them: the host function is called again
//   with the same arguments and isFirstCall() false; an interrupt with flag true inside
//   trysteps ends the trysteps. Functions run there in their resolved form
//   (rmscript::Resolved) when their body has one.
// Errors are thrown as rmscript::Error (or dyn::Error for plain texts); an abort that no
// trysteps catches leaves as rmscript::Abort.
class Interp : public dyn::Reflected {
public:
    // Nesting of evaluation (expressions inside expressions, calls inside calls) beyond
    // this raises ETooDeep instead of exhausting the C++ stack.
    static constexpr int kMaxNesting = 1200;
    // Writing an element this far past the end is refused rather than allocating
    // gigabytes for one assignment.
    static constexpr size_t kMaxArrayLength = dyn::Limits::kMaxItems;
    // Runs nested inside runs (a host call that starts another interpreter, and so on) on
    // one thread beyond this raise ETooDeep instead of exhausting the C++ stack.
    static constexpr int kMaxNestedRuns = 32;

    using TraceHandler = std::function<void(const std::string& text, const char* file, int line)>;

    Interp();
    virtual ~Interp();
    Interp(const Interp&) = delete;
    Interp& operator=(const Interp&) = delete;

    std::string toString() const override { return "Interp"; }

    // Global names: the predefined null, true, false and trace, and what the host binds.
    void initVariables();
    void setVar(std::string_view name, dyn::Value value);
    bool hasVar(std::string_view name) const;
    dyn::Value getVar(std::string_view name) const;
    void removeVar(std::string_view name);
    // What the interpreter alone keeps between runs, for an owner that lists it to the
    // cycle collector: the globals' values and the values of the cells only its last run's
    // locals hold. Drop lets them go (an owner that nothing reaches).
    void eachOwnValue(const std::function<void(const dyn::Value&)>& visit) const;
    void dropOwnValues();

    dyn::Value execute(const ExprPtr& program);
    void loadexpression(const ExprPtr& program);
    bool step();
    const dyn::Value& stepreturn() const { return stepreturn_; }
    void preloadfunctions(const ExprPtr& program);
    void initStack();

    // For host functions called from a script.
    bool isFirstCall() const { return firstCall_; }
    [[noreturn]] void throwInterrupt(bool flag = false);
    [[noreturn]] void throwAbort(std::string message);

    // The frames of a paused run, root first.
    int getStackDepth() const { return static_cast<int>(frames_.size()); }
    const Frame& frame(int i) const { return frames_.at(static_cast<size_t>(i)); }
    int getStackPMin(int i) const;
    int depth() const { return depth_; }
    const Expr* curExpr() const { return curExpr_; }

    // A limit on loop iterations and calls per run (0: none); running out raises ETooDeep
    // "script ran too long". For untrusted scripts and the fuzzer.
    void setBudget(long nodes) { budget_ = nodes; }
    // The whole budget again, for a host that counts a stepped run's budget per frame.
    void refillBudget() { budgetLeft_ = budget_; }
    // The classes `new` may make, by registered name; any other raises EInvalidAccess.
    // Empty (the default): every registered class.
    void setMakeable(std::vector<std::string> names) { makeable_ = std::move(names); }
    // Off: every function body is walked. For checks that both ways agree.
    void setResolving(bool on) {
        resolving_ = on;
        keepInPlace();
    }

    // Field access of scripts; the property-access variant overrides both.
    virtual dyn::Value get(const dyn::Value& object, const std::string& field);
    virtual dyn::Value set(const dyn::Value& object, const std::string& field,
                           const dyn::Value& value);

    // Where trace() writes; by default the log sink (kit::log::Log) as "rmscript:0: text".
    // An empty handler, like resetTraceHandler(), restores the default.
    static void setTraceHandler(TraceHandler handler);
    static void resetTraceHandler();
    // Writes a line to the trace output as the script's trace() does.
    static void trace(const std::string& text);

    // Entry of a script function called from host code.
    dyn::Value callFromHost(const ScriptFunction& fn, std::span<const dyn::Value> args);

    // Selects the call variant that leaves a function's frame whatever leaves its body,
    // errors included.
    bool inTry() const { return inTry_; }
    void setInTry(bool on) { inTry_ = on; }

protected:
    [[noreturn]] void error(ErrorDef def) const;

private:
    friend class InterpReflection;
    friend class Resolved;
    friend class Machine;
    friend class Rules;
    struct Global {
        bool present = false;
        dyn::Value v;
    };
    struct Declared {
        int sym;
        Ref<Cell> old;
    };
    class Nesting;
    class ActiveRun;
    // Sets the run's mode and tree for one execute, step or nested call.
    class RunScope {
    public:
        RunScope(Interp& in, bool stepping, const ExprPtr* tree);
        ~RunScope();

    private:
        Interp& in_;
        bool stepping_;
        const ExprPtr* tree_;
        int nesting_, tryDepth_;
    };

    Status expr(const Expr* e, dyn::Value& out);
    // expr() with the leaves of a direct run answered in place.
    [[gnu::always_inline]] Status operand(const Expr* e, dyn::Value& out) {
        if (!stepping_ && e->kind == ExprKind::EConst) {
            curExpr_ = e;
            out = e->value;
            return Status::Ok;
        }
        if (!stepping_ && e->kind == ExprKind::EIdent) {
            curExpr_ = e;
            if (Cell* c = locals_->find(e->sym)) {
                out = c->r;
                return Status::Ok;
            }
            return resolve(e, out);
        }
        return expr(e, out);
    }
    // The value of a constant or a bound name of a direct run, in place; null for every
    // other node (and when stepping). Valid until anything else is evaluated.
    [[gnu::always_inline]] const dyn::Value* peek(const Expr* e) {
        if (stepping_) return nullptr;
        if (e->kind == ExprKind::EConst) {
            curExpr_ = e;
            return &e->value;
        }
        return e->kind == ExprKind::EIdent ? slot(e) : nullptr;
    }
    // The storage a name of a direct run reads and writes: its local cell, else its
    // global; null when stepping or unbound.
    [[gnu::always_inline]] dyn::Value* slot(const Expr* ident) {
        if (stepping_) return nullptr;
        curExpr_ = ident;
        if (Cell* c = locals_->find(ident->sym)) return &c->r;
        return global(ident->sym);
    }
    // A bound global's storage; null when the name has none.
    const dyn::Value* global(int sym) const {
        size_t s = static_cast<size_t>(sym);
        return s < globals_.size() && globals_[s].present ? &globals_[s].v : nullptr;
    }
    dyn::Value* global(int sym) {
        return const_cast<dyn::Value*>(std::as_const(*this).global(sym));
    }
    // What a global slot holds, bound or not: ++ and -- read it so.
    dyn::Value storedGlobal(int sym) const {
        size_t s = static_cast<size_t>(sym);
        return s < globals_.size() ? globals_[s].v : dyn::Value();
    }
    // Raises EUnknownVariable for a name without a global.
    void writeGlobal(const Expr* name, const dyn::Value& v);
    static bool isLeaf(const Expr* e) {
        return e->kind == ExprKind::EConst || e->kind == ExprKind::EIdent;
    }
    Status eval(const Expr* e, dyn::Value& out);
    Status exprStepping(const Expr* e, dyn::Value& out);
    Status evalReturn(const Expr* e);
    Status evalTernary(const Expr* e, dyn::Value& out);
    Status exprReturn(const Expr* e, dyn::Value& out);
    // What a function body's ending status means for its caller.
    Status finishReturn(Status st, dyn::Value& out) {
        if (st == Status::Return) {
            out = std::move(returnValue_);
            returnValue_ = dyn::Value();
            return Status::Ok;
        }
        if (st == Status::Break || st == Status::Continue) strayLoopSignal(st);
        return st;
    }
    // The same where a return has already put its value in out.
    [[gnu::always_inline]] Status finishReturned(Status st) const {
        if (st == Status::Return) return Status::Ok;
        if (st == Status::Break || st == Status::Continue) strayLoopSignal(st);
        return st;
    }
    [[noreturn]] void strayLoopSignal(Status st) const;
    [[noreturn, gnu::cold]] void tooDeep();
    // Every script call: deep recursion ends with the nesting error before the stack does.
    // Shallow calls cannot be near the stack's end.
    [[gnu::always_inline]] void checkStack() const {
        if (nesting_ >= kStackCheckFrom && !StackRoom::enough()) [[unlikely]]
            outOfStack();
    }
    static constexpr int kStackCheckFrom = 64;
    [[noreturn, gnu::cold]] void nestedTooDeeply() const;
    [[noreturn, gnu::cold]] void outOfStack() const;
    Status guardedRun(const Expr* program, dyn::Value& out);
    Status runProgram(const Expr* program, dyn::Value& out);
    Status resolve(const Expr* e, dyn::Value& out) const;
    Status evalVar(const Expr* e, dyn::Value& out);
    Status evalBlock(const Expr* e, dyn::Value& out);
    Status evalField(const Expr* e, dyn::Value& out);
    // o.name of a field node through get() and set(); a script object's field is found
    // through the node's hint while get() and set() are the stock ones.
    Status readField(const dyn::Value& o, const Expr* field, dyn::Value& out) {
        if (plainFields_ && o.isObject()) [[likely]] {
            if (const dyn::Value* v =
                    o.asDict().findHinted(field->name, field->key(), field->fieldHint))
                out = *v;
            else
                out = dyn::Value();
            return Status::Ok;
        }
        return readOther(o, field, out);
    }
    Status writeField(const dyn::Value& o, const Expr* field, const dyn::Value& v,
                      dyn::Value& out) {
        if (plainFields_ && o.isObject()) [[likely]] {
            o.asDict().setHinted(field->name, field->key(), v, field->fieldHint);
            if (&out != &v) out = v;
            return Status::Ok;
        }
        return writeOther(o, field, v, out);
    }
    // The same for everything but script objects: a host instance's member is the one the
    // node found in that class before.
    Status readOther(const dyn::Value& o, const Expr* field, dyn::Value& out);
    Status writeOther(const dyn::Value& o, const Expr* field, const dyn::Value& v, dyn::Value& out);
    Status evalBinop(const Expr* e, dyn::Value& out);
    Status evalOperands(const Expr* e, dyn::Value& out);
    Status evalLogic(const Expr* e, dyn::Value& out);
    Status evalUnop(const Expr* e, dyn::Value& out);
    Status evalCall(const Expr* e, dyn::Value& out);
    Status evalIf(const Expr* e, dyn::Value& out);
    Status evalWhile(const Expr* e);
    Status evalWhileStepping(const Expr* e);
    bool stepLoopBody(const Expr* body, Status& st);
    Status evalFor(const Expr* e);
    Status evalForStepping(const Expr* e);
    Status evalFunction(const Expr* e, dyn::Value& out);
    Status evalIndex(const Expr* e, dyn::Value& out);
    Status evalArrayDecl(const Expr* e, dyn::Value& out);
    Status evalNew(const Expr* e, dyn::Value& out);
    void checkMakeable(const dyn::Class& cls) const;
    Status evalObject(const Expr* e, dyn::Value& out);
    Status evalSwitch(const Expr* e, dyn::Value& out);
    Status evalTrySteps(const Expr* e, dyn::Value& out);
    Status assign(const Expr* target, const Expr* value, dyn::Value& out);
    [[gnu::noinline]] Status assignTarget(const Expr* target, const Expr* value, dyn::Value& out);
    Status assignOp(const Expr* e, dyn::Value& out);
    [[gnu::noinline]] Status assignOpTarget(const Expr* e, dyn::Value& out);
    Status increment(const Expr* e, bool prefix, int delta, dyn::Value& out);
    void writeName(const Expr* target, const dyn::Value& v);

    Status callValue(const dyn::Value& fn, std::span<const dyn::Value> args, const Expr* site,
                     dyn::Value& out);
    Status callMethod(const dyn::Value& obj, const Expr* field, std::span<const dyn::Value> args,
                      dyn::Value& out);
    const dyn::Value* methodStarted(const Expr* field, const dyn::Value* found);
    Status callKept(const dyn::Value& fn, std::span<const dyn::Value> args, const Expr* site,
                    dyn::Value& out);
    // A function of this run's own tree is called through the name's value in place: its
    // nodes live as long as the run, whatever the call does to the name. Null for any
    // other value.
    const ScriptFunction* ownFunction(const dyn::Value* bound) const {
        if (!bound || !bound->isFunction() || !tree_) return nullptr;
        const dyn::Function& f = bound->asFunction();
        if (typeid(f) != typeid(ScriptFunction)) return nullptr;
        auto& sf = static_cast<const ScriptFunction&>(f);
        return ofThisRun(sf) ? &sf : nullptr;
    }
    // A script function of this interpreter and of the tree that runs now.
    bool ofThisRun(const ScriptFunction& sf) const {
        return tree_ && sf.interp() == this && sf.tree() == *tree_;
    }
    Status callOn(const dyn::Value& obj, const Expr* field, std::span<const dyn::Value> args,
                  dyn::Value& out);
    // Functions run in their resolved form when their body has one and the stock
    // operators serve; closures in the form that reads captured names from their cells.
    const Resolved* resolvedFor(const ScriptFunction& fn) const {
        if (!inPlace_) return nullptr;
        const Expr* node = fn.node();
        if (fn.captured())
            return node->closureTried ? node->closureResolved.get() : resolveFirst(node, true);
        return node->resolveTried ? node->resolved.get() : resolveFirst(node, false);
    }
    static const Resolved* resolveFirst(const Expr* node, bool closure);
    Status callScript(const ScriptFunction& fn, std::span<const dyn::Value> args, dyn::Value& out);
    Status callFitted(const ScriptFunction& fn, std::span<const dyn::Value> args, dyn::Value& out);
    Status enterScript(const ScriptFunction& fn, std::span<const dyn::Value> args, dyn::Value& out);
    [[gnu::noinline]] Status enterTree(const ScriptFunction& fn, std::span<const dyn::Value> args,
                                       dyn::Value& out);
    // Runs f with tree as the run's tree, held: the functions made meanwhile keep it.
    template <class F>
    auto onTree(ExprPtr tree, const F& f) {
        struct Back {
            Interp& in;
            const ExprPtr* outer;
            ~Back() { in.tree_ = outer; }
        } back{*this, std::exchange(tree_, &tree)};
        return f();
    }
    Status exprReturnExiting(const Expr* body, dyn::Value& out);
    template <class F>
    Status hostCall(const Expr* site, dyn::Value& out, const F& call);
    Status signal(const HostSignal& s);
    dyn::Value functiondecl(const Expr* e, Ref<Locals> captured);
    // The loops of a direct run: cond answers whether to run another pass, body evaluates
    // into the value given; bind takes each element before the body runs.
    template <class Cond, class Body>
    Status repeat(const Cond& cond, const Body& body);
    template <class Bind, class Body>
    Status iterate(const dyn::Value& iterable, const Bind& bind, const Body& body);
    template <class HasNext, class Next, class Bind, class Body>
    Status iterateWith(const HasNext& hasNext, const Next& next, const Bind& bind,
                       const Body& body);
    // One pass of a loop's body, its variable bound: false when the loop ends there, with
    // what the loop answers in st.
    template <class Body>
    bool pass(const Body& body, Status& st);
    // The same once the pass is spent.
    template <class Body>
    bool passSpent(const Body& body, Status& st);
    static dyn::Iterator* nativeIterator(const dyn::Value& v);
    dyn::Value makeIterator(const dyn::Value& v);
    bool iterHasNext(const dyn::Value& it);
    dyn::Value iterNext(const dyn::Value& it);
    void declare(int sym, dyn::Value v);
    // Takes back the declarations made since the mark.
    void restore(size_t count) {
        if (declared_.size() > count) restoreSlow(count);
    }
    void restoreSlow(size_t count);
    void rebind();
    void markCall(const Expr* site) {
        firstCall_ = site != lastFunc_;
        prevlastFunc_ = lastFunc_;
        lastFunc_ = site;
    }
    void unmarkCall() { lastFunc_ = prevlastFunc_; }
    // markCall, spend and unmarkCall as one: what a call leaves behind once its body starts.
    [[gnu::always_inline]] void startCall(const Expr* site) {
        firstCall_ = site != lastFunc_;
        prevlastFunc_ = lastFunc_;
        if (spendOne()) [[unlikely]]
            outOfBudgetAt(site);
    }
    [[noreturn, gnu::cold]] void outOfBudgetAt(const Expr* site);
    void resetMarkers() { lastFunc_ = prevlastFunc_ = nullptr; }
    void preload(const Expr* e);
    void spend() {
        if (spendOne()) outOfBudget();
    }
    // One step of the run's budget, when it has one: true when none was left for it.
    [[gnu::always_inline]] bool spendOne() { return budget_ > 0 && --budgetLeft_ < 0; }
    [[noreturn]] void outOfBudget() const;

    // Frames of the stepping path.
    bool stack_newframe();
    void stack_interruptframe();
    void stack_exitframe();
    void stack_restartframe();
    void dropFramesAbove(size_t index);
    Frame& current() { return frames_[static_cast<size_t>(active_)]; }
    Status interrupt(bool flag) {
        interruptFlag_ = flag;
        return Status::Interrupt;
    }

    std::vector<Global> globals_;        // global names by symbol: predefined and host-bound
    Ref<Locals> locals_;                 // the local names visible where the walk is now
    CodeRun* activeRun_ = nullptr;       // the resolved body running now, if the innermost is one
    std::vector<Declared> declared_;     // declarations to take back, newest last
    std::vector<Frame> frames_;          // the stepping path's frames, root first
    int active_ = 0;                     // the frame the stepping pass is in
    int depth_ = 0;                      // function calls around the code running now
    const Expr* curExpr_ = nullptr;      // the node evaluated now: error positions
    const Expr* lastFunc_ = nullptr;     // the call site marked last: isFirstCall
    const Expr* prevlastFunc_ = nullptr; // the mark before it, restored when a call ends
    bool firstCall_ = false;             // what isFirstCall() answers
    ExprPtr stepexpr_;                   // the program loaded for step()
    const ExprPtr* tree_ = nullptr;      // the tree whose code runs now: new functions keep it
    int running_ = 0;                    // runs in progress (nested through host calls)
    dyn::Value stepreturn_;              // the value of the finished stepped program
    bool stepFinished_ = false;          // the loaded program has ended: step() answers true
    bool inTry_ = false;                 // calls leave their frame whatever leaves the body
    // Null while the stock operators serve; the operator map once read or written by name.
    dyn::Value binops_;
    void setBinops(dyn::Value table) {
        binops_ = std::move(table);
        keepInPlace();
    }
    void keepInPlace() { inPlace_ = resolving_ && binops_.isNull(); }

    bool plainFields_ = false; // get() and set() are the stock ones: objects read in place
    bool stepping_ = false;    // the run in progress steps (frames, caches) or runs direct
    bool resolving_ = true;    // functions may run in their resolved form
    bool inPlace_ = true;      // resolving and the stock operators serve: calls run in place
    int tryDepth_ = 0;         // trysteps around the code of a direct run
    int nesting_ = 0;          // evaluation nesting: kMaxNesting raises ETooDeep
    long budget_ = 0;          // loop passes and calls allowed per run (0: no limit)
    long budgetLeft_ = 0;      // what is left of it in this run
    std::vector<std::string> makeable_; // what `new` may make (empty: every class)
    int32_t byNameIds_ = 0;             // ids of nodes made for one by-name call, counting down
    // The cells the running resolved program remembers for its names; what may rebind
    // local names behind its back (by-name operations, a new locals map) makes it forget
    // them (rebind()), and it finds them in the locals map again.
    CodeCells* programCells_ = nullptr;

    // Operands of the signal in flight.
    dyn::Value returnValue_;
    bool interruptFlag_ = false;
    HostSignal abort_;

    std::shared_ptr<Interp*> self_; // cleared on destruction: functions outliving us refuse
    std::vector<std::weak_ptr<const ScriptFunction>> closures_; // their cycles break with us
    // Nodes written by name into the raw pointers above stay alive here: curExpr,
    // lastFunc, prevlastFunc and the frames' nodes.
    std::array<std::vector<ExprPtr>, 4> kept_;
};

// Counts evaluation nesting so that deep scripts fail with an error, not a crash.
// Marks the innermost function body running as resolved (or, with null, as walked) for
// as long as it runs.
class Interp::ActiveRun {
public:
    ActiveRun(Interp& in, CodeRun* run) : in_(in), prev_(in.activeRun_) { in.activeRun_ = run; }
    ~ActiveRun() { in_.activeRun_ = prev_; }
    ActiveRun(const ActiveRun&) = delete;
    ActiveRun& operator=(const ActiveRun&) = delete;

private:
    Interp& in_;
    CodeRun* prev_;
};

class Interp::Nesting {
public:
    [[gnu::always_inline]] explicit Nesting(Interp& in) : in_(in) {
        if (++in_.nesting_ > kMaxNesting) [[unlikely]]
            in_.tooDeep();
    }
    [[gnu::always_inline]] ~Nesting() { --in_.nesting_; }

private:
    Interp& in_;
};

template <class Cond, class Body>
Status Interp::repeat(const Cond& cond, const Body& body) {
    for (;;) {
        dyn::Value v;
        bool yes;
        Status st = cond(yes);
        if (st != Status::Ok) return st;
        if (!yes) return Status::Ok;
        spend();
        st = body(v);
        if (st == Status::Break) return Status::Ok;
        if (st != Status::Ok && st != Status::Continue) return st;
        resetMarkers();
    }
}

template <class Bind, class Body>
[[gnu::always_inline]] inline Status Interp::iterate(const dyn::Value& iterable, const Bind& bind,
                                                     const Body& body) {
    // An array by position, as its own iterator walks it: its length read each pass.
    if (iterable.isArray()) {
        dyn::ArrayPtr items = iterable.arrayPtr();
        size_t at = 0;
        return iterateWith([&] { return at < items->size(); }, [&] { return (*items)[at++]; }, bind,
                           body);
    }
    dyn::Value it = makeIterator(iterable);
    dyn::Iterator* native = nativeIterator(it);
    return iterateWith([&] { return native ? native->hasNext() : iterHasNext(it); },
                       [&] { return native ? native->next() : iterNext(it); }, bind, body);
}

template <class HasNext, class Next, class Bind, class Body>
[[gnu::always_inline]] inline Status Interp::iterateWith(const HasNext& hasNext, const Next& next,
                                                         const Bind& bind, const Body& body) {
    while (hasNext()) {
        bind(next());
        if (Status st; !pass(body, st)) return st;
    }
    return Status::Ok;
}

template <class Body>
[[gnu::always_inline]] inline bool Interp::pass(const Body& body, Status& st) {
    spend();
    return passSpent(body, st);
}

template <class Body>
[[gnu::always_inline]] inline bool Interp::passSpent(const Body& body, Status& st) {
    dyn::Value v;
    st = body(v);
    if (st == Status::Ok || st == Status::Continue) [[likely]] {
        resetMarkers();
        return true;
    }
    if (st == Status::Break) st = Status::Ok;
    return false;
}

template <class F>
Status Interp::hostCall(const Expr* site, dyn::Value& out, const F& call) {
    for (;;) {
        try {
            out = call();
            return Status::Ok;
        } catch (const HostSignal& s) {
            if (s.abort || stepping_ || (s.flag && tryDepth_ > 0)) return signal(s);
            // A direct run answers a pause as the next pass would: the same call again.
            markCall(site);
            spend();
        }
    }
}

} // namespace rmscript
