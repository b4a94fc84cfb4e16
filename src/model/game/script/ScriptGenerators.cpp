/*
 * Runs one dungeon generator script from start to finish on a script object made for that run. The
 * object is built from the text, given the generator's names and then those of ScriptFunctions,
 * and executed. Errors travel through the shared state().error flag, which is read once before
 * binding and once at the end, where it leads to the player's error message.
 */
#include "dyn/Class.h"
#include "elements/dungeon/DungeonRun.h"
#include "elements/script/RollmireScript.h"
#include "game/script/GeneratorFunctions.h"
#include "game/script/Script.h"
#include "game/script/ScriptFunctions.h"
#include "game/state/ErrorHooks.h"
#include "game/state/Game.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"

namespace {

const char* const kGeneratorOperations[] = {"addfloor",
                                            "health",
                                            "copyshop",
                                            "upgrade",
                                            "shop",
                                            "trade",
                                            "teammate",
                                            "usestandardenemies",
                                            "useitempositionsforother"};

// The generator vocabulary, in its binding order.
void bindgenerator(elements::RollmireScript& object) {
    auto set = [&](const std::string& name, const dyn::Value& v) { object.set(name, v); };
    const dyn::Class& own = elements::RollmireScript::reflection();
    const dyn::Value self = object.dyn::Reflected::self();
    // Reads the bound operation once, so that both names below hold the same value.
    const dyn::Value pick = own.get(self, "rand");
    set("rand", pick);
    set("pick", pick);
    set("chance", lumenkit::Random::reflection().getStatic("chance"));
    set("shuffle", own.get(self, "shuffle"));
    // These operations are looked up by name, so an entry of kGeneratorOperations has to match a
    // static registered in the reflection of GeneratorFunctions.
    const dyn::Class& g = GeneratorFunctions::reflection();
    for (const char* name : kGeneratorOperations) set(name, g.getStatic(name));
    // Makes six names, level1enemies to level6enemies, each holding its list as it stands at
    // binding time.
    for (std::int32_t level = 1; level <= 6; ++level)
        set("level" + std::to_string(level) + "enemies",
            dyn::Value::array(elements::DungeonRun::levelenemies(level)));
    set("getfinalboss", Game::reflection().getStatic("checkfinalboss"));
}

// Does nothing while no report hook is installed.
void showerror(const std::string& file) {
    const auto& report = ErrorHooks::current().report;
    if (!report) return;
    report({"Error! There's a problem with the script in this generator file:",
            "\"[yellow]" + file + "[]\"", "",
            "The game can't continue, so we're returning to the title screen.",
            "(The game might be unstable now, so you should probably restart.)"});
}

} // namespace

void Script::rungeneratorscript(const std::string& script, const std::string& file) {
    if (lumenkit::S::trimspaces(script).empty()) return;
    auto object = std::make_shared<elements::RollmireScript>(script);
    // The flag may already be set once the object is built; then nothing is bound or run and
    // control falls through to the message below.
    if (!state().error) {
        object->owner = "file " + file;
        bindgenerator(*object);
        ScriptFunctions::init(*object);
        state().duringturn = false;
        object->execute();
        // Its globals hold the object's own operations: dropping them ends the cycle.
        object->interp.reset();
    }
    // One check serves both cases: a script that was never started and one that failed while
    // running.
    if (state().error) showerror(file);
}
