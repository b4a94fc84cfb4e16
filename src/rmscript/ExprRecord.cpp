/*
 * Wraps nodes of an expression tree as values and gets the node back out of such a value. A record
 * shares ownership of its node, and its fields are computed from the node on each read.
 */
#include "rmscript/ExprRecord.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Std.h"
#include "rmscript/Enums.h"

namespace rmscript {

dyn::Value ExprRecord::of(ExprPtr node) {
    if (!node) return {};
    reflection();
    return dyn::Value::instance(std::make_shared<ExprRecord>(std::move(node)));
}

dyn::Value ExprRecord::of(const Expr* node) {
    if (!node) return {};
    // lock() gives null when no shared pointer owns the node, and the overload above turns that
    // into a null value.
    return of(node->weak_from_this().lock());
}

// The pointer returned does not own the node; it stays valid only while the record or another
// owner keeps the node alive.
const Expr* ExprRecord::nodeOf(const dyn::Value& v) { return pointerOf(v).get(); }

ExprPtr ExprRecord::pointerOf(const dyn::Value& v) {
    if (!v.isInstance()) return nullptr;
    auto* r = dynamic_cast<ExprRecord*>(v.asInstance());
    return r ? r->node_ : nullptr;
}

std::string ExprRecord::toString() const {
    // Needs a node: the constructor accepts null, but of() never wraps one.
    return "{ e => " + dyn::Std::string(Enums::of(node_)) + ", pmin => " +
           std::to_string(node_->pmin) + ", pmax => " + std::to_string(node_->pmax) + ", id => " +
           std::to_string(node_->id) + " }";
}

const dyn::Class& ExprRecord::reflection() {
    static const dyn::Class& cls = dyn::ClassBuilder<ExprRecord>("rmscript.Expr")
                                       .field("e", [](ExprRecord& r) { return Enums::of(r.node_); })
                                       .field("pmin", [](ExprRecord& r) { return r.node_->pmin; })
                                       .field("pmax", [](ExprRecord& r) { return r.node_->pmax; })
                                       .field("id", [](ExprRecord& r) { return r.node_->id; })
                                       .build();
    return cls;
}

} // namespace rmscript
