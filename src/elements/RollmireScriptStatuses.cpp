/*
 * Answers the script calls for jinxes and statuses by passing the call's own name to notbuilt. The
 * parameters are unnamed because the bodies read none of them.
 */
#include "elements/RollmireScript.h"

namespace elements {

// There is no return statement here or in the functions below, so notbuilt must not come back:
// running off the end of a function that returns dyn::Value is undefined behaviour.
dyn::Value RollmireScript::jinx(const dyn::Value&, const dyn::Value&, const dyn::Value&,
                                const dyn::Value&, const dyn::Value&, const dyn::Value&,
                                const dyn::Value&, const dyn::Value&) {
    notbuilt("jinx");
}

dyn::Value RollmireScript::getjinx(const dyn::Value&) { notbuilt("getjinx"); }

dyn::Value RollmireScript::internalgetstatus(const dyn::Value&, const dyn::Value&) {
    notbuilt("internalgetstatus");
}

dyn::Value RollmireScript::internalstatusinflict(const dyn::Value&, const dyn::Value&,
                                                 const dyn::Value&) {
    notbuilt("internalstatusinflict");
}

dyn::Value RollmireScript::inflict(const dyn::Value&, const dyn::Value&) { notbuilt("inflict"); }

dyn::Value RollmireScript::inflictself(const dyn::Value&, const dyn::Value&) {
    notbuilt("inflictself");
}

dyn::Value RollmireScript::internalremovestatus(const dyn::Value&, const dyn::Value&,
                                                const dyn::Value&) {
    notbuilt("internalremovestatus");
}

} // namespace elements
