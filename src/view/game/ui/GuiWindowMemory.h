#pragma once

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace guiparts {

// What a window id keeps from frame to frame: its measured boundary and drag offsets.
// A menu bar keeps its open menu in one of these too.
class GuiWindowMemory : public dyn::Reflected {
public:
    double boundaryx = 0, boundaryy = 0, boundaryw = 0, boundaryh = 0;
    double newboundaryx = 0, newboundaryy = 0, newboundaryw = 0, newboundaryh = 0;
    double windowxoff = 0, windowyoff = 0;
    // The contents are being measured in this frame and are not drawn.
    bool layoutpass = true;
    // The open menu of a menu bar, -1 for none.
    int currentlyselected = -1;

    // "_Gui.GuiWindowMemory" by name.
    static const dyn::Class& reflection();
};

} // namespace guiparts
