/*
 * Evaluates expression trees, either straight through or as a resumable run that step() drives.
 * Each evaluation returns a Status, and break, continue, return, interrupt and abort travel up as
 * such, while script errors are thrown. Names resolve to locals first and globals second;
 * declarations are logged so that a block can undo them. A stepping run stores finished results in
 * frames, and a later pass starts again at the root and takes them from there. Rules and Operators
 * hold shared semantics, to which this code passes callbacks that evaluate the operands.
 */
#include "rmscript/Interp.h"

#include <algorithm>
#include <memory>
#include <typeinfo>

#include "dyn/Error.h"
#include "dyn/Function.h"
#include "dyn/Reflect.h"
#include "dyn/Registry.h"
#include "dyn/Class.h"
#include "dyn/CycleCollector.h"
#include "dyn/Dict.h"
#include "dyn/Std.h"
#include "kit/log/Log.h"
#include "rmscript/ArgList.h"
#include "rmscript/BuiltinMembers.h"
#include "rmscript/InterpReflection.h"
#include "rmscript/Operators.h"
#include "rmscript/Resolved.h"
#include "rmscript/Rules.h"
#include "rmscript/ScriptFunction.h"
#include "rmscript/StackRoom.h"
#include "rmscript/Symbols.h"

namespace rmscript {

using dyn::Std;
using dyn::Value;

namespace {

// Lines go to the one log sink unless the host points them elsewhere.
Interp::TraceHandler& traceHandler() {
    // One handler for the whole process, shared by all interpreters; an empty one means the log
    // sink.
    static Interp::TraceHandler handler;
    return handler;
}

void logTrace(const std::string& text, const char* file, int line) {
    std::string out = file;
    out += ':';
    out += std::to_string(line);
    out += ": ";
    out += text;
    kit::log::Log::trace(out);
}

const Value kNullValue;

// Runs in progress on this thread, over every interpreter: a script that starts runs of
// new interpreters through host calls ends with an error, not a stack overflow.
class NestedRun {
public:
    // The checks come before the increment: when a constructor throws, its destructor does not
    // run, so a refused run must not have been counted.
    NestedRun() {
        bool shortOfStack = !StackRoom::enough();
        if (shortOfStack) StackRoom::noteShortfall();
        if (runs() >= Interp::kMaxNestedRuns || shortOfStack)
            throw Error(ErrorDef::of(ErrorKind::TooDeep, "script runs nested too deeply"), 0, 0);
        ++runs();
    }
    ~NestedRun() { --runs(); }
    NestedRun(const NestedRun&) = delete;
    NestedRun& operator=(const NestedRun&) = delete;

private:
    static int& runs() {
        // One count per thread, as each thread has its own stack.
        thread_local int count = 0;
        return count;
    }
};

} // namespace

// Script functions receive this shared pointer to the interpreter's address. They can outlive the
// interpreter, and the destructor then sets the address to null for them.
Interp::Interp() : self_(std::make_shared<Interp*>(this)) {
    initVariables();
    initStack();
}

Interp::~Interp() {
    *self_ = nullptr;
    // A named inner function is held by a cell among its own captured names, a cycle that
    // reference counts alone would not free. Dropping the captured names of the functions still
    // alive breaks it.
    for (auto& w : closures_)
        if (auto f = w.lock()) f->dropCaptured();
}

void Interp::setTraceHandler(TraceHandler handler) { traceHandler() = std::move(handler); }

void Interp::resetTraceHandler() { traceHandler() = nullptr; }

void Interp::trace(const std::string& text) {
    if (traceHandler())
        traceHandler()(text, "rmscript", 0);
    else
        logTrace(text, "rmscript", 0);
}

// Reports the range of the node evaluated last, so curExpr_ has to be current before anything can
// fail; without a node the range is 0 to 0.
void Interp::error(ErrorDef def) const {
    throw Error(std::move(def), curExpr_ ? curExpr_->pmin : 0, curExpr_ ? curExpr_->pmax : 0);
}

// ---- globals

void Interp::initVariables() {
    rebind();
    globals_.clear();
    Locals::changed();
    locals_ = Locals::make();
    // These three are ordinary globals. The one named null is present and holds a null value,
    // which is different from an absent name.
    setVar("null", Value());
    setVar("true", Value(true));
    setVar("false", Value(false));
    setVar("trace", dyn::HostFunction::make("trace", 1, [](std::span<const Value> args) {
               trace(Std::string(args[0]));
               return Value();
           }));
}

// Globals sit in a vector indexed by symbol number: setting symbol 40 in a vector of 10 grows it
// to 41, and the gap stays marked as not present. Locals::changed() is called when a name appears,
// not when an existing one gets a new value.
void Interp::setVar(std::string_view name, Value value) {
    size_t sym = static_cast<size_t>(Symbols::intern(name));
    if (sym >= globals_.size()) globals_.resize(sym + 1);
    if (!globals_[sym].present) Locals::changed();
    globals_[sym] = {true, std::move(value)};
}

bool Interp::hasVar(std::string_view name) const {
    size_t sym = static_cast<size_t>(Symbols::intern(name));
    return sym < globals_.size() && globals_[sym].present;
}

// An absent name and a name holding null both give null; hasVar() tells them apart.
Value Interp::getVar(std::string_view name) const {
    size_t sym = static_cast<size_t>(Symbols::intern(name));
    return sym < globals_.size() ? globals_[sym].v : Value();
}

void Interp::removeVar(std::string_view name) {
    size_t sym = static_cast<size_t>(Symbols::intern(name));
    if (sym < globals_.size()) globals_[sym] = {};
    Locals::changed();
}

void Interp::eachOwnValue(const std::function<void(const Value&)>& visit) const {
    for (const Global& g : globals_) visit(g.v);
    if (locals_) locals_->eachOwnValue(visit);
}

// Clears the values but leaves the names present, so they read as null afterwards, unlike after
// removeVar().
void Interp::dropOwnValues() {
    for (Global& g : globals_) g.v = Value();
    initStack();
}

// ---- running

void Interp::rebind() {
    if (!programCells_) return;
    for (size_t i = 0; i < programCells_->count; ++i) programCells_->boxes[i] = nullptr;
}

// Returns to a single base frame at depth 0 with fresh locals. Globals are not touched, so they
// carry over from one program to the next.
void Interp::initStack() {
    rebind();
    depth_ = 0;
    locals_ = Locals::make();
    declared_.clear();
    frames_.clear();
    frames_.emplace_back();
    // The base frame and locals_ share one object, so a declaration made through either is seen by
    // both.
    frames_[0].locals = locals_;
    active_ = 0;
    resetMarkers();
    // The list holds weak pointers and would grow with each closure made; past 256 entries the
    // ones whose function is gone are removed.
    if (closures_.size() > 256) std::erase_if(closures_, [](auto& w) { return w.expired(); });
}

// Prepares a run without starting it: step() needs this call first, while execute() makes it
// itself. The budget is refilled here, so all steps of one program share it.
void Interp::loadexpression(const ExprPtr& program) {
    initStack();
    stepexpr_ = program;
    stepFinished_ = false;
    budgetLeft_ = budget_;
}

Value Interp::execute(const ExprPtr& program) {
    // Checked before loadexpression(), which would wipe the stack of the run in progress.
    if (running_ > 0) throw dyn::Error("The interpreter is already running a program");
    NestedRun nested;
    // Declared before the run scope and the result, so it is destroyed after them, when the run's
    // own state has been put back.
    dyn::CycleCollector::Scope collectAfter;
    loadexpression(program);
    RunScope run(*this, false, &stepexpr_);
    Value out;
    Status st = guardedRun(program.get(), out);
    if (st == Status::Abort) throw Abort(abort_.pmin, abort_.pmax, abort_.message);
    return out;
}

// Returns false when the run paused and true when it is finished, with the result in stepreturn_.
// Further calls after the end return true and evaluate nothing.
bool Interp::step() {
    if (running_ > 0) throw dyn::Error("The interpreter is already running a program");
    if (!stepexpr_) throw dyn::Error("No program loaded");
    if (stepFinished_) return true;
    NestedRun nested;
    dyn::CycleCollector::Scope collectAfter;
    RunScope run(*this, true, &stepexpr_);
    Value out;
    // Starts from the root on each call; nodes finished in earlier passes answer from the frames'
    // caches.
    Status st = guardedRun(stepexpr_.get(), out);
    if (st == Status::Interrupt) return false;
    if (st == Status::Abort) throw Abort(abort_.pmin, abort_.pmax, abort_.message);
    stepreturn_ = std::move(out);
    stepFinished_ = true;
    return true;
}

// Host code that signals outside a call (an iterator's hasNext, say) has no call to
// repeat: its signal ends the run as an abort.
Status Interp::guardedRun(const Expr* program, Value& out) {
    try {
        return runProgram(program, out);
    } catch (const HostSignal& s) {
        abort_ = s;
        if (!s.abort) abort_.message = "interrupt outside a call";
        return Status::Abort;
    }
}

// A direct run takes the program's resolved form when it has one.
Status Interp::runProgram(const Expr* program, Value& out) {
    // The resolved form serves direct runs only. Stepping needs the frames of the general walk,
    // and replaced binary operators are consulted only in evalBinop().
    if (stepping_ || !resolving_ || !binops_.isNull()) return exprReturn(program, out);
    if (!program->programTried) {
        // Marked before the attempt, so a program without a resolved form is not tried again on
        // each run.
        program->programTried = true;
        program->programResolved = Resolved::program(program);
    }
    if (const Resolved* code = program->programResolved.get()) return code->runProgram(*this, out);
    return exprReturn(program, out);
}

Interp::RunScope::RunScope(Interp& in, bool stepping, const ExprPtr* tree)
    : in_(in), stepping_(in.stepping_), tree_(in.tree_), nesting_(in.nesting_),
      tryDepth_(in.tryDepth_) {
    ++in_.running_;
    // A derived interpreter can answer field access in its own way, so the shortcuts past get()
    // and set() are enabled only for exactly this class.
    in_.plainFields_ = typeid(in_) == typeid(Interp);
    in_.stepping_ = stepping;
    in_.tree_ = tree;
    in_.tryDepth_ = 0;
}

Interp::RunScope::~RunScope() {
    --in_.running_;
    in_.stepping_ = stepping_;
    in_.tree_ = tree_;
    in_.nesting_ = nesting_;
    in_.tryDepth_ = tryDepth_;
}

// Runs a script function for host code, possibly in the middle of another run. The state of the
// outer run is saved first and put back on both the normal and the throwing path.
Value Interp::callFromHost(const ScriptFunction& fn, std::span<const Value> args) {
    NestedRun nested;
    // A call from outside any run is a run of its own, with a budget of its own.
    if (running_ == 0) budgetLeft_ = budget_;
    dyn::CycleCollector::Scope collectAfter;
    bool stepping = stepping_;
    int tryDepth = tryDepth_;
    Ref<Locals> locals = locals_;
    int depth = depth_;
    size_t mark = declared_.size();
    auto back = [&] {
        stepping_ = stepping;
        tryDepth_ = tryDepth;
        // Declarations are undone before locals_ is replaced, because restoring works on whatever
        // locals_ is current. The depth of declared_ at entry marks what belongs to this call.
        if (declared_.size() > mark) restore(mark);
        locals_ = locals;
        depth_ = depth;
    };
    // The call runs straight through even when the outer run is stepping.
    stepping_ = false;
    tryDepth_ = 0;
    plainFields_ = typeid(*this) == typeid(Interp);
    ++running_;
    Value out;
    Status st;
    try {
        st = callScript(fn, args, out);
    } catch (...) {
        --running_;
        back();
        throw;
    }
    --running_;
    back();
    if (st == Status::Abort) {
        // Inside another run the signal itself is thrown, to pass through the host code back to
        // that run; with no run around it the host gets an Abort.
        if (running_ > 0) throw abort_;
        throw Abort(abort_.pmin, abort_.pmax, abort_.message);
    }
    return out;
}

void Interp::throwInterrupt(bool flag) { throw HostSignal{false, flag, 0, 0, {}}; }

// An abort carries the range of the current node, so there has to be one; an interrupt carries no
// position.
void Interp::throwAbort(std::string message) {
    if (!curExpr_) Rules::nullAccess();
    throw HostSignal{true, false, curExpr_->pmin, curExpr_->pmax, std::move(message)};
}

int Interp::getStackPMin(int i) const {
    const Expr* e = frame(i).curExpr;
    return e ? e->pmin : 0;
}

// ---- evaluation

__attribute__((always_inline)) inline Status Interp::eval(const Expr* e, Value& out) {
    switch (e->kind) {
    case ExprKind::EConst: out = e->value; return Status::Ok;
    case ExprKind::EIdent: return resolve(e, out);
    case ExprKind::EVar: return evalVar(e, out);
    case ExprKind::EParent: return expr(e->a.get(), out);
    case ExprKind::EBlock: return evalBlock(e, out);
    case ExprKind::EField: return evalField(e, out);
    case ExprKind::EBinop: return evalBinop(e, out);
    case ExprKind::EUnop: return evalUnop(e, out);
    case ExprKind::ECall: return evalCall(e, out);
    case ExprKind::EIf: return evalIf(e, out);
    // Loops report only a status, so the result is set to null before they start.
    case ExprKind::EWhile: out = Value(); return stepping_ ? evalWhileStepping(e) : evalWhile(e);
    case ExprKind::EFor: out = Value(); return stepping_ ? evalForStepping(e) : evalFor(e);
    case ExprKind::EBreak: return Status::Break;
    case ExprKind::EContinue: return Status::Continue;
    case ExprKind::EFunction: return evalFunction(e, out);
    case ExprKind::EReturn: return evalReturn(e);
    case ExprKind::EArray: return evalIndex(e, out);
    case ExprKind::EArrayDecl: return evalArrayDecl(e, out);
    case ExprKind::ENew: return evalNew(e, out);
    case ExprKind::EObject: return evalObject(e, out);
    case ExprKind::ETernary: return evalTernary(e, out);
    case ExprKind::ESwitch: return evalSwitch(e, out);
    case ExprKind::ETrySteps: return evalTrySteps(e, out);
    }
    return Status::Ok;
}

// Sets curExpr_ before evaluating, so that error() can name the right range. Constants and names
// return before the nesting guard, as they have no child nodes to descend into.
Status Interp::expr(const Expr* e, Value& out) {
    if (stepping_) return exprStepping(e, out);
    // Leaves of a direct run need no nesting count.
    if (e->kind == ExprKind::EConst) {
        curExpr_ = e;
        out = e->value;
        return Status::Ok;
    }
    curExpr_ = e;
    if (e->kind == ExprKind::EIdent) return resolve(e, out);
    Nesting nesting(*this);
    return eval(e, out);
}

Status Interp::exprStepping(const Expr* e, Value& out) {
    Frame& f = current();
    // Finished earlier in this frame: the stored value is used, so side effects of the node do not
    // happen twice.
    if (const Value* v = f.find(e->id)) {
        out = *v;
        return Status::Ok;
    }
    f.curExpr = e;
    curExpr_ = e;
    Nesting nesting(*this);
    Status st = eval(e, out);
    // Only finished nodes are stored; one that paused is entered again on the next pass. current()
    // is asked anew because eval() may have added frames since f was taken.
    if (st == Status::Ok) current().cache.emplace_back(e->id, out);
    return st;
}

// The value travels in returnValue_, not through the result argument, while the Return status
// unwinds the nodes around it. A bare return leaves null there.
Status Interp::evalReturn(const Expr* e) {
    Value v;
    if (e->a) {
        Status st = operand(e->a.get(), v);
        if (st != Status::Ok) return st;
    }
    returnValue_ = std::move(v);
    return Status::Return;
}

Status Interp::evalTernary(const Expr* e, Value& out) {
    Value c;
    Status st = expr(e->a.get(), c);
    if (st != Status::Ok) return st;
    return operand(Std::truth(c) ? e->b.get() : e->c3.get(), out);
}

Status Interp::exprReturn(const Expr* e, Value& out) { return finishReturn(expr(e, out), out); }

void Interp::nestedTooDeeply() const {
    error(ErrorDef::of(ErrorKind::TooDeep, "script nested too deeply"));
}

void Interp::outOfStack() const {
    StackRoom::noteShortfall();
    nestedTooDeeply();
}

void Interp::tooDeep() {
    // The refused level is taken back before the throw, since error() does not return.
    --nesting_;
    nestedTooDeeply();
}

void Interp::strayLoopSignal(Status st) const {
    error(ErrorDef::of(st == Status::Break ? ErrorKind::InvalidBreak : ErrorKind::InvalidContinue));
}

Status Interp::resolve(const Expr* e, Value& out) const {
    // Locals come first, so a local hides a global of the same name.
    if (Cell* c = locals_->find(e->sym)) {
        out = c->r;
        return Status::Ok;
    }
    if (const Value* v = global(e->sym)) {
        out = *v;
        return Status::Ok;
    }
    error(ErrorDef::of(ErrorKind::UnknownVariable, e->name));
}

// Logs the cell that the name had before, or null, then binds a new cell. The old cell is not
// overwritten, so a closure that shares it keeps its value.
void Interp::declare(int sym, Value v) {
    declared_.push_back({sym, locals_->get(sym)});
    locals_->set(sym, Cell::make(std::move(v)));
}

// Undoes declarations newest first, which matters when a name is declared twice. After x = 1 and x
// = 2 in one block the log holds null and the cell of 1; going backwards puts the cell of 1 back
// and then drops x.
void Interp::restoreSlow(size_t count) {
    while (declared_.size() > count) {
        Declared& d = declared_.back();
        if (d.old)
            locals_->set(d.sym, std::move(d.old));
        else
            locals_->dropNewest(d.sym);
        declared_.pop_back();
    }
}

// The initialiser runs before the name is bound, so in var x = x the right side still reads the
// outer x. The declaration itself yields null.
Status Interp::evalVar(const Expr* e, Value& out) {
    Value v;
    if (e->a) {
        Status st = expr(e->a.get(), v);
        if (st != Status::Ok) return st;
    }
    declare(e->sym, std::move(v));
    out = Value();
    return Status::Ok;
}

Status Interp::evalBlock(const Expr* e, Value& out) {
    Value last;
    if (!stepping_) {
        size_t mark = declared_.size();
        for (auto& s : e->list) {
            Status st = expr(s.get(), last);
            if (st != Status::Ok) {
                // Break, return and the other early exits must undo the block's declarations as
                // well.
                restore(mark);
                return st;
            }
        }
        restore(mark);
        out = std::move(last);
        return Status::Ok;
    }
    stack_newframe();
    for (auto& s : e->list) {
        // Asked before the statement runs, because afterwards its result is in the cache either
        // way. A newly finished statement pauses the run: a block of two plain statements pauses
        // twice, and a third pass finds both cached and returns the last value.
        bool isNew = !current().find(s->id);
        Status st = expr(s.get(), last);
        if (st != Status::Ok) {
            // An interrupted block will be entered again, so its frame is kept for that; with any
            // other status the block is over.
            if (st == Status::Interrupt)
                stack_interruptframe();
            else
                stack_exitframe();
            return st;
        }
        if (isNew) {
            stack_interruptframe();
            return interrupt(false);
        }
    }
    stack_exitframe();
    out = std::move(last);
    return Status::Ok;
}

// A script object named by a leaf is read where it stands: reading its field runs nothing.
Status Interp::evalField(const Expr* e, Value& out) {
    if (const Value* p = peek(e->a.get())) {
        if (plainFields_ && p->isObject()) return readField(*p, e, out);
        // Reading other kinds may run host code that changes the variable p points to, so the
        // value is copied first.
        Value o = *p;
        return readField(o, e, out);
    }
    Value o;
    Status st = operand(e->a.get(), o);
    if (st != Status::Ok) return st;
    return readField(o, e, out);
}

// Reads a field of something that is not a plain script object. The lookup result is cached in the
// field node, so a repeated read of the same kind can reuse it. With a derived interpreter both
// shortcuts are off and get() decides.
Status Interp::readOther(const Value& o, const Expr* field, Value& out) {
    if (const dyn::Class* cls = plainFields_ && o.isInstance() ? o.asClass() : nullptr)
        return hostCall(nullptr, out, [&] {
            return cls->getMember(o, cls->findMember(field->name, field->member));
        });
    // Only the stock get() answers as the built-in kinds' tables do.
    auto* e = plainFields_ ? BuiltinMembers::find(o, field->name, field->builtin) : nullptr;
    // A member with negative arity is a property: its body is run at once with no arguments.
    // Others go through get().
    if (e && e->arity < 0) return hostCall(nullptr, out, [&] { return e->body(o, {}); });
    return hostCall(nullptr, out, [&] { return get(o, field->name); });
}

// The result is the value written, so that an assignment can be used as an expression.
Status Interp::writeOther(const Value& o, const Expr* field, const Value& v, Value& out) {
    if (const dyn::Class* cls = plainFields_ && o.isInstance() ? o.asClass() : nullptr)
        return hostCall(nullptr, out, [&] {
            cls->setMember(o, cls->findMember(field->name, field->member), field->name, v);
            return v;
        });
    return hostCall(nullptr, out, [&] { return set(o, field->name, v); });
}

Value Interp::get(const Value& object, const std::string& field) {
    if (object.isNull()) error(ErrorDef::of(ErrorKind::InvalidAccess, field));
    if (object.isObject()) return object.asDict().get(field);
    return dyn::Reflect::get(object, field);
}

Value Interp::set(const Value& object, const std::string& field, const Value& value) {
    if (object.isNull()) error(ErrorDef::of(ErrorKind::InvalidAccess, field));
    if (object.isObject())
        object.asDict().set(field, value);
    else
        dyn::Reflect::set(object, field, value);
    return value;
}

Status Interp::evalBinop(const Expr* e, Value& out) {
    if (!binops_.isNull()) [[unlikely]] {
        Status st;
        // True means the replacement handled the operator and st holds its status; otherwise the
        // built-in meaning applies.
        if (InterpReflection::replacedBinop(*this, e, out, st)) return st;
    }
    BinOp op = static_cast<BinOp>(e->op);
    switch (op) {
    case BinOp::None: error(ErrorDef::of(ErrorKind::InvalidOp, e->name));
    case BinOp::Assign: return assign(e->a.get(), e->b.get(), out);
    case BinOp::LOr:
    case BinOp::LAnd: return evalLogic(e, out);
    default:
        // Relies on the order of BinOp: the operators from AddAssign upwards are the compound
        // assignments.
        if (op >= BinOp::AddAssign) return assignOp(e, out);
    }
    // Two leaves are read in place without temporaries; reading them again is harmless.
    if (const Value* pa = isLeaf(e->b.get()) ? peek(e->a.get()) : nullptr) {
        if (const Value* pb = peek(e->b.get())) {
            Operators::combine(op, *pa, *pb, out);
            return Status::Ok;
        }
    }
    return evalOperands(e, out);
}

// Take x + f() with x = 1, where f sets x to 5 and returns 2. The right side is not a leaf, so x
// is copied before the call and the sum is 3; read in place it would be 7.
Status Interp::evalOperands(const Expr* e, Value& out) {
    // The left operand is read in place only when nothing runs between its reading and
    // its use.
    Value a, b;
    const Value* pa = isLeaf(e->b.get()) ? peek(e->a.get()) : nullptr;
    if (!pa) {
        Status st = operand(e->a.get(), a);
        if (st != Status::Ok) return st;
        pa = &a;
    }
    const Value* pb = peek(e->b.get());
    if (!pb) {
        Status st = operand(e->b.get(), b);
        if (st != Status::Ok) return st;
        pb = &b;
    }
    Operators::combine(static_cast<BinOp>(e->op), *pa, *pb, out);
    return Status::Ok;
}

// The sides are handed over as callbacks, so the right one is evaluated only if the rule asks for
// it.
Status Interp::evalLogic(const Expr* e, Value& out) {
    return Rules::logic(
        static_cast<BinOp>(e->op) == BinOp::LOr, [&](Value& v) { return expr(e->a.get(), v); },
        [&](Value& v) { return expr(e->b.get(), v); }, out);
}

Status Interp::evalUnop(const Expr* e, Value& out) {
    UnOp op = static_cast<UnOp>(e->op);
    // These two need the target node to write back to, so they branch off before the operand is
    // evaluated to a value.
    if (op == UnOp::Inc || op == UnOp::Dec)
        return increment(e->a.get(), e->prefix, op == UnOp::Inc ? 1 : -1, out);
    if (op == UnOp::None) error(ErrorDef::of(ErrorKind::InvalidOp, e->name));
    Value v;
    Status st = expr(e->a.get(), v);
    if (st != Status::Ok) return st;
    out = Rules::unary(op, v);
    return Status::Ok;
}

Status Interp::evalIf(const Expr* e, Value& out) {
    const Expr* cond = e->a.get();
    Value c;
    if (stepping_) {
        // When stepping, a condition evaluated for the first time ends the pass; the next pass
        // finds it cached and goes on to the branch.
        const Value* cached = current().find(cond->id);
        if (!cached) {
            Status st = expr(cond, c);
            return st != Status::Ok ? st : interrupt(false);
        }
        c = *cached;
    } else {
        Status st = expr(cond, c);
        if (st != Status::Ok) return st;
    }
    if (c.isBool() ? c.asBool() : Std::truth(c)) return expr(e->b.get(), out);
    if (e->c3) return expr(e->c3.get(), out);
    // A false condition without an else branch yields null.
    out = Value();
    return Status::Ok;
}

Status Interp::evalFunction(const Expr* e, Value& out) {
    // At depth 0 nothing is captured, and a named function becomes a global.
    if (depth_ == 0) {
        out = functiondecl(e, nullptr);
        if (e->hasName) setVar(e->name, out);
        return Status::Ok;
    }
    // The function gets its own copy of the set of names, so names declared later outside do not
    // appear in it.
    Ref<Locals> captured = locals_->duplicate();
    out = functiondecl(e, captured);
    if (e->hasName) {
        declared_.push_back({e->sym, locals_->get(e->sym)});
        // One cell goes into both the surrounding locals and the captured names. The function can
        // therefore call itself by name, and a later assignment to that name is seen on both
        // sides.
        Ref<Cell> cell = Cell::make(out);
        locals_->set(e->sym, cell);
        captured->set(e->sym, cell);
    }
    return Status::Ok;
}

Value Interp::functiondecl(const Expr* e, Ref<Locals> captured) {
    // Read before the move below, which leaves captured empty.
    bool closes = static_cast<bool>(captured);
    auto fn =
        std::make_shared<ScriptFunction>(self_, tree_ ? *tree_ : ExprPtr(), e, std::move(captured));
    // Recorded so that the destructor can release the captured names; functions without any need
    // no such entry.
    if (closes) closures_.push_back(fn);
    return Value::function(std::move(fn)); // held once: the cycle collector tracks it
}

Status Interp::evalIndex(const Expr* e, Value& out) {
    Value x, i;
    Status st = expr(e->a.get(), x);
    if (st != Status::Ok) return st;
    st = expr(e->b.get(), i);
    if (st != Status::Ok) return st;
    Rules::readIndex(x, i, out);
    return Status::Ok;
}

Status Interp::evalArrayDecl(const Expr* e, Value& out) {
    auto arr = std::make_shared<dyn::Array>();
    arr->reserve(e->list.size());
    for (auto& el : e->list) {
        Value v;
        Status st = expr(el.get(), v);
        if (st != Status::Ok) return st;
        arr->push_back(std::move(v));
    }
    out = Value::array(std::move(arr));
    return Status::Ok;
}

// The arguments are evaluated before the class is looked up, so their side effects happen even
// when no object is made. A registered class takes precedence over a class held in a variable.
Status Interp::evalNew(const Expr* e, Value& out) {
    ArgList args(e->list.size());
    for (size_t i = 0; i < e->list.size(); ++i) {
        Status st = expr(e->list[i].get(), args[i]);
        if (st != Status::Ok) return st;
    }
    const dyn::Class* cls = dyn::Registry::global().find(e->name);
    if (!cls) {
        Value v;
        resolve(e, v);
        // A value that is not a class makes the expression null instead of raising an error.
        if (!v.isClass()) {
            out = Value();
            return Status::Ok;
        }
        cls = v.asClass();
    }
    checkMakeable(*cls);
    return hostCall(e, out, [&] { return cls->create(args.span()); });
}

void Interp::checkMakeable(const dyn::Class& cls) const {
    // An empty list allows all classes. Otherwise the class's own name must be listed, whichever
    // way the class was found.
    if (makeable_.empty() ||
        std::find(makeable_.begin(), makeable_.end(), cls.name()) != makeable_.end())
        return;
    error(ErrorDef::of(ErrorKind::InvalidAccess, "new " + cls.name()));
}

Status Interp::evalObject(const Expr* e, Value& out) {
    return Rules::object(
        *this, e, [&](size_t i, Value& v) { return expr(e->fields[i].e.get(), v); }, out);
}

Status Interp::evalSwitch(const Expr* e, Value& out) {
    // The callbacks evaluate on demand: i picks the case and j one of its values, so a value is
    // computed only when the rule gets to it.
    return Rules::select(
        e, [&](Value& v) { return expr(e->a.get(), v); },
        [&](size_t i, size_t j, Value& v) { return expr(e->cases[i].values[j].get(), v); },
        [&](size_t i, Value& v) { return expr(e->cases[i].expr.get(), v); },
        [&](Value& v) { return expr(e->c3.get(), v); }, out);
}

Status Interp::evalTrySteps(const Expr* e, Value& out) {
    if (!stepping_)
        return Rules::trySteps(
            *this, [&](Value& v) { return expr(e->a.get(), v); }, out);
    Value v;
    stack_newframe();
    // The index of this node's own frame, remembered so that frames pushed deeper inside can be
    // dropped later.
    size_t mine = static_cast<size_t>(active_);
    Status st = expr(e->a.get(), v);
    // An interrupt with the flag set, or an abort, ends here and the expression yields null. An
    // interrupt without the flag is an ordinary pause and is passed on below with the frame kept.
    if ((st == Status::Interrupt && interruptFlag_) || st == Status::Abort) {
        // The frames the signal left behind inside belong to nothing any more.
        dropFramesAbove(mine);
        st = Status::Ok;
        v = Value();
    } else if (st == Status::Interrupt) {
        stack_interruptframe();
        return st;
    }
    stack_exitframe();
    if (st != Status::Ok) return st;
    out = std::move(v);
    return Status::Ok;
}

// ---- assignment

void Interp::writeName(const Expr* target, const Value& v) {
    // Writes into the existing cell, so closures sharing it see the new value.
    if (Cell* c = locals_->find(target->sym))
        c->r = v;
    else
        writeGlobal(target, v);
}

void Interp::writeGlobal(const Expr* name, const Value& v) {
    Value* g = global(name->sym);
    // Assignment never creates a variable; a name that is neither local nor global raises an
    // error.
    if (!g) error(ErrorDef::of(ErrorKind::UnknownVariable, name->name));
    *g = v;
}

// The right side is evaluated before the name is written and is also the result, so a = b = 3
// gives both names 3.
Status Interp::assign(const Expr* target, const Expr* value, Value& out) {
    if (target->kind != ExprKind::EIdent) return assignTarget(target, value, out);
    Value v;
    Status st = operand(value, v);
    if (st != Status::Ok) return st;
    writeName(target, v);
    out = std::move(v);
    return Status::Ok;
}

Status Interp::assignTarget(const Expr* target, const Expr* value, Value& out) {
    auto val = [&](Value& v) { return operand(value, v); };
    auto obj = [&](Value& v) { return expr(target->a.get(), v); };
    switch (target->kind) {
    case ExprKind::EField:
        return Rules::assignField(
            *this, target, val,
            [&](Value& v, const Value*& at) {
                const Value* p = peek(target->a.get());
                // A script object held by a leaf is passed by address, without a copy; everything
                // else is evaluated into v.
                if (p && plainFields_ && p->isObject()) {
                    at = p;
                    return Status::Ok;
                }
                return obj(v);
            },
            out);
    case ExprKind::EArray:
        return Rules::assignIndex(
            val, obj, [&](Value& v) { return expr(target->b.get(), v); }, out);
    default: {
        Value v;
        // The right side still runs before the error about the target is raised, and its own early
        // exit wins over that error.
        Status st = val(v);
        if (st != Status::Ok) return st;
        error(ErrorDef::of(ErrorKind::InvalidOp, "="));
    }
    }
}

Status Interp::assignOp(const Expr* e, Value& out) {
    BinOp op = static_cast<BinOp>(e->op);
    const Expr* target = e->a.get();
    if (target->kind != ExprKind::EIdent) return assignOpTarget(e, out);
    // With a leaf on the right nothing runs between reading the name and writing it,
    // so both happen in place.
    Value* place = nullptr;
    bool leaf = isLeaf(e->b.get());
    return Rules::compoundName(
        op,
        [&](Value& v, const Value*& at) {
            // place stays null unless the right side is a leaf and the name has a slot. The two
            // callbacks below test it to choose between working in place and going by name, so
            // this one has to run first.
            if (leaf && (place = slot(target))) {
                at = place;
                return Status::Ok;
            }
            return expr(target, v);
        },
        [&](Value& v, const Value*& at) {
            if (place && (at = peek(e->b.get()))) return Status::Ok;
            return operand(e->b.get(), v);
        },
        [&](const Value& v) {
            if (place)
                *place = v;
            else
                writeName(target, v);
        },
        out);
}

// Handles x.f += v and x[i] += v. The object, index and value are passed as callbacks, which
// leaves the order of evaluation to the rules.
Status Interp::assignOpTarget(const Expr* e, Value& out) {
    BinOp op = static_cast<BinOp>(e->op);
    const Expr* target = e->a.get();
    auto obj = [&](Value& v) { return expr(target->a.get(), v); };
    auto val = [&](Value& v) { return expr(e->b.get(), v); };
    switch (target->kind) {
    case ExprKind::EField: return Rules::compoundField(*this, op, target, obj, val, out);
    case ExprKind::EArray:
        return Rules::compoundIndex(
            op, obj, [&](Value& v) { return expr(target->b.get(), v); }, val, out);
    default: error(ErrorDef::of(ErrorKind::InvalidOp, e->name));
    }
}

Status Interp::increment(const Expr* e, bool prefix, int delta, Value& out) {
    // The target node does not itself pass through expr(), so its position is recorded here for
    // error messages and, when stepping, in the frame.
    curExpr_ = e;
    if (stepping_) current().curExpr = e;
    auto obj = [&](Value& v) { return expr(e->a.get(), v); };
    switch (e->kind) {
    case ExprKind::EIdent: {
        // A local is read from its cell, otherwise the stored global is used; writeName() then
        // makes the same choice for the write.
        Cell* c = locals_->find(e->sym);
        Rules::stepName(
            c ? c->r : storedGlobal(e->sym), delta, prefix,
            [&](const Value& v) { writeName(e, v); }, out);
        return Status::Ok;
    }
    case ExprKind::EField: return Rules::stepField(*this, e, delta, prefix, obj, out);
    case ExprKind::EArray:
        return Rules::stepIndex(
            delta, prefix, obj, [&](Value& v) { return expr(e->b.get(), v); }, out);
    // The operator's text is rebuilt from the sign of delta, as the node passed in is the target
    // and not the operator.
    default: error(ErrorDef::of(ErrorKind::InvalidOp, delta > 0 ? "++" : "--"));
    }
}

} // namespace rmscript
