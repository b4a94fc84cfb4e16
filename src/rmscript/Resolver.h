#pragma once
#include <set>
#include <vector>

#include "rmscript/Code.h"
#include "rmscript/Expr.h"
#include "rmscript/Resolved.h"

namespace rmscript {

// Turns a function node into its resolved form: parameters and declarations get
// numbered slots by lexical scope; locals whose names a function made inside uses live
// in cells it can share. Every other name is a global, or for a closure a captured name
// (a global when the closure did not capture it). Refuses (false) the bodies whose names
// cannot be fixed that way or that hold nodes it has no form for.
class Resolver {
public:
    Resolver(Resolved& out, bool closure) : out_(out), closure_(closure) {}
    bool function(const Expr* fn);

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
    const Code* loop(const Expr* e);
    const Code* binop(const Expr* e);
    const Code* function(const Expr* e, bool declares);
    static bool plain(const Code* c);
    // Assignment targets: the runner for a local, any other name, a field and an index.
    const Code* assignment(const Expr* e, Fn local, Fn global, Fn field, Fn index);
    const Code* unop(const Expr* e);
    const Code* call(const Expr* e);
    Code& make(const Expr* e, Fn run);
    const Local* find(int sym) const;
    int declare(int sym);
    int freeIndex(int sym);
    // The names used inside the functions made in e's subtree.
    static void sharedNames(const Expr* e, bool inside, std::set<int>& out);
    const Code* refuse() {
        ok_ = false;
        return nullptr;
    }

    Resolved& out_;
    bool closure_;
    std::set<int> shared_;     // names of locals to keep in cells
    std::vector<Local> scope_; // visible names and their slots, newest last
    bool ok_ = true;
};

} // namespace rmscript
