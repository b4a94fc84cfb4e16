#pragma once
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "dyn/Value.h"
#include "rmscript/ArgList.h"
#include "rmscript/Code.h"
#include "rmscript/Expr.h"
#include "rmscript/Locals.h"
#include "rmscript/Ops.h"
#include "rmscript/Signals.h"

namespace rmscript {

class Interp;
class Machine;
class ScriptFunction;
struct Scalar;

// The resolved form of a function or a program, for direct runs: a function's
// parameters and locals live in numbered slots (in cells when it makes functions, which
// capture them), a closure's captured names in the cells it captured; a program's
// declarations are the interpreter's root locals, remembered by cell. Every node is
// dispatched once. It runs exactly as the tree walk of a direct run would: the same
// order of evaluation, error positions, nesting count, budget, call markers and host
// interrupts. Bodies it cannot express (a named function or a declaration outside a
// block's statements, new, unknown operators) have no resolved form
// and keep the walk. Host code that reads or evaluates by name from inside a resolved
// function sees what the walk would: what it captured, its parameters and the
// declarations in scope where it stands; a locals map written by name there does not
// reach the body.
class Resolved {
public:
    // Null when the function's body needs the general walk.
    // closure: the form for functions of the node that captured names.
    static std::shared_ptr<const Resolved> of(const Expr* function, bool closure);
    // The form of a whole program run directly; null when it needs the walk.
    static std::shared_ptr<const Resolved> program(const Expr* root);
    // Runs a program's form at the top level: no call, no new locals map.
    Status runProgram(Interp& in, dyn::Value& out) const;
    // Runs the body with the arguments already fitted to the parameters.
    Status call(Interp& in, std::span<const dyn::Value> args, dyn::Value& out,
                const ScriptFunction& fn) const;

    // While host code has the walk evaluate nodes by name from inside a resolved body, the
    // walk sees the function's parameters as its locals; what it writes to them goes back.
    class Exposed {
    public:
        explicit Exposed(Interp& in);
        ~Exposed();
        Exposed(const Exposed&) = delete;
        Exposed& operator=(const Exposed&) = delete;

    private:
        struct Slot {
            int sym;
            int slot;
            bool boxed;
        };
        void expose(Locals& l, const Slot& s);
        dyn::Value& stored(const Slot& s) const;
        const Locals* captured() const;
        Interp& in_;
        CodeRun* run_;
        Ref<Locals> saved_;
        size_t declared_ = 0;     // the declarations made before
        std::vector<Slot> slots_; // what it exposed, in the walk's order
    };

private:
    friend class Resolver;
    friend class Compiler;
    friend class Machine;
    using V = dyn::Value;

