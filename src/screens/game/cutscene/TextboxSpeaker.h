#pragma once

#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

// The look of one cutscene speaker: where its boxes go, its shown name and colour, its
// voice and portrait. A plain value holder that the speaker map shares with speech boxes.
class TextboxSpeaker : public dyn::Reflected {
public:
    double x = 0, y = 0;
    std::string title;
    std::string voice;
    std::string charicon;
    int titlecol = 0xFFFFFF;
    int halign = 0, valign = 0;

    // "TextboxSpeaker" by name.
    static const dyn::Class& reflection();
};
