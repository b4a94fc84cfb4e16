/*
 * Parses and runs small game scripts with one shared parser, and turns failures into a log entry
 * or a returned text instead of letting the exception through. Both entry points word script
 * errors with the same helper, so the line number is worked out in one place.
 */
#include "game/ScriptStandin.h"

#include <exception>

#include "dyn/Error.h"
#include "game/Rules.h"
#include "game/Status.h"
#include "lumenkit/Debug.h"
#include "rmscript/Err.h"
#include "rmscript/Error.h"
#include "rmscript/Interp.h"
#include "rmscript/Parser.h"

namespace {

rmscript::Parser& parser() {
    // Built on first use with allowTypes already set, so checking a script and running it accept
    // the same syntax.
    static rmscript::Parser p = [] {
        rmscript::Parser made;
        made.allowTypes = true;
        return made;
    }();
    return p;
}

// Needs the text the error came from, because the error holds a position that only becomes a line
// number by looking at the script.
std::string describe(const std::string& script, const rmscript::Error& e) {
    return "line " + std::to_string(rmscript::Err::getlinenum(script, e.pmin())) + ": " + e.what();
}

} // namespace

std::string ScriptStandin::parseerror(const std::string& script) {
    try {
        parser().parseString(script);
    } catch (const rmscript::Error& e) {
        return describe(script, e);
    }
    return "";
}

bool ScriptStandin::rungamescript(const std::string& script, const std::string& kind) {
    try {
        rmscript::ExprPtr program = parser().parseString(script);
        rmscript::Interp interp;
        // The names are bound before execute, since the script looks them up while it runs.
        for (const Status::Constant& c : Status::scriptconstants())
            interp.setVar(c.name, dyn::Value(c.value));
        interp.setVar("Rules", dyn::Value::ofClass(&Rules::reflection()));
        interp.execute(program);
        return true;
    } catch (const rmscript::Error& e) {
        // Parse errors and script errors raised during the run both arrive here and can be given a
        // line; other exceptions carry no position, so the handler below logs only their text.
        lumenkit::Debug::log("Script error in " + kind + " script, " + describe(script, e));
    } catch (const std::exception& e) {
        lumenkit::Debug::log("Script error in " + kind + " script: " + e.what());
    }
    return false;
}
