#include "dyn/ClassBuilder.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/script/RollmireScript.h"
#include "rmscript/ExprRecord.h"
#include "rmscript/Interp.h"
#include "rmscript/Parser.h"

namespace elements {

namespace {

using R = RollmireScript;
using B = dyn::ClassBuilder<R>;

void fields(B& b) {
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

// The script vocabulary, in its declared order.
void vocabulary(B& b) {
    b.method("bonus", &R::bonus)
        .method("drain", &R::drain)
        .method("attack", &R::attack)
        .method("pierceattack", &R::pierceattack)
        .method("attackself", &R::attackself)
        .method("pierceattackself", &R::pierceattackself)
        .method("internalheal", &R::internalheal)
        .method("internalattack", &R::internalattack)
        .method("givedice", &R::givedice)
        .method("boostjinxcountdowns", &R::boostjinxcountdowns)
        .method("jinx", &R::jinx)
        .method("donothing", &R::donothing)
        .method("rand", &R::rand)
        .method("shuffle", &R::shuffle)
        .method("getjinx", &R::getjinx)
        .method("getstatus", &R::getstatus)
        .method("getstatusself", &R::getstatusself)
        .method("internalgetstatus", &R::internalgetstatus)
        .method("internalstatusinflict", &R::internalstatusinflict)
        .method("inflict", &R::inflict)
        .method("inflictself", &R::inflictself)
        .method("internalremovestatus", &R::internalremovestatus)
        .method("removestatus", &R::removestatus)
        .method("removestatusself", &R::removestatusself)
        .method("removeequipment", &R::removeequipment)
        .method("giveenemyequipment", &R::giveenemyequipment)
        .method("giveequipment", &R::giveequipment)
        .method("replacemewith", &R::replacemewith)
        .method("internaltransformequipment", &R::internaltransformequipment)
        .method("getparticularequipment", &R::getparticularequipment)
        .method("getequipment", &R::getequipment)
        .method("boostcountdowns", &R::boostcountdowns)
        .method("boomerang", &R::boomerang)
        .method("split", &R::split)
        .method("match3", &R::match3)
        .method("addjestercard", &R::addjestercard)
        .method("jestersnapstyle", &R::jestersnapstyle)
        .method("robotjackpot", &R::robotjackpot)
        .method("robotroll", &R::robotroll)
        .method("adjustrobotcounter", &R::adjustrobotcounter)
        .method("flee", &R::flee)
        .method("beartransform", &R::beartransform)
        .method("undoturn", &R::undoturn);
}

} // namespace

const dyn::Class& RollmireScript::reflection() {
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
