/*
 * Runs a generator script in four steps: parse through the program cache, bind the generator
 * vocabulary into a new interpreter, execute, report. Script errors are caught on the way and
 * handed to the reporters of Script. Whether the player sees a message is decided at the end from
 * the error field of the shared script state, which ties the steps together.
 */
#include <exception>
#include <functional>

#include "dyn/Class.h"
#include "dyn/Error.h"
#include "dyn/Function.h"
#include "game/DungeonStandin.h"
#include "game/Game.h"
#include "game/GeneratorFunctions.h"
#include "game/MechanicsStandin.h"
#include "game/Script.h"
#include "kit/log/Log.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"
#include "rmscript/Abort.h"
#include "rmscript/Error.h"
#include "rmscript/Interp.h"

namespace {

using Bind = std::function<void(const std::string&, const dyn::Value&)>;

// Each entry is both the name a script uses and the name of the static looked up in
// GeneratorFunctions, so the two must stay equal.
const char* const GENERATOROPERATIONS[] = {"addfloor",
                                           "health",
                                           "copyshop",
                                           "upgrade",
                                           "shop",
                                           "trade",
                                           "teammate",
                                           "usestandardenemies",
                                           "useitempositionsforother"};

dyn::Value pickfunction() {
    return dyn::HostFunction::make("rand", 1, [](std::span<const dyn::Value> args) {
        const dyn::ArrayPtr list = args[0].arrayPtr();
        if (!list) throw dyn::Error("rand needs a list.");
        // When the pick yields nothing, the script receives null rather than an exception.
        return lumenkit::Random::pick(*list).value_or(dyn::Value());
    });
}

dyn::Value shufflefunction() {
    return dyn::HostFunction::make("shuffle", 1, [](std::span<const dyn::Value> args) {
        const dyn::ArrayPtr list = args[0].arrayPtr();
        if (!list) throw dyn::Error("shuffle needs a list.");
        // The list is reordered in place and the same value is returned, so a script can call
        // shuffle for its effect or use it inside an expression.
        lumenkit::Random::shuffle(*list);
        return args[0];
    });
}

// The generator vocabulary, in its binding order.
void bindgenerator(const Bind& set) {
    // One function object serves both names bound to it, so rand and pick behave alike.
    const dyn::Value pick = pickfunction();
    set("rand", pick);
    set("pick", pick);
    set("chance", lumenkit::Random::reflection().getStatic("chance"));
    set("shuffle", shufflefunction());
    const dyn::Class& g = GeneratorFunctions::reflection();
    for (const char* name : GENERATOROPERATIONS) set(name, g.getStatic(name));
    // Binds level1enemies up to level6enemies as lists, not functions: they are fetched here,
    // before the script's first statement runs.
    for (std::int32_t level = 1; level <= 6; ++level)
        set("level" + std::to_string(level) + "enemies",
            dyn::Value::array(DungeonStandin::levelenemies(level)));
    set("getfinalboss", Game::reflection().getStatic("checkfinalboss"));
}

void showerror(const std::string& name) {
    // The name is put into the path shown to the player, so a generator called x appears as
    // data/text/generators/x.scx.
    MechanicsStandin::errorreport(
        {"Error! There's a problem with the script in this generator file:",
         "\"[yellow]data/text/generators/" + name + ".scx[]\"", "",
         "The game can't continue, so we're returning to the title screen.",
         "(The game might be unstable now, so you should probably restart.)"});
}

} // namespace

void Script::rungeneratorscript(const std::string& script, const std::string& name) {
    // A blank script returns before the error is cleared, so it neither touches an earlier error
    // nor shows a message.
    if (lumenkit::S::trimspaces(script).empty()) return;
    State& s = state();
    // The check at the end looks only at this field; an error left by an earlier script would
    // otherwise be blamed on this generator.
    s.error.reset();
    rmscript::ExprPtr parsed;
    try {
        parsed = program(script);
    } catch (const rmscript::Error& e) {
        reporterror(e, script);
    }
    // After a parse error the pointer is still null, so the run is skipped and control goes
    // straight to the error check.
    if (parsed) {
        rmscript::Interp interp;
        bindgenerator([&](const std::string& n, const dyn::Value& v) { interp.setVar(n, v); });
        s.duringturn = false;
        try {
            interp.execute(parsed);
        } catch (const rmscript::Error& e) {
            reporterror(e, script);
        } catch (const rmscript::Abort& e) {
            reporterror(e, script);
        } catch (const std::exception& e) {
            // Handlers are tried in order, so this one gets only what the two script handlers
            // above did not take. A plain exception offers just its text, and the interpreter is
            // passed along with it.
            reportunknown(e.what(), &interp);
        }
    }
    if (s.error) showerror(name);
}
