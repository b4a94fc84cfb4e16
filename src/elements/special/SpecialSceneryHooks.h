#pragma once

#include <functional>
#include <string>

namespace elements {

class Equipment;
class Fighter;

// What the special enemies and the party mode ask of the view: the party's selector and
// switch card drawn, a fighter's picture changed, the finale's backdrop loaded. The screens
// install the handlers; an unset one does nothing.
struct SpecialSceneryHooks {
    // The party selector over the dealt party cards, once a frame while selecting.
    std::function<void(Fighter&)> selectioncontrols;
    // The face of the "Switch Fighter" card.
    std::function<void(Equipment& card, double x, double y)> drawswitchcard;
    // A new backing and party-size line for the switch card, the old ones disposed.
    std::function<void()> makeswitchcardface;
    // The player's figure in the fight and on the map becomes that party member.
    std::function<void(Fighter&, const std::string& member)> showpartymember;
    std::function<void()> cleartextboxes;
    std::function<void()> preloadfinalebackdrop;

    static SpecialSceneryHooks& current();
};

} // namespace elements
