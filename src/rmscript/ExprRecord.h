#pragma once
#include "dyn/Reflected.h"
#include "dyn/Value.h"
#include "rmscript/Expr.h"

namespace rmscript {

// A node of an expression tree as a value (rmscript.Expr): e (its rmscript.ExprDef),
// pmin, pmax and id, read by name. Two records of the same node are equal values only
// when they are the same record; nodeOf() gives the node for identity checks.
class ExprRecord : public dyn::Reflected {
public:
    explicit ExprRecord(ExprPtr node) : node_(std::move(node)) {}

    // Null for a null node, or for one that no tree owns.
    static dyn::Value of(ExprPtr node);
    static dyn::Value of(const Expr* node);
    // The node a value stands for: a record's node, else null.
    static const Expr* nodeOf(const dyn::Value& v);
    static ExprPtr pointerOf(const dyn::Value& v);

    const ExprPtr& node() const { return node_; }
    std::string toString() const override;

    static const dyn::Class& reflection();

private:
    ExprPtr node_;
};

} // namespace rmscript
