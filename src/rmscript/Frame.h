#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dyn/Value.h"
#include "rmscript/Expr.h"
#include "rmscript/Locals.h"

namespace rmscript {

// One level of a resumable run: the values of the nodes finished in it (so a resumed
// pass answers them without evaluating again), the locals and depth of its code and,
// for a loop, its iterator.
struct Frame {
    std::vector<std::pair<int32_t, dyn::Value>> cache;
    bool isFunction = false;
    bool anonymous = false;
    std::string functionname;
    const Expr* curExpr = nullptr;
    // A function's frame holds its tree: curExpr and the frames above point into it, and
    // the call may drop the function before it pauses.
    ExprPtr tree;
    int declaredAtEntry = 0;
    int depth = 0;
    Ref<Locals> locals;
    dyn::Value iterator;

    const dyn::Value* find(int32_t id) const {
        for (auto& [k, v] : cache)
            if (k == id) return &v;
        return nullptr;
    }
};

} // namespace rmscript
