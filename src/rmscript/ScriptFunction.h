#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "dyn/Function.h"
#include "rmscript/Expr.h"
#include "rmscript/Locals.h"

namespace rmscript {

class Interp;

// A function declared by a script. Called from the script it runs inside the current
// run (frames, interrupts); called from host code it runs to its end at once.
class ScriptFunction : public dyn::Function {
public:
    // owner is a shared slot that the interpreter clears when it goes away; tree keeps
    // the node's tree alive.
    ScriptFunction(std::shared_ptr<Interp*> owner, ExprPtr tree, const Expr* node,
                   Ref<Locals> captured);

    dyn::Value call(std::span<const dyn::Value> args) const override;
    std::string text() const override { return "<function>"; }

    Interp* interp() const { return *owner_; }
    const Expr* node() const { return node_; }
    const Ref<Locals>& captured() const { return captured_; }
    const ExprPtr& tree() const { return tree_; }
    int required() const { return required_; }
    // Never the same for two functions, whatever their addresses; the function's tag.
    uint64_t serial() const { return tag(); }
    // Numbers serials from 1 again. Only for a fresh start (tests): a call site that
    // remembers an older function by serial could mistake a new one for it.
    static void resetSerials();
    // Breaks the cycle a closure makes with the cells that hold it.
    void dropCaptured() const { captured_ = nullptr; }
    // A closure's captured variables can hold the closure, or what holds it: the cycle
    // collector looks through the cells that only this closure's map holds.
    bool holdsValues() const override { return static_cast<bool>(captured_); }
    void eachHeldValue(const std::function<void(const dyn::Value&)>& visit) const override;
    void dropHeldValues() const override { dropCaptured(); }

private:
    static inline uint64_t made_ = 0; // serials handed out so far
    std::shared_ptr<Interp*> owner_;
    ExprPtr tree_;
    const Expr* node_;
    mutable Ref<Locals> captured_;
    int required_ = 0;
};

} // namespace rmscript
