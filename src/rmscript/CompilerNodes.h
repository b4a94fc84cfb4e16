#pragma once
#include <algorithm>

#include "rmscript/Code.h"
#include "rmscript/Expr.h"
#include "rmscript/Ops.h"

// What the compiler asks of a resolved node: its operator, its kind of name, and what is
// anywhere under it.
namespace rmscript::compiling {

inline BinOp opOf(const Code& c) { return static_cast<BinOp>(c.e->op); }
inline UnOp unopOf(const Code& c) { return static_cast<UnOp>(c.e->op); }
inline bool isLocal(const Code* c) { return c && c->leaf == Code::Leaf::Local; }
inline bool isRoot(const Code* c) { return c && c->leaf == Code::Leaf::Root; }
// A function's local that closures share, or a closure's captured name: read and written in
// its cell.
inline bool inCell(const Code* c) {
    return c && (c->leaf == Code::Leaf::Boxed || c->leaf == Code::Leaf::Free);
}
// Names that are not plain locals (a function's captured and global ones, a program's
// root locals): read and written where they live.
inline bool isName(const Code* c) {
    using L = Code::Leaf;
    return c && (c->leaf == L::Local || c->leaf == L::Boxed || c->leaf == L::Free ||
                 c->leaf == L::Global || c->leaf == L::Root || c->leaf == L::Dynamic);
}
// Whether the node or any node under it is one that is.
template <class Is>
inline bool anywhere(const Code* c, const Is& is) {
    if (!c) return false;
    if (is(*c)) return true;
    return anywhere(c->a, is) || anywhere(c->b, is) || anywhere(c->c, is) ||
           std::any_of(c->list.begin(), c->list.end(),
                       [&is](const Code* x) { return anywhere(x, is); });
}
// Whether a program's node declares a root local anywhere in it: the block around it takes
// such declarations back when it ends, which the resolved form's block does.
inline bool declares(const Code* c) {
    return anywhere(c, [](const Code& x) { return x.e->kind == ExprKind::EVar; });
}
// Whether a node calls anything: a host function called from a program's block may run an
// expression that declares a name in it, which the block takes back.
inline bool calls(const Code* c) {
    return anywhere(c, [](const Code& x) {
        return x.e->kind == ExprKind::ECall || x.e->kind == ExprKind::ENew;
    });
}
// Whether a node holds a break or a continue anywhere.
inline bool exits(const Code* c) {
    return anywhere(c, [](const Code& x) {
        return x.e->kind == ExprKind::EBreak || x.e->kind == ExprKind::EContinue;
    });
}
// Whether a node names a slot anywhere (conservatively: free names count their own numbers).
inline bool mentions(const Code* c, int slot) {
    return anywhere(c, [slot](const Code& x) { return x.slot == slot; });
}
// The operators Operators::combine answers on their operands as they are.
inline bool combining(BinOp op) { return op >= BinOp::Add && op <= BinOp::Lt; }
inline bool comparing(BinOp op) { return op >= BinOp::Eq && op <= BinOp::Lt; }
inline bool updating(BinOp op) { return op >= BinOp::AddAssign; }
// A loop's source written as a range counts; any other gives an iterator.
inline bool ranged(const Code& src) {
    return src.e->kind == ExprKind::EBinop && opOf(src) == BinOp::Range;
}

} // namespace rmscript::compiling
