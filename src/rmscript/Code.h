#pragma once
#include <cstdint>
#include <vector>

#include "dyn/Value.h"
#include "rmscript/Expr.h"
#include "rmscript/Signals.h"

namespace rmscript {

class Interp;
class Resolved;
struct Code;

// One run of a resolved function body: the interpreter, the body's numbered locals and
// the caller's place for the result.
struct CodeRun {
    Interp& in;
    dyn::Value* slots;
    const Expr* fn;
    dyn::Value* result; // where a return puts its value
};
using CodeFn = Status (*)(CodeRun& r, const Code& c, dyn::Value& out);

// One node of a resolved function body: the tree node it stands for (positions, names,
// operators), how it runs, and its operands with every name fixed as a numbered local
// or a global.
struct Code {
    // Leaves come first. Pair: an operator on two constants or locals, a node whose common
    // cases are answered in place.
    enum class Leaf : uint8_t { Const, Local, Global, Node, Pair };
    Leaf leaf = Leaf::Node;
    CodeFn run = nullptr;
    const Expr* e = nullptr;
    int slot = -1; // a local name, a declaration or a loop variable
    const Code* a = nullptr;
    const Code* b = nullptr;
    const Code* c = nullptr;
    std::vector<const Code*> list;
    bool isLeaf() const { return leaf < Leaf::Node; }
    // Calls: the slots the last resolved callee needed, so that its arguments can be
    // evaluated straight into its locals.
    mutable int room = 0;
    // Calls: the function last called in place from here, by serial, and its form.
    mutable uint64_t calleeSerial = 0;
    mutable const Resolved* callee = nullptr;
};

} // namespace rmscript
