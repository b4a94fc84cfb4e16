#pragma once

#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

// One line a character may say when an episode begins, at an intensity that grows with
// the player's progress; several characters are joined by "|".
class Introduction : public dyn::Reflected {
public:
    std::string text;
    int intensity = 0;
    std::string character;
    std::string state = "normal";

    // "Introduction" by name.
    static const dyn::Class& reflection();
};
