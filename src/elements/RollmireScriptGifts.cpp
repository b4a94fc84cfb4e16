/*
 * Routes the script calls that give or take dice and cards to notbuilt, each under its own name.
 * Arguments are not read, and since no value is returned here, notbuilt has to leave by some way
 * other than a normal return.
 */
#include "elements/RollmireScript.h"

namespace elements {

dyn::Value RollmireScript::givedice(const dyn::Value&, const dyn::Value&, const dyn::Value&) {
    notbuilt("givedice");
}

dyn::Value RollmireScript::removeequipment(const dyn::Value&, const dyn::Value&) {
    notbuilt("removeequipment");
}

dyn::Value RollmireScript::giveenemyequipment(const dyn::Value&, const dyn::Value&,
                                              const dyn::Value&, const dyn::Value&) {
    notbuilt("giveenemyequipment");
}

dyn::Value RollmireScript::giveequipment(const dyn::Value&, const dyn::Value&, const dyn::Value&,
                                         const dyn::Value&) {
    notbuilt("giveequipment");
}

dyn::Value RollmireScript::boostcountdowns(const dyn::Value&) { notbuilt("boostcountdowns"); }

dyn::Value RollmireScript::addjestercard(const dyn::Value&) { notbuilt("addjestercard"); }

} // namespace elements
