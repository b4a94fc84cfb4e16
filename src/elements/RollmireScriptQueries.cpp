/*
 * Sends the status, dice and equipment script calls to notbuilt with the name of the member
 * called. No argument is examined, so the outcome cannot depend on what the script passed in.
 */
#include "elements/RollmireScript.h"

namespace elements {

// A body like this compiles as a function returning dyn::Value, but running off its end would be
// undefined behaviour; it relies on notbuilt never returning.
dyn::Value RollmireScript::bonus(const dyn::Value&) { notbuilt("bonus"); }

dyn::Value RollmireScript::boostjinxcountdowns(const dyn::Value&, const dyn::Value&) {
    notbuilt("boostjinxcountdowns");
}

dyn::Value RollmireScript::donothing(const dyn::Value&) { notbuilt("donothing"); }

dyn::Value RollmireScript::rand(const dyn::Value&) { notbuilt("rand"); }

dyn::Value RollmireScript::getstatus(const dyn::Value&) { notbuilt("getstatus"); }

dyn::Value RollmireScript::getstatusself(const dyn::Value&) { notbuilt("getstatusself"); }

dyn::Value RollmireScript::removestatus(const dyn::Value&, const dyn::Value&) {
    notbuilt("removestatus");
}

dyn::Value RollmireScript::removestatusself(const dyn::Value&, const dyn::Value&) {
    notbuilt("removestatusself");
}

dyn::Value RollmireScript::getparticularequipment(const dyn::Value&) {
    notbuilt("getparticularequipment");
}

dyn::Value RollmireScript::split(const dyn::Value&, const dyn::Value&, const dyn::Value&) {
    notbuilt("split");
}

dyn::Value RollmireScript::match3() { notbuilt("match3"); }

dyn::Value RollmireScript::jestersnapstyle(const dyn::Value&) { notbuilt("jestersnapstyle"); }

dyn::Value RollmireScript::robotjackpot() { notbuilt("robotjackpot"); }

dyn::Value RollmireScript::adjustrobotcounter(const dyn::Value&) { notbuilt("adjustrobotcounter"); }

} // namespace elements
