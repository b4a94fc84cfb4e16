/*
 * Builds a function declared by a script from its tree node and forwards host calls to the
 * interpreter that owns it.
 */
#include "rmscript/ScriptFunction.h"

#include "dyn/Error.h"
#include "rmscript/Interp.h"

namespace rmscript {

ScriptFunction::ScriptFunction(std::shared_ptr<Interp*> owner, ExprPtr tree, const Expr* node,
                               Ref<Locals> captured)
    : dyn::Function(-1, node->hasName ? node->name : std::string(), ++made_),
      owner_(std::move(owner)), tree_(std::move(tree)), node_(node),
      captured_(std::move(captured)) {
    // Optional arguments are not counted: two plain ones and one optional give 2.
    for (auto& a : node->args)
        if (!a.opt) ++required_;
}

void ScriptFunction::resetSerials() { made_ = 0; }

// A map a call holds too is in use: nothing in it is listed then.
void ScriptFunction::eachHeldValue(const std::function<void(const dyn::Value&)>& visit) const {
    if (captured_ && captured_->holders() == 1) captured_->eachOwnValue(visit);
}

dyn::Value ScriptFunction::call(std::span<const dyn::Value> args) const {
    // The slot itself outlives the interpreter, so a function the host kept fails here with an
    // error.
    if (!*owner_) throw dyn::Error("Script function called after its interpreter was destroyed");
    return (*owner_)->callFromHost(*this, args);
}

} // namespace rmscript
