#pragma once

#include <string>
#include <vector>

namespace art {

// Expands braces in a name, left to right: {a,b,c} gives each word, {0000..0007} each
// number, zero-padded to the width of the first bound. A % after a brace stands for that brace's
// choice.
std::vector<std::string> expand(const std::string& name);

} // namespace art
