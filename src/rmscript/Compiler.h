#pragma once
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "rmscript/Bytecode.h"
#include "rmscript/Code.h"

namespace rmscript {

class Machine;
class Resolved;

// Compiles a function's (or a program's) resolved form into a Machine's operations. Control flow,
// locals, constants, number operators, comparisons, updates and counted loops become operations;
// any other node runs by the resolved form, its value into a register. Temporaries are
// registers after the function's slots: the slots the form asks of its callers grow by them.
class Compiler {
public:
    // Null for a body that compiles to nothing but the resolved form's run of it.
    static std::unique_ptr<const Machine> compile(Resolved& fn);

private:
    // A place operations jump to, known or not yet.
    struct Label {
        int at = -1;
        std::vector<std::pair<size_t, int32_t Instr::*>> uses;
    };
    // A loop's exits for the breaks and continues inside it.
    // mark: the register of the outermost block inside it that takes back declarations made
    // by name, while one is open (see markedBlock).
    struct Loop {
        Label* end;
        Label* next;
        int mark = -1;
    };
    // Where a signal leaving such a block goes: the declarations taken back, then on to to.
    struct Restorer {
        Label* at;
        Label* to;
        int mark;
    };
    // A guarded node's run by the resolved form, compiled after the body: its target, or
    // (to) the label its truth jumps to; where it starts and where it returns.
    struct Cold {
        const Code* c;
        int d;
        int target;
        Label* to;
        bool sense;
        Label* slow;
        Label* back;
        Loop loop;
        int top;
    };
    // What a held loop's copy by name holds at a statement inside it, outside that statement:
    // a loop's count of declarations and its variable's register (var), or a block's count
    // (var -1) and the declarations made in it before.
    struct Frame {
        const Code* c;
        int mark;
        int var;
        std::vector<const Code*> declared;
    };
    // A statement of a held loop whose field read may run code: stub makes the state the copy
    // by name has where the statement starts (resume); the frames around it, outermost first.
    struct Restart {
        const Code* at;
        Label* stub;
        Label* resume;
        std::vector<Frame> frames;
    };
    // A statement of a held loop's copy open now: how many frames stand around it, and the
    // last operation in it so far that may change what it calls a method of (-1: none).
    struct Open {
        const Code* at;
        size_t around;
        long changer = -1;
    };
    // An operator's operand: a register or a constant, and the node it names current.
    struct Operand {
        int reg = -1;
        const dyn::Value* k = nullptr;
        const Expr* at = nullptr;
    };

