#pragma once
#include <string>

#include "rmscript/Expr.h"

namespace rmscript::test {

// A compact S-expression of a tree, for comparing shapes in tests:
// "(+ (/ a b) c)", "(block a b)", "(if c t null)".
std::string treeText(const Expr* e);

} // namespace rmscript::test
