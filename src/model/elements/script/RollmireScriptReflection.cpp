/*
 * Describes RollmireScript to the dyn reflection layer, so that its constructor, data members,
 * host calls and script words can be reached by name. The class description is built once, on the
 * first call to reflection(), from three groups added in turn: fields, the host's set and execute,
 * and the words listed by ScriptWords. A word added to that list therefore shows up here with no
 * change to this code.
 */
#include "dyn/ClassBuilder.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/script/RollmireScript.h"
#include "game/script/ScriptWords.h"
#include "rmscript/ExprRecord.h"
#include "rmscript/Interp.h"
#include "rmscript/Parser.h"

namespace elements {

namespace {

using R = RollmireScript;
using B = dyn::ClassBuilder<R>;

void fields(B& b) {
    // The program passes through ExprRecord both ways, so a reader gets a record and a writer's
    // value is turned back into the pointer that the script keeps.
    b.field(
         "program", [](R& r) { return rmscript::ExprRecord::of(r.program); },
         [](R& r, const dyn::Value& v) { r.program = rmscript::ExprRecord::pointerOf(v); })
        .field("interp", &R::interp)
        .field("script", &R::script)
        .field("hasfury", &R::hasfury)
        .field("self", &R::self)
        .field("target", &R::target)
        .field("totaldicevalue", &R::totaldicevalue)
        .field("actualdice", &R::actualdice)
        .field("e", &R::e)
        .field("underlyingequipment", &R::underlyingequipment)
        .staticField(
            "parser", [] { return R::parser(); },
            [](std::shared_ptr<rmscript::Parser> p) { R::parser() = std::move(p); });
}

void hostoperations(B& b) { b.method("set", &R::set).method("execute", &R::execute); }

// The script vocabulary, in its declared order, as the table of script words gives it.
void vocabulary(B& b) {
    for (const ScriptWords::Word* w : ScriptWords::operations()) w->operation.add(b, w->name);
}

} // namespace

const dyn::Class& RollmireScript::reflection() {
    // A function-local static is initialised once, even when several threads arrive together, and
    // later calls return the same class.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        B b("elements.RollmireScript");
        b.constructor<std::string>();
        fields(b);
        hostoperations(b);
        vocabulary(b);
        return b.build();
    }();
    return cls;
}

} // namespace elements
