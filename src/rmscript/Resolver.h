#pragma once
#include <vector>

#include "rmscript/Code.h"
#include "rmscript/Expr.h"
#include "rmscript/Resolved.h"

namespace rmscript {

// Turns a function node into its resolved form: parameters and declarations get
// numbered slots by lexical scope; in a body that makes functions they live in cells
// those functions share. Every other name is a global, or for a closure a captured name
// (a global when the closure did not capture it). A program's declarations are root
// locals as the walk makes them, each remembered by its cell; its other names are found
// as the walk finds them. Refuses (false) the bodies whose names cannot be fixed that
// way or that hold nodes it has no form for.
class Resolver {
public:
    enum class Mode { Function, Closure, Program };
    Resolver(Resolved& out, Mode mode) : out_(out), mode_(mode) {}
    bool function(const Expr* fn);
    bool program(const Expr* root);
    bool finish();
    static void subjectOf(Code& c);
    static void jumpsOf(Code& c);
    // Whether running c may write the local in the slot.
    static bool writes(const Code* c, int slot);

private:
    using Fn = CodeFn;
    struct Local {
        int sym;
        int slot;
        bool boxed;
    };
    const Code* node(const Expr* e);
    const Code* name(const Expr* ident);
    const Code* block(const Expr* e);
    const Code* body(const Expr* e);
    const Code* loop(const Expr* e);
    const Code* select(const Expr* e);
    const Code* binop(const Expr* e);
    // declares: a named one declares its name, a local in a cell its function shares.
    const Code* function(const Expr* e, bool declares);
    static Code* field(Code* c);
    static Code* element(Code* c);
    static void arith(Code& c);
    static bool readsFields(const Code* c);
    static bool sameObject(const Code& a, const Code& b);
    static bool updatesField(const Code& c);
    static bool updatesName(Code& assign);
    static Fn nameAssigner(Code& c);
    static bool fieldInPlace(const Code& c);
    static bool inPlace(const Code* c);
    static bool numeric(const Code& x);
    static void updatesByNumber(Code& c, BinOp op);
    // Assignment targets: the runner for a local, any other name, a field and an index.
    Code* assignment(const Expr* e, Fn local, Fn global, Fn field, Fn index);
    const Code* unop(const Expr* e);
    const Code* call(const Expr* e);
    Code& make(const Expr* e, Fn run);
    const Local* find(int sym) const;
    // boxed: a function is made while the local is in scope, which captures it.
    int declare(int sym, bool boxed);
    int freeIndex(int sym);
    void shown(const Code& declaration, const Expr* after, const Expr* within);
    static bool makesFunctions(const Expr* e);
    const Code* refuse() {
        ok_ = false;
        return nullptr;
    }

    Resolved& out_;
    Mode mode_;
    bool boxAll_ = false;      // functions are made inside: the locals in their scope live in cells
    int params_ = 0;           // the first slots: what host code may write by name
    std::vector<Local> scope_; // visible names and their slots, newest last
    bool ok_ = true;
};

} // namespace rmscript
