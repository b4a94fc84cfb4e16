/*
 * Registers the per-window memory for reflection, giving access by name to the boundary in use,
 * the one being measured, the window offsets, the layout flag and the selected menu.
 */
#include "game/ui/GuiWindowMemory.h"

#include "dyn/ClassBuilder.h"

namespace guiparts {

const dyn::Class& GuiWindowMemory::reflection() {
    using M = GuiWindowMemory;
    // Built on the first call and shared by later ones. The strings are the lookup keys, so
    // renaming a member leaves them unchanged, while a new member stays out of reach by name until
    // it is added here.
    static const dyn::Class& cls = dyn::ClassBuilder<M>("_Gui.GuiWindowMemory")
                                       .constructor<>()
                                       .field("boundaryx", &M::boundaryx)
                                       .field("boundaryy", &M::boundaryy)
                                       .field("boundaryw", &M::boundaryw)
                                       .field("boundaryh", &M::boundaryh)
                                       .field("newboundaryx", &M::newboundaryx)
                                       .field("newboundaryy", &M::newboundaryy)
                                       .field("newboundaryw", &M::newboundaryw)
                                       .field("newboundaryh", &M::newboundaryh)
                                       .field("windowxoff", &M::windowxoff)
                                       .field("windowyoff", &M::windowyoff)
                                       .field("layoutpass", &M::layoutpass)
                                       .field("currentlyselected", &M::currentlyselected)
                                       .build();
    return cls;
}

} // namespace guiparts
