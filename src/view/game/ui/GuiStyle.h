#pragma once

#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace guiparts {

// The seven colours (0xRRGGBB) of the GUI's colour scheme.
class GuiStyle : public dyn::Reflected {
public:
    explicit GuiStyle(const std::string& name = "dark") { setstyle(name); }

    int button = 0;
    int shadow = 0;
    int border = 0;
    int highlight = 0;
    int activehighlight = 0;
    int windowheader = 0;
    int textcol = 0;

    // "dark", "darkblue" or "light", matched exactly; any other name changes nothing.
    void setstyle(const std::string& name);

    // "_Gui.GuiStyle" by name.
    static const dyn::Class& reflection();
};

} // namespace guiparts
