#pragma once
#include <utility>
#include <vector>

#include "rmscript/Code.h"
#include "rmscript/Expr.h"
#include "rmscript/Resolved.h"

namespace rmscript {

// Turns a function node into its resolved form: parameters and declarations get
// numbered slots by lexical scope, every other name is a global. Refuses (false) the
// bodies whose names cannot be fixed that way or that hold nodes it has no form for.
class Resolver {
public:
    explicit Resolver(Resolved& out) : out_(out) {}
    bool function(const Expr* fn);

private:
    using Fn = CodeFn;
    const Code* node(const Expr* e);
    const Code* name(const Expr* ident);
    const Code* block(const Expr* e);
    const Code* loop(const Expr* e);
    const Code* binop(const Expr* e);
    static bool plain(const Code* c);
    // Assignment targets: the runner for a local, a global, a field and an index.
    const Code* assignment(const Expr* e, Fn local, Fn global, Fn field, Fn index);
    const Code* unop(const Expr* e);
    const Code* call(const Expr* e);
    Code& make(const Expr* e, Fn run);
    int find(int sym) const;
    int declare(int sym);
    const Code* refuse() {
        ok_ = false;
        return nullptr;
    }

    Resolved& out_;
    std::vector<std::pair<int, int>> scope_; // visible names and their slots, newest last
    bool ok_ = true;
};

} // namespace rmscript
