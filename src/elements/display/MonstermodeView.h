#pragma once

namespace elements {

class Equipment;
class Fighter;

// The party mode drawn: the selector over the dealt party cards and the face of the
// "Switch Fighter" card (its panel, backing and party-size line).
class MonstermodeView {
public:
    static void selectioncontrols(Fighter& fighter);
    static void drawskillcard(Equipment& card, double x, double y);
    // A new backing and party-size line, the old ones disposed.
    static void makeswitchcardface();
};

} // namespace elements
