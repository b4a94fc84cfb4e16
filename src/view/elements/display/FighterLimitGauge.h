#pragma once

#include <array>
#include <memory>

namespace displayobjects {
class LumenkitSprite;
}

namespace elements {

class Fighter;

// The fighter's limit-break gauge: its five pieces, label, hover highlight and tooltip.
class FighterLimitGauge {
public:
    // The gauge with its top-left corner at (x, y), and its tooltip's readiness line.
    static void drawlimitbreak(Fighter& f, double x, double y);
    // Moves the gauge's hover area off the screen; the tooltip stays.
    static void hidelimitbreak(Fighter& f);
    // The gauge's tooltip, registered for the current limit break; the gauge's first frame
    // does when the fight has not.
    static void addlimittooltip(Fighter& f);
    static void makelimitsprites(Fighter& f);
    static void removelimitsprites(Fighter& f);
    static void disposelimitsprites(Fighter& f);
    // The gauge's five pieces, in drawing order; null before the first frame.
    static std::array<std::shared_ptr<displayobjects::LumenkitSprite>, 5>
    limitsprites(const Fighter& f);

private:
    // The gauge's shadow or hover highlight and its label.
    static void drawlimitlabel(Fighter& f, double x, double y, bool full);
    // The charge so far of the charge needed, beside the bar's right end.
    static void drawcharge(Fighter& f, double right, double y, bool full);
};

} // namespace elements
