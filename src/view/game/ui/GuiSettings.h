#pragma once

#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace guiparts {

// The GUI's metrics for a font. They do not depend on the font or its size.
class GuiSettings : public dyn::Reflected {
public:
    GuiSettings() : GuiSettings("default", 1.0) {}
    GuiSettings(std::string font, double size);

    int buttonwidth = 0;
    int buttonheight = 0;
    // Gap between widgets, and the margin of a window's content.
    int buttonspacing = 0;
    int scrollbarwidth = 0;
    int checkboxsize = 0;
    int inputboxsize = 0;
    std::string font;
    double size = 1.0;
    double textheight = 0;
    double buttontextyoffset = 0;
    double inboxboxtextyoffset = 0;

    // "_Gui.GuiSettings" by name.
    static const dyn::Class& reflection();
};

} // namespace guiparts
