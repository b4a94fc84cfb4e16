#pragma once
#include <span>

#include "dyn/Class.h"
#include "dyn/Value.h"
#include "rmscript/Interp.h"

namespace rmscript {

// The interpreter's fields and operations by name (rmscript.Interp and
// rmscript.InterpExtended), and the operator table that scripts may replace by name.
// variables, declared and stackframes read as copies: the interpreter keeps globals in
// slots by symbol, and frames and declarations as plain records, so a live map or array
// would put a lookup on every variable access and frame step. Write the field back to
// change them.
class InterpReflection {
public:
    static const dyn::Class& interp();
    static const dyn::Class& extended();

    // Called for every binary operator once the table was read or written by name: true
    // when a replaced entry answered (its status in st), false when the stock rule serves.
    // A missing entry raises EInvalidOp.
    static bool replacedBinop(Interp& in, const Expr* e, dyn::Value& out, Status& st);
    // The operator table, made on first use: the stock function of every operator text.
    static dyn::Value binops(Interp& in);
    // A node's value, evaluated by the interpreter in the run in progress.
    static dyn::Value evaluate(Interp& in, const dyn::Value& node);

private:
    template <class B>
    static B& fields(B& b);
    template <class B>
    static B& operations(B& b);
    template <class B>
    static B& frameOperations(B& b);
    static void idle(const Interp& in, const char* what);
    static void keep(Interp& in, int slot, const dyn::Value& node);
    static dyn::Value settle(Interp& in, Status st, dyn::Value out);
    template <class F>
    static dyn::Value onNode(Interp& in, Expr& node, const F& run);
    static dyn::Value binopOn(Interp& in, const std::string& op, const dyn::Value& a,
                              const dyn::Value& b);
    static dyn::Value declare(Interp& in, std::span<const dyn::Value> a);
    static ExprPtr settled(Interp& in, const ExprPtr& target);
    static dyn::Value compound(Interp& in, const dyn::Value& fn, const dyn::Value& a,
                               const dyn::Value& b);
};

} // namespace rmscript
