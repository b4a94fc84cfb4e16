/*
 * Turns a script's text into a program with an interpreter of its own and runs it. The constructor
 * makes the interpreter only after a good parse, so a null interp marks a text that did not parse,
 * and the other methods test it before use. Globals are bound with set before execute runs the
 * program. A failed run is logged with the script's text, reported through Script and then told to
 * ScriptFault.
 */
#include "elements/script/RollmireScript.h"

#include <exception>

#include "dyn/Error.h"
#include "game/script/Script.h"
#include "game/script/ScriptFault.h"
#include "kit/log/Log.h"
#include "rmscript/Abort.h"
#include "rmscript/Error.h"
#include "rmscript/Interp.h"
#include "rmscript/Parser.h"

namespace elements {

RollmireScript::RollmireScript(const std::string& text) : script(text) {
    reflection(); // instances find their class by name from the first one on
    Script::state().error.reset();
    try {
        program = Script::program(text);
    } catch (const rmscript::Error& error) {
        kit::log::Log::trace("Error loading script \"" + text + "\" in RollmireScript.new.");
        kit::log::Log::trace("Parser failed to break down the script: syntax error?");
        Script::reporterror(error, text);
        return;
    }
    interp = std::make_shared<rmscript::Interp>();
    Script::guard(*interp);
}

RollmireScript::~RollmireScript() = default;

std::shared_ptr<rmscript::Parser>& RollmireScript::parser() {
    static std::shared_ptr<rmscript::Parser> shared;
    if (!shared) {
        shared = std::make_shared<rmscript::Parser>();
        shared->allowTypes = true;
    }
    return shared;
}

void RollmireScript::eachHeldValue(const std::function<void(const dyn::Value&)>& visit) const {
    // Values are shown only while this object is the interpreter's sole owner; with another
    // holder, they are not kept by this object alone.
    if (interp && interp.use_count() == 1) interp->eachOwnValue(visit);
}

void RollmireScript::dropHeldValues() {
    if (interp && interp.use_count() == 1) interp->dropOwnValues();
}

void RollmireScript::set(const std::string& name, const dyn::Value& value) {
    if (interp) interp->setVar(name, value);
}

dyn::Value RollmireScript::execute() {
    auto failed = [this] {
        kit::log::Log::trace("Error executing action \"" + script + "\"" +
                             (owner.empty() ? "" : " of " + owner));
    };
    try {
        // Thrown inside the try, so an unparsed script is logged and reported like a failed run.
        if (!interp) throw dyn::Error("the script did not parse");
        return interp->execute(program);
    } catch (const rmscript::Error& error) {
        failed();
        Script::reporterror(Script::owned(error, owner), script);
    } catch (const rmscript::Abort& abort) {
        failed();
        Script::reporterror(abort, script);
    } catch (const dyn::Error& fault) {
        // A limit or a host operation's refusal: its own words, at the line it stopped on.
        failed();
        Script::reportlimit(fault.what(), interp.get(), script);
    } catch (const std::exception& other) {
        failed();
        Script::reportunknown(other.what(), interp.get());
    }
    // Reached only after a catch, since a good run has already returned from the try.
    ScriptFault::tell(owner, script);
    return dyn::Value();
}

void RollmireScript::notbuilt(const std::string& name) {
    throw dyn::Error("not built yet: " + name);
}

} // namespace elements
