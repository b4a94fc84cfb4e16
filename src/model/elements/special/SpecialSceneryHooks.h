#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace dyn {
template <class T>
class ClassBuilder;
}

namespace elements {

class Equipment;
class Fighter;
class Monstermode;
class ZizaRavaCommands;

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
    // The switch card's backing and line, fields of "elements.Monstermode" scripts read.
    std::function<void(dyn::ClassBuilder<Monstermode>&)> reflectswitchcardface;

    // Ziza Rava's commands panel: made, drawn with its centre-top at x, y, disposed.
    std::function<void()> makecommandspanel, disposecommandspanel;
    std::function<void(double x, double y)> drawcommandspanel;
    // The panel taken off, giving where it was: the cursed card takes its place.
    struct Area {
        double x = 0, y = 0;
        std::int32_t width = 0, height = 0;
    };
    std::function<Area()> hidecommandspanel;
    // The panel's backing and lines, fields of "elements.ZizaRavaCommands" scripts read.
    std::function<void(dyn::ClassBuilder<ZizaRavaCommands>&)> reflectcommandsbacking,
        reflectcommandstext;

    static SpecialSceneryHooks& current();
};

} // namespace elements