    // The body by its compiled form where it can run there, else by this one.
    Status body(CodeRun& r, V& out) const;
    // The body on slots whose first ones hold the fitted arguments.
    Status enter(Interp& in, V* slots, V& out) const;
    Status enterWithCells(Interp& in, V* slots, V& out, const ScriptFunction& fn) const;
    Status enterBoxed(Interp& in, V* slots, V& out, const ScriptFunction& fn) const;
    Status enterCaptured(Interp& in, V* slots, V& out, const ScriptFunction& fn,
                         Ref<Cell>* boxes) const;
    Status enterFrom(Interp& in, V* slots, V& out, const ScriptFunction& fn) const;
    Status enterAt(Interp& in, const Expr* site, V* slots, V& out, const ScriptFunction& fn) const;
    Status enterAny(Interp& in, V* slots, V& out, const ScriptFunction& fn) const;
    static const ScriptFunction* again(const Interp& in, const Code& c, const V* bound);
    static const ScriptFunction* sameForm(const Interp& in, const Code& c, const dyn::Function& f);
    static bool takeEarlier(const Code& c, uint64_t serial);
    static void remember(const Code& c, const ScriptFunction& sf, const Resolved* code);
    static V* place(CodeRun& r, const Code& c);
    static void writeName(CodeRun& r, const Code& c, const V& v);
    template <bool lean = false>
    static void assignName(CodeRun& r, const Code& c, const V& v);
    static void writeNameApart(CodeRun& r, const Code& c, const V& v);
    static V storedName(CodeRun& r, const Code& c);
    static Status eval(CodeRun& r, const Code& c, V& out);
    static const V* peek(CodeRun& r, const Code& c);
    static const V* peekField(CodeRun& r, const Code& c);
    static bool numberPair(CodeRun& r, const Code& c, V& out);
    template <bool roots, class Out>
    static bool pairNumbers(CodeRun& r, const Code& c, Out& out);
    // deeper: levels of nesting the pair stands below the current one.
    template <bool roots>
    static bool pairTruth(CodeRun& r, const Code& c, bool& out, int deeper = 0);
    static bool stockRules(const Interp& in, int deeper = 0);
    template <bool roots>
    static const V& plain(CodeRun& r, const Code& c);
    static bool leafNumber(CodeRun& r, const Code& c, Scalar& out);
    static bool fieldNumber(CodeRun& r, const Code& c, Scalar& out);
    template <class Out>
    [[gnu::always_inline]] static bool fieldPair(CodeRun& r, const Code& c, Out& out);
    template <class Out>
    [[gnu::always_inline]] static bool fieldsOfOne(CodeRun& r, const Code& c, Out& out);
    template <class Out>
    [[gnu::always_inline]] static bool pairOfFields(CodeRun& r, const Code& c, Out& out);
    static const V* fieldValue(CodeRun& r, const Code& c);
    static const V* innerValue(CodeRun& r, const Code& c);
    static const V* fieldAt(CodeRun& r, const Code& c, int deeper);
    static const V* innerField(CodeRun& r, const Code& c, int deeper);
    static const V* readAt(CodeRun& r, const Code& o);
    static V* fieldOf(CodeRun& r, const Expr* field, const Code& object);
    static V* fieldOf(const Interp& in, const Expr* field, const V* o);
    static const V* simpleValue(CodeRun& r, const Code& c);
    static bool numberAt(const V* v, Scalar& out);
    static const V* leafValue(CodeRun& r, const Code& c);
    static bool flatNumber(CodeRun& r, const Code& c, Scalar& out);
    static Status truth(CodeRun& r, const Code& c, bool& out);
    static Status arithTruth(CodeRun& r, const Code& c, bool& out);
    static Status logicTruth(CodeRun& r, const Code& c, bool& out);
    // The truth test of a node whose kind and runner are final.
    static CodeTest testOf(const Code& c);
    // The number runners of an operator on numbers or of an operand of one.
    static void numbersOf(Code& c);
    // Operands by shape: 0 a local, 1 a constant, 2 any other.
    static CodeNumber operatorNumber(BinOp op, const Code& c);
    template <BinOp op, int a = 2, int b = 2>
    static bool answerOf(CodeRun& r, const Code& c, Scalar& out);
    static bool parentAnswer(CodeRun& r, const Code& c, Scalar& out);
    static bool parentOperand(CodeRun& r, const Code& c, Scalar& out);
    static bool truthOperand(CodeRun& r, const Code& c, Scalar& out);
    static bool localNumber(CodeRun& r, const Code& c, Scalar& out);
    static bool constNumber(CodeRun& r, const Code& c, Scalar& out);
    static bool placeNumber(CodeRun& r, const Code& c, Scalar& out);
    static bool elementNumber(CodeRun& r, const Code& c, Scalar& out);
    static bool fieldPairNumber(CodeRun& r, const Code& c, Scalar& out);
    static Status testLeaf(CodeRun& r, const Code& c, bool& out);
    static Status testPair(CodeRun& r, const Code& c, bool& out);
    static Status testLogic(CodeRun& r, const Code& c, bool& out);
    static Status testNot(CodeRun& r, const Code& c, bool& out);
    static Status testParent(CodeRun& r, const Code& c, bool& out);
    static Status testField(CodeRun& r, const Code& c, bool& out);
    static Status testIndex(CodeRun& r, const Code& c, bool& out);
    static Status testElement(CodeRun& r, const Code& c, bool& out);
    static const V* textAt(CodeRun& r, const Code& x, int deeper);
    static Status testText(CodeRun& r, const Code& c, bool& out);
    static Status testValue(CodeRun& r, const Code& c, bool& out);
    enum class Side : uint8_t { Const, Local, Element, Any };
    static Side sideOf(const Code& x);
    static CodeTest comparisonTest(const Code& t);
    template <Side side, bool last>
    [[gnu::always_inline]] static bool sideNumber(CodeRun& r, const Code& x, Scalar& out,
                                                  int deeper);
    template <Side a, Side b>
    static Status testSides(CodeRun& r, const Code& c, bool& out);
    static bool truthOf(const V& v);
    static auto operand(CodeRun& r, const Code* c);
    static auto fetched(CodeRun& r, const Code* c);
    static Status evalInto(CodeRun& r, const std::vector<const Code*>& list, V* into);
    template <class Otherwise>
    static Status callBound(CodeRun& r, const Code& c, const Expr* site, const V* bound,
                            InlineList<V>& args, V& out, const Otherwise& otherwise);
    template <class Otherwise>
    static Status callOther(CodeRun& r, const Code& c, const Expr* site, const V* bound,
                            InlineList<V>& args, V& out, const Otherwise& otherwise);
    static Status callBareOther(CodeRun& r, const Code& c, const V* bound, V& out);
    static Status enterWider(CodeRun& r, const Code& c, const Expr* site, ArgList& given, V& out,
                             const ScriptFunction& sf);
    static Status callFirst(CodeRun& r, const Code& c, const ScriptFunction& sf, ArgList& args,
                            V& out);
    static Status callNamed(CodeRun& r, const Code& c, ArgList& args, V& out);
    static Status calledValue(CodeRun& r, const Code& c, const V& fn, ArgList& args, V& out);
    static Status callCopy(CodeRun& r, const Code& c, V fn, ArgList& args, V& out);
    static Status callEvaluated(CodeRun& r, const Code& c, ArgList& args, V& out);
    static Status methodOf(CodeRun& r, const Code& c, const V& obj, ArgList& args, V& out);
    static Status callHost(CodeRun& r, const Code& c, const V& obj, ArgList& args, V& out);
    static Status callBuiltin(CodeRun& r, const Code& c, const V& obj, ArgList& args, V& out);
    static Status global(CodeRun& r, const Code& c, V& out);
    static bool replaced(CodeRun& r, const Code& c, V& out, Status& st);

