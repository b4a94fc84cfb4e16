/*
 * Answers the attack and healing script calls by passing each one's own name to notbuilt and
 * ignoring the arguments, which is why the parameters are unnamed. The bodies have no return
 * statement, so control must not come back from notbuilt.
 */
#include "elements/RollmireScript.h"

namespace elements {

dyn::Value RollmireScript::drain(const dyn::Value&) { notbuilt("drain"); }

dyn::Value RollmireScript::attack(const dyn::Value&, const dyn::Value&) { notbuilt("attack"); }

dyn::Value RollmireScript::pierceattack(const dyn::Value&, const dyn::Value&) {
    notbuilt("pierceattack");
}

dyn::Value RollmireScript::attackself(const dyn::Value&, const dyn::Value&) {
    notbuilt("attackself");
}

dyn::Value RollmireScript::pierceattackself(const dyn::Value&, const dyn::Value&,
                                            const dyn::Value&) {
    notbuilt("pierceattackself");
}

dyn::Value RollmireScript::internalheal(const dyn::Value&, const dyn::Value&) {
    notbuilt("internalheal");
}

dyn::Value RollmireScript::internalattack(const dyn::Value&, const dyn::Value&, const dyn::Value&,
                                          const dyn::Value&, const dyn::Value&, const dyn::Value&) {
    notbuilt("internalattack");
}

} // namespace elements