    Compiler(Resolved& fn, bool guards);
    void body();
    std::unique_ptr<const Machine> finish(int entry);
    void node(const Code& c, int d, int target, bool guarded);
    void block(const Code& c, int d, int target);
    void markedBlock(const Code& c, int d, int target);
    Label& exitTo(Label& to, int mark);
    void declaration(const Code& c, int d, int target);
    void binop(const Code& c, int d, int target, bool guarded);
    void operation(const Code& c, int d, int target, bool guarded);
    void assign(const Code& c, int d, int target, bool guarded);
    bool takes(const Code& c) const;
    void assignField(const Code& c, int d, int target, bool guarded);
    void assignIndex(const Code& c, int d, int target, bool guarded);
    void index(const Code& c, int d, int target, bool guarded);
    void field(const Code& c, int d, int target, bool guarded);
    void heldField(const Code& c, int d, int target);
    void heldMethod(const Code& c, int d, int target);
    void heldElement(const Code& c, int d, int target);
    void restarting(const Instr& i);
    Label& restart();
    void restartStubs(const std::vector<Restart>& restarts, int32_t row);
    void statement(const Code& s, int d, int target);
    void heldBlock(const Code& c, int d, int target);
    int loopVariable(const Code& c, int& named);
    void framed(const Code& c, int mark, int var);
    bool heldWithFields(const Code& c, bool walks) const;
    void heldCopy(const Code& c, int d, int target, std::vector<Restart>* restarts);
    void copyByName(const Code& c, int d, int target, std::vector<Restart>& restarts);
    static bool restartable(const Code* s, bool inBlock);
    static bool writeFree(const Code* c);
    void elementField(const Code& c, int d, int target, bool guarded);
    void compound(const Code& c, int d, int target, bool guarded);
    void rootUpdate(const Code& c, int d, int target, bool guarded);
    void elementCompound(const Code& c, int d, int target, bool guarded);
    static bool rereadable(const Code* c);
    void orderedCompound(const Code& c, int d, int target, bool guarded);
    void update(BinOp op, const Operand& old, const Operand& v, int into, int target);
    void unop(const Code& c, int d, int target, bool guarded);
    void branches(const Code& c, int d, int target, bool guarded);
    void whileLoop(const Code& c, int d, int target);
    void forLoop(const Code& c, int d, int target);
    void eachLoop(const Code& c, int d, int target);
    void passes(const Code& body, int d, Label& end, Label& next);
    int declare(const Code& c);
    void bind(const Code& c, int var);
    void exit(const Code& c, int d);
    void call(const Code& c, int d, int target);
    void select(const Code& c, int d, int target);
    void fallback(const Code& c, int d, int target);
    void loopExits(size_t at);
    bool heldLoop(const Code& c, int d, int target);
    int32_t heldRow(const Code& c);
    static bool quiet(const Code* c, bool fields = false);
    static void rootsIn(const Code* c, std::vector<int>& names, std::vector<int>& own);
    static bool rootWrites(const Code* c, int slot);
    bool held(const Code* c) const;
    bool fieldInPlace(const Code& c) const;
    void fieldCompound(const Code& c, int d, int target);
    void resolvedRun(const Code& c, int d, int target);
    bool writes(const Code& b, const Code& name) const;
    bool mayChange(const Code& b, const Code& x) const;
    void condition(const Code& c, int d, bool sense, Label& to, bool guarded);
    void comparison(const Code& c, int d, bool sense, Label& to, bool guarded);
    void later(const Code& c, int d, int target, Label& slow, Label* to = nullptr,
               bool sense = false);
    void coldPaths();
    Label& label();
    void logicCondition(const Code& c, int d, bool sense, Label& to, bool guarded);
    void truthOf(const Code& c, int d, bool sense, Label& to, bool guarded);
    template <class Test>
    void truthInto(int target, const Test& test);
    Operand operand(const Code& c, int d, bool guarded);
    // An element update's index k and value v into i's b and also fields.
    static void elementOperands(Instr& i, const Operand& k, const Operand& v);
    std::pair<Operand, Operand> operands(const Code& c, int d, bool guarded, int into = -1);
    Operand in(const Code& c, int d, bool guarded, int reg);
    Operand copied(const Operand& x);
    Operand inRegister(const Operand& x);
    static Instr shapedFor(BinOp op, const Operand& x, const Operand& y);
    // The operator table's check before an operator node; false when none is needed.
    bool guard(const Code& c, bool guarded, Label& slow);
    static bool worthIt(const Code& program);
    static bool rootBlock(const Code& c);
    static bool native(const Code& c);
    static bool pure(const Code* c);
    static bool direct(const Code& c);

    size_t impure(Instr i);
    size_t emit(Instr i);
    void jump(Label& l, size_t from, int32_t Instr::*field = &Instr::to);
    void place(Label& l);
    int temp();
    int reserve(int target);
    int params() const;

    Resolved& fn_;
    bool guards_;                 // something may set an operator table while the body runs
    bool fellBack_ = false;       // some operation may run script or host code
    bool twins_ = false;          // the copy that finds its twins in the guarded one
    int taken_ = -1;              // the local whose text an assignment's first addition may take
    bool cached_ = false;         // a program's root locals are in their registers (heldLoop)
    Label* bail_ = nullptr;       // where a held loop leaves to the resolved form's run
    std::vector<size_t> runners_; // the guarded copy's operations that may run code, in order
    size_t next_ = 0;
    std::vector<Instr> code_;
    std::vector<ArgRef> args_;
    std::vector<CaseRef> cases_;
    std::vector<int32_t> held_; // the root locals each held loop loads, the written ones first
    std::vector<Loop> loops_;   // the loops around the node compiled now, innermost last
    std::deque<Label> labels_;
    std::vector<Cold> cold_;
    std::vector<Restorer> restorers_;
    std::vector<Frame> frames_;    // a held loop's, while its fields may start statements again
    std::vector<Open> statements_; // the held copy's statements open now, innermost last
    std::vector<Restart>* restarts_ = nullptr; // the held loop with fields compiled now
    std::vector<Restart>* resuming_ = nullptr; // the one whose copy by name is compiled now
    bool byName_ = false; // compiling such a copy: no loop in it holds with fields
    int locals_;          // the slots the resolved form numbered
    int top_;             // the next free temporary
    int most_;            // the registers used
    int depth_ = 0;       // the deepest node's nesting
};

} // namespace rmscript
