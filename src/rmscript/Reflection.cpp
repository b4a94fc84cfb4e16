/*
 * Runs each script type's own registration call once in a fixed order and ignores any result,
 * since only the side effect matters.
 */
#include "rmscript/Reflection.h"

#include "rmscript/CellRecord.h"
#include "rmscript/Enums.h"
#include "rmscript/Err.h"
#include "rmscript/Error.h"
#include "rmscript/ExprRecord.h"
#include "rmscript/FrameRecord.h"
#include "rmscript/InterpReflection.h"
#include "rmscript/Parser.h"
#include "rmscript/ScriptRunner.h"

namespace rmscript {

void Reflection::registerClasses() {
    Enums::registerAll();
    ExprRecord::reflection();
    CellRecord::reflection();
    FrameRecord::reflection();
    Error::reflection();
    Err::reflection();
    Parser::reflection();
    // The interpreter registers under two names, rmscript.Interp and rmscript.InterpExtended,
    // hence two calls.
    InterpReflection::interp();
    InterpReflection::extended();
    ScriptRunner::reflection();
}

} // namespace rmscript
