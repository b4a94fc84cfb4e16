#pragma once

#include "elements/special/SpecialSceneryHooks.h"

namespace elements {

// Ziza Rava's commands panel drawn: a translucent backing with the rule and its penalty.
// Its display objects live in ZizaRavaCommands' state, which scripts read.
class ZizaRavaPanelView {
public:
    static void make();
    static void draw(double x, double y);
    static SpecialSceneryHooks::Area hide();
    static void dispose();
    static void reflectbacking(dyn::ClassBuilder<ZizaRavaCommands>& b);
    static void reflecttext(dyn::ClassBuilder<ZizaRavaCommands>& b);
};

} // namespace elements
