#pragma once
#include <string_view>

#include "dyn/Value.h"
#include "rmscript/CType.h"
#include "rmscript/Const.h"
#include "rmscript/Expr.h"
#include "rmscript/Token.h"

namespace rmscript {

// The language's enumeration values back into the C++ records: the inverse of
// Enums::of, for hosts that hand tokens, types and node kinds to the parser by name.
// A value of the wrong kind raises a dyn::Error naming what was expected, so no record
// made here breaks what the parser and the interpreter assume of a tree.
class EnumReader {
public:
    static Token token(const dyn::Value& v);
    static Const constant(const dyn::Value& v);
    // Null for null.
    static CTypePtr type(const dyn::Value& v);
    // The node kind and operands of an rmscript.ExprDef value into n (positions and id
    // are the caller's). Child nodes are rmscript.Expr records; those that every tree
    // has (a binary operator's operands, a loop's body, ...) must be there.
    static void node(const dyn::Value& def, Expr& n);
    // A constant as the value the interpreter gives it.
    static dyn::Value constValue(const Const& c);
};

} // namespace rmscript
