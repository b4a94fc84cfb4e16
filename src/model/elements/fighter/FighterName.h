#pragma once

#include <string>

namespace elements {

class Fighter;

// A fighter's name as shown: translated, and for a super fighter through the "Super"
// template, so a translation places the word itself.
class FighterName {
public:
    static std::string shown(const Fighter& fighter);
};

} // namespace elements
