#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "elements/special/Monstermodecard.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class LumenkitSprite;
class Print;
} // namespace displayobjects

namespace elements {

class Equipment;
class Fighter;
namespace templates {
class EquipmentTemplate;
class FighterTemplate;
} // namespace templates

// The finale's party: the player is one fighter whose identity is switched between the
// members of a roster. In mode "monster" one member fights with its cards and the switch
// card; in mode "selection" the row holds one party card per member to pick the next.
class Monstermode {
public:
    using CardPtr = std::shared_ptr<Equipment>;
    using FighterPtr = std::shared_ptr<Fighter>;

    // Plain fields: the run save copies the roster and the member in play.
    struct State {
        std::vector<Monstermodecard::Ptr> cardlist;
        std::string mode;
        std::string currentmonster; // without "The "; empty while selecting
        std::string previousmonster;
        std::string selectedplayer; // the finale selection's character, without "The "
        std::int32_t maxswitches = 0;
        std::int32_t switchesthisturn = 0;
        std::int32_t changesunderway = 0; // switches and picks pressed, not yet landed
        bool dicesupressed = false;
        bool loadplayergraphicinsteadofmonster = false;
        std::vector<std::string> firstwordspokenlist;
        double actualscrollposition = 0;
        double targetscrollposition = 0;
        std::shared_ptr<displayobjects::LumenkitSprite> switchfightersbacking;
        std::shared_ptr<displayobjects::Print> switchfighterstext;
        void reset();
    };
    static State& state();

    static void newrun();
    static void add(const std::string& name, bool changenow);
    static void removecard(const std::string& name);
    static Monstermodecard::Ptr getmonstermodecard(const std::string& name);
    static void changeinto(Fighter& fighter, const std::string& newname);
    static void activate(const std::vector<std::string>& list, const CardPtr& e);
    static void switchfighters(const CardPtr& e);
    static CardPtr prepareswitchfighterscard();
    static void dealmonstercards(Fighter& fighter);
    static void fetchmonstercards(Fighter& fighter);
    static void shufflecards();
    // The six characters in their fixed order, then the monsters by name.
    static void sortcards();
    static void startcombat(Fighter& fighter);
    static void startturn(Fighter& fighter);
    static void endturn(Fighter& fighter);
    static void endcombat(Fighter& fighter);
    static void updatecardhp(const Fighter& fighter, const std::string& name);
    static void memorisecardcountdowns(const Fighter& fighter, const std::string& name);
    static void recallcardcountdowns(Fighter& fighter, const std::string& name);
    static void clearoldequipment(Fighter& fighter);
    static std::vector<std::string> getplayerequiplist(const std::string& name);
    static CardPtr createpreviewequipment(const std::string& name);
    static bool hasfirstwords(const std::string& name);
    static bool haslastwords(const std::string& name);
    // A finale enemy whose first words were already spoken.
    static bool hasspoken(const std::string& name);

    // The switch card's requirement: a switch is left this turn and someone to switch to.
    static bool canswitch();
    static std::int32_t partysize();
    // Party mode is on and the row holds the party cards to pick from.
    static bool selecting();
    // True while a switch or a pick is still to land: it frees the cards on the board.
    static bool changing();

    // The party selector over the dealt party cards, once a frame while selecting.
    static void selectioncontrols(Fighter& fighter);
    // The face of the "Switch Fighter" card: its panel, the backing and the party-size line.
    static void drawskillcard(Equipment& card, double x, double y);

    // A contestant of the finale, built from the character's name.
    static std::shared_ptr<templates::FighterTemplate>
    createfightertemplate(const std::string& name);
    // A party card for a name the equipment table lacks.
    static std::shared_ptr<templates::EquipmentTemplate> createmonstercard(const std::string& name);

    static const dyn::Class& reflection();

private:
    static Monstermodecard& cardfor(const std::string& name);
    static FighterPtr player();
    static void giveequipment(Fighter& fighter, const std::vector<std::string>& names);
};

} // namespace elements