    static Status runParent(CodeRun& r, const Code& c, V& out);
    static Status runBlock(CodeRun& r, const Code& c, V& out);
    static Status statement(CodeRun& r, const Code& x, V& out);
    static const Code& statements(CodeRun& r, const Code& c, V& out, Status& st);
    static Status runBodyPlain(CodeRun& r, const Code& c, V& out);
    static Status runBody(CodeRun& r, const Code& c, V& out);
    static Status runBodyLeaf(CodeRun& r, const Code& c, V& out);
    // The runner of a function's own block by what its last statement returns.
    static CodeFn bodyRunner(const Code& end);
    static Status runVar(CodeRun& r, const Code& c, V& out);
    static Status runField(CodeRun& r, const Code& c, V& out);
    static Status runCombine(CodeRun& r, const Code& c, V& out);
    static bool combines(const Code& c);
    template <int levels, class Out, BinOp fixed = BinOp::None, bool lean = false,
              bool checked = false>
    [[gnu::always_inline]] static Status combineAt(CodeRun& r, const Code& c, V& out, Out& to);
    template <int levels, class Out, BinOp fixed = BinOp::None, bool lean = false,
              bool checked = false>
    [[gnu::always_inline]] static Status combined(CodeRun& r, const Code& c, V& out, Out& to);
    template <bool lean>
    [[gnu::always_inline]] static const V* peekAs(CodeRun& r, const Code& c);
    template <bool lean>
    [[gnu::always_inline]] static Status evalAs(CodeRun& r, const Code& c, V& out);
    static const V* peekApart(CodeRun& r, const Code& c);
    static const V* peekIndex(CodeRun& r, const Code& c, int deeper = 0);
    static const V* peekIndexApart(CodeRun& r, const Code& c, int deeper = 0);
    static const V* arrayAt(CodeRun& r, const Code& a, int deeper);
    static dyn::Array* localArray(CodeRun& r, const Code& a, const Code& k, int32_t& at);
    // deeper: levels of nesting c stands below the current one, less one.
    static bool evalNumber(CodeRun& r, const Code& c, Scalar& out, int deeper = 0);
    static bool numberOperand(CodeRun& r, const Code& c, Scalar& out);
    static bool inPlaceNumber(CodeRun& r, const Code& c, Scalar& out, int deeper);
    static bool fieldNumberAt(CodeRun& r, const Code& c, Scalar& out, int deeper);
    static const V* fieldObject(CodeRun& r, const Code& c, int deeper);
    static int32_t indexOf(const Scalar& k);
    static bool compoundOperand(CodeRun& r, const Code& c, V* x, V& out);
    static Status assignIndexApart(CodeRun& r, const Code& c, V& out);
    static Status evalApart(CodeRun& r, const Code& c, V& out);
    template <bool split, BinOp fixed, bool lean, class A, class Out>
    [[gnu::always_inline]] static Status right(CodeRun& r, const Code& c, const A& a, V& out,
                                               Out& to);
    template <class Out>
    static Status rightApart(CodeRun& r, const Code& c, V& out, Out& to);
    template <class A, class Out>
    [[gnu::always_inline]] static Status combineTo(BinOp op, const A& a, const V& b, V& out,
                                                   Out& to);
    static Status runChain(CodeRun& r, const Code& c, V& out);
    [[gnu::always_inline]] static Status chained(CodeRun& r, const Code& c, V& out);
    static bool chains(const Code& c);
    static Status runArith(CodeRun& r, const Code& c, V& out);
    static Status runFieldPair(CodeRun& r, const Code& c, V& out);
    static Status runAssignNameFields(CodeRun& r, const Code& c, V& out);
    template <bool kept>
    static Status assignNameFields(CodeRun& r, const Code& c, V& out);
    static Status assigned(CodeRun& r, const Code& c, const V& out);
    template <const V* (*peekAt)(CodeRun&, const Code&)>
    static Status inPlace(CodeRun& r, const Code& c, V& out);
    static Status runLeaves(CodeRun& r, const Code& c, V& out);
    static Status runFields(CodeRun& r, const Code& c, V& out);
    static Status runLogic(CodeRun& r, const Code& c, V& out);
    static Status runAssignName(CodeRun& r, const Code& c, V& out);
    static Status runAssignCombine(CodeRun& r, const Code& c, V& out);
    static Status runAssignChain(CodeRun& r, const Code& c, V& out);
    static Status runAssignNumber(CodeRun& r, const Code& c, V& out);
    template <Code::Leaf target, BinOp fixed, Code::Leaf operand>
    static Status runUpdate(CodeRun& r, const Code& c, V& out);
    template <Code::Leaf target, BinOp fixed, Code::Leaf operand>
    static V* updateInPlace(CodeRun& r, const Code& c, int nesting, V* out);
    template <Code::Leaf operand>
    static bool updateOperand(CodeRun& r, const Code& y, Scalar& out);
    template <BinOp fixed>
    static Status updateFully(CodeRun& r, const Code& c, V& out);
    template <BinOp fixed>
    static Status updateApart(CodeRun& r, const Code& c, V& out);
    template <Code::Leaf target>
    static V* updated(CodeRun& r, const Code& c);
    template <BinOp fixed>
    static bool updateNumber(const Code& v, V& x, const Scalar& b, V* out);
    // The runner of x = x op y for x of that kind and y's.
    static CodeFn updater(Code::Leaf target, BinOp op, const Code& y);
    static Status runAssignField(CodeRun& r, const Code& c, V& out);
    static Status assignFieldApart(CodeRun& r, const Code& c, V& out);
    static Status runAssignFieldNumber(CodeRun& r, const Code& c, V& out);
    template <BinOp fixed>
    static Status runUpdateField(CodeRun& r, const Code& c, V& out);
    template <BinOp fixed, bool kept = true>
    static bool updateField(CodeRun& r, const Code& c, int nesting, V& out);
    template <BinOp fixed, bool kept = true>
    static bool fieldUpdated(Interp& in, const Code& c, V* at, const V& k, V& out);
    // The runner of o.f = o.f op k.
    static CodeFn fieldUpdater(BinOp op);
    template <class Out>
    [[gnu::always_inline]] static bool numberInto(CodeRun& r, const Code& c, Out& out);
    template <class Out>
    [[gnu::always_inline]] static bool leafAndPair(CodeRun& r, const Code& c, Out& out);
    static Status runAssignIndex(CodeRun& r, const Code& c, V& out);
    static bool compoundNumbers(CodeRun& r, const Code& c, V* at, V& out);
    static Status runCompoundLocalAny(CodeRun& r, const Code& c, V& out);
    static Status runCompoundGlobalAny(CodeRun& r, const Code& c, V& out);
    static V* cellValue(CodeRun& r, const Code& c);
    static Status runCompoundField(CodeRun& r, const Code& c, V& out);
    static Status runCompoundFieldInPlace(CodeRun& r, const Code& c, V& out);
    static Status runCompoundIndex(CodeRun& r, const Code& c, V& out);
    static Status runStepLocal(CodeRun& r, const Code& c, V& out);
    static Status stepLocalApart(CodeRun& r, const Code& c, V& out);
    template <bool root>
    static Status runStepGlobal(CodeRun& r, const Code& c, V& out);
    static Status stepGlobalApart(CodeRun& r, const Code& c, V& out);
    static bool stepInPlace(const Code& c, V* x, V& out);
    static Status runStepField(CodeRun& r, const Code& c, V& out);
    static Status runStepFieldInPlace(CodeRun& r, const Code& c, V& out);
    static Status runStepIndex(CodeRun& r, const Code& c, V& out);
    static Status runUnary(CodeRun& r, const Code& c, V& out);
    static Status runNot(CodeRun& r, const Code& c, V& out);
    static Status runCall(CodeRun& r, const Code& c, V& out);
    static Status runCallBare(CodeRun& r, const Code& c, V& out);
    static const V* calleeAt(CodeRun& r, const Code& c);
    static Status runMethodCall(CodeRun& r, const Code& c, V& out);
    // A method call's run once its arguments are made (the machine's too).
    static Status methodWith(CodeRun& r, const Code& c, ArgList& args, V& out);
    static Status runMethodCallPlain(CodeRun& r, const Code& c, V& out);
    static void plainArgs(CodeRun& r, const Code& c, ArgList& args);
    static size_t argRoom(const Code& c);
    static bool fitsInOrder(const ScriptFunction& sf, size_t n);
    static const V* plainArg(CodeRun& r, const Code& x);
    static Status callPlainOn(CodeRun& r, const Code& c, const V* p, V& out);
    static Status callFieldPlain(CodeRun& r, const Code& c, const V& obj, V& out);
    static Status enterPlain(CodeRun& r, const Code& c, const ScriptFunction& sf, V& out);
    static Status callOn(CodeRun& r, const Code& c, const V* p, ArgList& args, V& out);
    static Status callArgs(CodeRun& r, const Code& c, ArgList& args, V& out);
    static Status callField(CodeRun& r, const Code& c, const V& obj, ArgList& args, V& out);
    static Status runIf(CodeRun& r, const Code& c, V& out);
    static Status runWhile(CodeRun& r, const Code& c, V& out);
    template <bool root>
    static Status blockWhile(CodeRun& r, const Code& c);
    static const Code* parenthesizedPair(const Code& cond);
    static bool pairWithin(CodeRun& r, const Code& t, bool& out);
    static Status runFor(CodeRun& r, const Code& c, V& out);
    static Status runBreak(CodeRun& r, const Code& c, V& out);
    static Status runContinue(CodeRun& r, const Code& c, V& out);
    static Status runReturn(CodeRun& r, const Code& c, V& out);
    static Status runReturnLocal(CodeRun& r, const Code& c, V& out);
    static bool returns(const Code& c);
    static Status runIndex(CodeRun& r, const Code& c, V& out);
    static Status runArrayDecl(CodeRun& r, const Code& c, V& out);
    static Status runTernary(CodeRun& r, const Code& c, V& out);
    static Status runSwitch(CodeRun& r, const Code& c, V& out);
    static Status runConstantSwitch(CodeRun& r, const Code& c, V& out);
    static Status runJumpSwitch(CodeRun& r, const Code& c, V& out);
    static Status compared(CodeRun& r, const Code& c, const V& subject, V& out);
    static const V* subjectAt(CodeRun& r, const Code& c);
    static Status evaluatedSwitch(CodeRun& r, const Code& c, V& out);
    static Status selected(CodeRun& r, const Code& c, const V& s, V& out);
    static Status jump(CodeRun& r, const Code& c, int32_t s, V& out);
    static Status runTrySteps(CodeRun& r, const Code& c, V& out);
    static Status runObject(CodeRun& r, const Code& c, V& out);
    static Status runFunction(CodeRun& r, const Code& c, V& out);
    static Status runRootBlock(CodeRun& r, const Code& c, V& out);
    static Status runRootVar(CodeRun& r, const Code& c, V& out);
    static Status runRootFor(CodeRun& r, const Code& c, V& out);
    template <class X>
    static void bindRoot(Interp& in, Ref<Cell>& cell, int sym, X x);
    static void declareRoot(Interp& in, Ref<Cell>& cell, int sym, dyn::Value& v);
    static Status runRootFunction(CodeRun& r, const Code& c, V& out);
    static Cell* rootCell(CodeRun& r, const Code& c);
    static dyn::Value* dynamicPlace(CodeRun& r, const Code& c);
    template <class X>
    static bool renew(const Ref<Cell>& cell, int holders, X& x);
    template <Code::Leaf names, class Bind>
    static Status loopOver(CodeRun& r, const Code& src, const Bind& bind, const Code& body);
    template <class Bind>
    static Status iterateOver(CodeRun& r, const Code& src, const Bind& bind, const Code& body);
    static Status countedStatements(CodeRun& r, const Code& block, V& v);
    static Status uncounted(CodeRun& r, const Code& s, V& v);
    static Status runPass(CodeRun& r, const Code& body, V& v);
    template <class Bind, class Body>
    static Status count(Interp& in, int32_t from, int32_t to, const Bind& bind, const Body& body);

    // A declaration as host code sees it by name: in scope from the end of `after` (from
    // the start when null) to the end of `within`.
    struct Shown {
        int sym;
        int slot;
        bool boxed;
        const Expr* after;
        const Expr* within;
        bool at(const Expr* e) const;
    };

    const Expr* fn_ = nullptr;
    std::vector<Shown> shown_; // in the order of the text
    std::deque<Code> nodes_;
    const Code* body_ = nullptr;
    std::shared_ptr<const Machine> machine_; // a function's compiled form, if it has one
    int slots_ = 0;
    std::vector<int> boxedParams_; // parameters that functions made inside share
    std::vector<int> free_;        // a closure's names it does not declare, by symbol
    bool boxedLocals_ = false;     // some local is boxed
    bool cells_ = false;           // some local is boxed or some name free
};

} // namespace rmscript
