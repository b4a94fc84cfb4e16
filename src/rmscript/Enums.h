#pragma once
#include <span>
#include <string_view>

#include "dyn/EnumType.h"
#include "dyn/Value.h"
#include "rmscript/CType.h"
#include "rmscript/Const.h"
#include "rmscript/ErrorDef.h"
#include "rmscript/Expr.h"
#include "rmscript/Token.h"

namespace rmscript {

// The script language's own enumerations as values: rmscript.Token, rmscript.ExprDef,
// rmscript.Const, rmscript.CType, rmscript.Stop and rmscript.ErrorDef, registered with
// their kind names in index order, and the conversions of the C++ records into them.
class Enums {
public:
    // Registers the six enumerations once; later calls do nothing.
    static void registerAll();
    static const dyn::EnumType& type(std::string_view name);

    // A kind by name from an argument array, each argument converted to its declared
    // type. A wrong name or a wrong count raises a dyn::Error naming the enumeration and
    // the kind (and both counts).
    static dyn::Value create(std::string_view enumName, std::string_view kind,
                             std::span<const dyn::Value> args);
    static int argumentCount(std::string_view enumName, std::string_view kind);

    static dyn::Value of(const Token& t);
    static dyn::Value of(const Const& c);
    static dyn::Value of(const CTypePtr& t);
    static dyn::Value of(const ErrorDef& e);
    // The node's kind with its arguments, child nodes as rmscript.Expr records.
    static dyn::Value of(const ExprPtr& node);
    // Message texts of token and constant values, as the parser's messages give them.
    static std::string tokenText(const dyn::Value& token);
    static std::string constText(const dyn::Value& c);
    // Back from an ErrorDef value; false when v is not one.
    static bool toErrorDef(const dyn::Value& v, ErrorDef& out);
};

} // namespace rmscript
