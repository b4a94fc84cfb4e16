#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "dyn/Value.h"
#include "rmscript/Cell.h"
#include "rmscript/Expr.h"
#include "rmscript/Locals.h"
#include "rmscript/Signals.h"

namespace rmscript {

class Interp;
class Resolved;
struct Code;
struct Scalar;

// The cells of a run whose locals closures share or that reads captured names.
struct CodeCells {
    Ref<Cell>* boxes = nullptr;       // by slot: the cells of locals that closures share
    Cell* const* free = nullptr;      // the captured cells of the names the body does not declare
    const Locals* captured = nullptr; // what the running function captured, if anything
    size_t count = 0;                 // programs: how many boxes
};

// One run of a resolved function body: the interpreter, the body's numbered locals and
// the caller's place for the result; the cells, for bodies that have some.
struct CodeRun {
    Interp& in;
    dyn::Value* slots;
    const Expr* fn;
    dyn::Value* result; // where a return puts its value
    CodeCells* cells = nullptr;
    const Resolved* code = nullptr; // a function's form; null for a program's
};
using CodeFn = Status (*)(CodeRun& r, const Code& c, dyn::Value& out);
// A node's truth as a condition, run as eval runs the node.
using CodeTest = Status (*)(CodeRun& r, const Code& c, bool& out);
// A node's number worked out in place; false where eval must run it, nothing having run.
using CodeNumber = bool (*)(CodeRun& r, const Code& c, Scalar& out);

// One node of a resolved function body: the tree node it stands for (positions, names,
// operators), how it runs, and its operands with every name fixed as a numbered local
// or a global.
struct Code {
    // Leaves come first. Boxed: a local that closures share, in a cell. Free: a name the
    // body does not declare, captured or else global. Root: a program's own declaration,
    // its cell remembered while nothing rebinds names by name. Dynamic: any other name of
    // a program, a root local or a global as the walk finds it. Arith: an operator whose
    // operands are leaves or such operators, answered in place when all are numbers; Pair:
    // one on two constants or locals, whose numbers are answered first; RootPair: the same on
    // constants or a program's own names, answered first inside another such operator.
    // Field: a field named by a leaf, read in place as such an operator's operand;
    // FieldPair: an operator on two constants, locals or such fields, one a field.
    // Element: an element of an array named by a leaf, by an index such an operator or a
    // leaf gives: read in place as such an operator's operand.
    enum class Leaf : uint8_t {
        Const,
        Local,
        Global,
        Boxed,
        Free,
        Root,
        Dynamic,
        Node,
        Arith,
        Pair,
        RootPair,
        Element,
        Field,
        FieldPair
    };
    Leaf leaf = Leaf::Node;
    // Mutable for calls: a call without arguments takes the general runner once its callee
    // needs slots.
    mutable CodeFn run = nullptr;
    // Chosen by the node's final kind once its whole body is resolved.
    CodeTest test = nullptr;
    // Chosen with it: the node's number as an operator's operand, and an operator's own
    // answer, which may be a truth value.
    CodeNumber asOperand = nullptr;
    CodeNumber answer = nullptr;
    const Expr* e = nullptr;
    int slot = -1;      // a local name, a declaration or a loop variable; a free name's index
    bool boxed = false; // declarations: the local lives in a cell
    // Operators: the left operand is a local that nothing in the right one can write, so
    // it is read where it stands.
    bool leftInPlace = false;
    // FieldPair: both operands are fields of the same leaf, whose record is found once.
    bool oneObject = false;
    // op= on a name: the operand may be a number worked out in place (see numberOperand).
    bool numeric = false;
    // Fields: named length, which an array or a text answers with its size.
    bool length = false;
    // Objects: no two fields have the same name.
    bool distinct = false;
    // Comparisons: how many more tests take the value's way, after one that did not find
    // two numbers in place.
    mutable uint8_t valueTests = 0;
    // Arith: the operator levels below and including this one; the nesting (this level
    // counted) above which they could reach the limit; the rightmost leaf's node, the last
    // one named current; the runner of the general order.
    int depth = 0;
    int nestingFrom = 0;
    const Expr* last = nullptr;
    CodeFn general = nullptr;
    const Code* a = nullptr;
    const Code* b = nullptr;
    // x = x op y and x = y op x run as updates of x: y.
    const Code* c = nullptr;
    // Operators on numbers: the operands with parentheses around leaves and such operators
    // looked through, which work out nothing of their own.
    const Code* na = nullptr;
    const Code* nb = nullptr;
    std::vector<const Code*> list;
    // A switch whose case values are Int constants close together: by value less the least
    // (jumpFrom), the body of the first case of that value and the constant that names it
    // (none: no body);
    // last is the last constant. Its subject through the parentheses around it is na, read in
    // place below nestingFrom (depth: the levels it looks through).
    struct Jump {
        const Code* body = nullptr;
        const Expr* at = nullptr;
    };
    std::vector<Jump> jumps;
    int32_t jumpFrom = 0;
    // Functions made here: the boxed locals in scope (symbol, slot), oldest first.
    std::vector<std::pair<int, int>> captures;
    bool isLeaf() const { return leaf < Leaf::Node; }
    // Calls: the arguments or the most slots a function called in place from here needed,
    // whichever is more, so that its arguments are evaluated straight into its locals.
    mutable int room = 0;
    // Calls: the function last called in place from here, by serial (none has this one
    // yet), and its form.
    mutable uint64_t calleeSerial = ~uint64_t{0};
    mutable const Resolved* callee = nullptr;
    // Calls: the functions called in place here before that one, newest first. A site that
    // takes its function from a table of handlers meets them again and again.
    struct Known {
        uint64_t serial = ~uint64_t{0};
        const Resolved* callee = nullptr;
    };
    mutable std::array<Known, 3> earlier;
    // Dynamic names: where the last read found the name, good while no name changed
    // (Locals::changes) in the same map of the same interpreter.
    struct Place {
        uint64_t changes = 0;
        const Locals* map = nullptr;
        const Interp* in = nullptr;
        dyn::Value* at = nullptr;
    };
    mutable Place found;
};

} // namespace rmscript
