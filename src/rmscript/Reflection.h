#pragma once

namespace rmscript {

// Registers the script language's classes and enumerations by name: rmscript.Parser,
// rmscript.Interp, rmscript.InterpExtended, rmscript.ScriptRunner, rmscript.Expr,
// rmscript.Error, rmscript.Err, rmscript._Interp.InterpStackFrame and the enumerations
// Token, ExprDef, Const, CType, Stop and ErrorDef. Safe to call more than once; the host
// calls it at start-up before scripts look any of them up.
class Reflection {
public:
    static void registerClasses();
};

} // namespace rmscript
