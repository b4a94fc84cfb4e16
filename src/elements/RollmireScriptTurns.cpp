/*
 * Answers the script calls about turns, dice and equipment by naming the call to notbuilt, which
 * must not return to them.
 */
#include "elements/RollmireScript.h"

namespace elements {

dyn::Value RollmireScript::shuffle(const dyn::Value&) { notbuilt("shuffle"); }

dyn::Value RollmireScript::getequipment(const dyn::Value&) { notbuilt("getequipment"); }

dyn::Value RollmireScript::robotroll(const dyn::Value&) { notbuilt("robotroll"); }

dyn::Value RollmireScript::flee() { notbuilt("flee"); }

dyn::Value RollmireScript::undoturn() { notbuilt("undoturn"); }

} // namespace elements
