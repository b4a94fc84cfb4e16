#pragma once

#include <string>
#include <vector>

namespace modkit {

// A mod pack's list: mod folder names and, position for position, the versions it wants.
struct ModPack {
    std::vector<std::string> mods;
    std::vector<std::string> versions;
};

} // namespace modkit
