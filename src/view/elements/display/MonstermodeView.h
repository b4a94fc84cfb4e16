#pragma once

#include <cstddef>

namespace dyn {
template <class T>
class ClassBuilder;
}

namespace elements {

class Equipment;
class Fighter;
class Monstermode;

// The party mode drawn: the selector over the dealt party cards and the face of the
// "Switch Fighter" card (its panel, backing and party-size line).
class MonstermodeView {
public:
    static void selectioncontrols(Fighter& fighter);
    static void drawskillcard(Equipment& card, double x, double y);
    // The party-size line's backing inside the card's foot, and its inset from the edges:
    // one line's height, so the button and the member's figure have the room above it.
    static constexpr double SWITCHCOUNTHEIGHT = 108, SWITCHCOUNTMARGIN = 24;
    // Over a tall card the plate keeps a clear gap above the card's title, so the two read
    // as a heading and its card rather than one stacked block.
    static constexpr double SWITCHCOUNTGAPOVER = 84;
    // The party cards' pitch: three whole cards on the screen at rest, the next ones wholly
    // off it (at 960 a fourth card stood cut at the edge, its name halved).
    static constexpr double PARTYPITCH = 1200;
    // The first party card's left edge: a row that fits the free width between the arrows
    // stands centred in it; a longer one centres the wanted card but never leaves the free
    // width empty at either end.
    static double partyrowleft(std::size_t count, double cardwidth, double scroll);
    // A new backing and party-size line, the old ones disposed.
    static void makeswitchcardface();
    // The face's backing and line as fields of "elements.Monstermode", which scripts read.
    static void reflectswitchcardface(dyn::ClassBuilder<Monstermode>& b);
};

} // namespace elements
