#pragma once

#include <string>

namespace elements {

// The text with its first letter upper-cased, plainly and then through the current
// language's case map; the rest unchanged. Reward and grid card names are shown so.
std::string upperfirst(const std::string& text);

} // namespace elements
