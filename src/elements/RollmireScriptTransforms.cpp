/*
 * Answers the script calls that replace, transform or throw equipment by handing the call's name
 * to notbuilt. Control must end there, since no body returns the dyn::Value it declares.
 */
#include "elements/RollmireScript.h"

namespace elements {

dyn::Value RollmireScript::replacemewith(const dyn::Value&, const dyn::Value&, const dyn::Value&,
                                         const dyn::Value&, const dyn::Value&) {
    notbuilt("replacemewith");
}

dyn::Value RollmireScript::internaltransformequipment(const dyn::Value&, const dyn::Value&,
                                                      const dyn::Value&, const dyn::Value&) {
    notbuilt("internaltransformequipment");
}

dyn::Value RollmireScript::boomerang(const dyn::Value&, const dyn::Value&) {
    notbuilt("boomerang");
}

dyn::Value RollmireScript::beartransform() { notbuilt("beartransform"); }

} // namespace elements
