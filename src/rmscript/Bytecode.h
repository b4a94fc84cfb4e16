#pragma once
#include <cstdint>

#include "dyn/Value.h"
#include "rmscript/Ops.h"

namespace rmscript {

struct Code;
struct Expr;

// The operations of a compiled function body (rmscript::Machine). Operands are registers
// (the body's slots, then its temporaries) or constants; RR/RK/KR name which of the two
// operands is which.
enum class Opcode : uint8_t {
    Fallback, // R[c] = the resolved form's run of code, its parent at nesting depth
    Guard,    // an operator table appeared: to jump, where the resolved form runs the node
    Jump,
    Move,      // R[c] = R[a]
    Load,      // R[c] = *ka
    Clear,     // R[c] = null
    Name,      // only names at as current
    GetName,   // R[c] = the name code, a captured, boxed or global one
    GetGlobal, // R[c] = global a; else as GetName
    SetName,   // the name code = R[a]
    GetRoot,   // R[c] = root local a in its cell; else as GetName
    SetRoot,   // root local b in its cell = R[a]; else as SetName
    AddRR,
    AddRK,
    AddKR,
    SubRR,
    SubRK,
    SubKR,
    MulRR,
    MulRK,
    MulKR,
    DivRR,
    DivRK,
    DivKR,
    ModRR,
    ModRK,
    ModKR,
    AndRR, // the bitwise operators
    AndRK,
    AndKR,
    OrRR,
    OrRK,
    OrKR,
    XorRR,
    XorRK,
    XorKR,
    ShlRR,
    ShlRK,
    ShlKR,
    ShrRR,
    ShrRK,
    ShrKR,
    Binary,          // R[c] = a op b, any operator that takes both operands as they are
    Compound,        // R[c] = R[a] op= b, also into R[also]
    Step,            // ++ and -- on R[a], its value to R[c]
    RootCompound,    // a program's root local a op= b on numbers in its cell, into R[c]; else
                     // runs code as Fallback does
    RootStep,        // ++ and -- (b) on a number in root local a's cell, into R[c]; else the same
    ElementCheck,    // to, unless a is an array
    ElementCompound, // a[b] op= R[also] (or kc) on a number element, into R[c]; else the same
    FieldCheck,      // to, unless R[a] is a script object whose field of code holds a number
    FieldCompound,   // the field of code of a script object R[a] op= R[b] (or kb) on numbers,
                     // into R[c]; else runs code as Fallback does
    CellCompound,    // the same on the cell of code's name, a boxed or a captured one
    CellStep,
    Unary, // R[c] = op a
    LtRR,  // comparisons that jump when their truth is sense
    LtRK,
    LtKR,
    LeRR,
    LeRK,
    LeKR,
    GtRR,
    GtRK,
    GtKR,
    GeRR,
    GeRK,
    GeKR,
    EqRR,
    EqRK,
    EqKR,
    NeRR,
    NeRK,
    NeKR,
    // A register and an Int constant, its value in b: the Int rule at once while the register
    // holds an Int, the general one otherwise. Mod only by a constant other than 0.
    AddIK,
    SubIK,
    MulIK,
    ModIK,
    LtIK, // comparisons that jump, as LtRK
    LeIK,
    GtIK,
    GeIK,
    EqIK,
    NeIK,
    AddKI, // an Int constant, its value in a, and a register: the same rules
    SubKI,
    MulKI,
    ModKI,
    Test,         // jumps when the truth of a is sense
    Spend,        // a loop's pass takes one step of the budget
    Again,        // a loop's pass ends: call markers reset, back to the test
    ForPrep,      // a counted loop's bounds R[a], R[b] made Ints; its first pass or its end
    ForLoop,      // the next pass: R[c] takes the count, or the loop ends
    Iterate,      // R[a] = the iterator of R[a], R[a + 1] whether it is a native one; an array
                  // stays, R[a + 1] its position. With a target: to, for anything but an array
    NextOf,       // R[c] = the next value of the iterator R[a], and the pass's step; or to
    Index,        // R[c] = a[b]
    NameIndex,    // R[c] = name[leaf], code the index node of a name that is not a plain local
    Field,        // R[c] = R[a].name, code the field node
    ElementField, // R[c] = a[b].name, code the field node
    NameField,    // R[c] = name.name, code the field node of a name that is not a plain local
    HeldField,    // R[c] = a.name where reading it runs no code; else to, nothing read
    HeldMethod,   // R[c] = a.name(b arguments: R[also] or kb, or R[also] to R[also + b - 1])
                  // for a method of a map, an array or a text that runs no code and, unless
                  // sense, leaves a alone; else to, nothing run
    HeldElement,  // a[b] op= R[also] (or kc) on a number element, into R[c]; else to, nothing
                  // written
    SetField,     // R[a].name = b, code the assignment; its value also into R[c]
    SetNameField, // name.name = b, code the assignment to a name that is not a plain local
    SetIndex,     // a[b] = R[c] (or kc), its value also into R[also]
    Switch,       // an Int a finds its case in the table cases b to b + c, from also; else runs on
    Case,         // jumps when a case value b equals the subject a
    Call,         // R[c] = the call of code, its arguments the operands args a to a + b; a
                  // callee that is not a name in R[also], when it is made here
    Method,       // the same for a method call, its object in R[also] when it is not a leaf
    MarkCall,     // the call of code marked before its callee is made here; its Call, sense
                  // set, marks it no more
    Declare,      // a program's loop variable a declared (none: -1), R[c] the count of
                  // declarations before
    Bind,         // its pass's value R[c] in root local b's cell (slot a)
    DeclareRoot,  // a program's local b declared in slot a, holding R[c]
    NewCell,      // a function's boxed local a declared: a new cell holding R[b]
    PassCell,     // a function's boxed loop variable a takes its pass's value R[c]: in its
                  // cell, or in a new one while a closure of an earlier pass keeps that
    Restore,      // the declarations after the count R[a] taken back
    Hold,         // the root locals of row a into their registers; to, when one has no cell
    Release,      // those registers back into their cells, then to
    Return,       // *result = a
    End,          // out = R[a]
};

// An argument of a call: a constant, or a register, taken over when it is a temporary.
struct ArgRef {
    int32_t reg = -1;
    const dyn::Value* k = nullptr;
    bool take = false;
};

// A case of a switch's table: the operation its body starts at and the value naming it.
struct CaseRef {
    int32_t to = -1; // none: the value has no case
    const Expr* at = nullptr;
};

// One operation. at: the node the walk names current once the operation's operands are
// read (null: the operations before named it already).
struct Instr {
    Opcode op = Opcode::Fallback;
    BinOp bop = BinOp::None; // Binary and Compound; Unary and Step keep theirs in at's node
    bool sense = false;      // jumps: the truth that jumps
    bool dropped = false;    // Fallback, calls: the value is not used, so not kept; Add: the left
                             // operand's register is a temporary, not read after
    int32_t a = 0, b = 0, c = 0;
    int32_t also = -1;                     // Compound: the statement's register, if it is kept
    int32_t to = -1;                       // jumps: the target
    int32_t onBreak = -1, onContinue = -1; // Fallback and calls: the enclosing loop's, if any
    // Operations that may run script or host code, in a body compiled twice: the same
    // operation of the copy that checks for an operator table before each operator node,
    // which the run goes on in once one appears.
    int32_t twin = -1;
    int32_t depth = 0; // Fallback: the nesting of the node's parent; calls: its own
    const dyn::Value* ka = nullptr;
    const dyn::Value* kb = nullptr;
    const dyn::Value* kc = nullptr; // SetIndex: a constant value
    const Expr* at = nullptr;
    const Code* code = nullptr; // Fallback and Guard: the node
};

} // namespace rmscript
