#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace displayobjects {
class Print;
}
namespace elements {
class Equipment;
}
namespace elements::templates {
class EquipmentTemplate;
}

// The finale party mode's share of the cards, until the mode exists (special enemies and
// the finale party mode: elements.Monstermode's roster, switch count, current member, the
// party's cards, sortcards, createmonstercard, createpreviewequipment and drawskillcard).
class MonstermodeStandin {
public:
    // A party member's card: its health between fights (Monstermodecard).
    struct Member {
        std::string name;
        std::int32_t hp = 0, maxhp = 0;
    };
    struct State {
        std::int32_t partysize = 0;   // cards in Monstermode.cardlist
        std::vector<Member> cardlist; // the party (Monstermode.cardlist)
        std::string selectedplayer;   // the member being played
        std::int32_t switchesthisturn = 0;
        std::int32_t maxswitches = 1;
        std::string currentmonster;
        // The switch card's backing and party-size line (prepareswitchfighterscard).
        std::shared_ptr<displayobjects::Print> switchfighterstext;
        void reset() { *this = State(); }
    };
    static State& state();

    // The party into its fixed order: here, by name.
    static void sortcards();
    // A member's preview card: a plain card of that name.
    static std::shared_ptr<elements::Equipment> createpreviewequipment(const std::string& name);
    // A switch is left this turn and there is someone to switch to.
    static bool canswitch();
    // The card of a party member, named after the member's fighter template: a big monster
    // card without slots that carries the member's description; null for any other name.
    static std::shared_ptr<elements::templates::EquipmentTemplate>
    createmonstercard(const std::string& name);
    // The face of the "Switch Fighter" card: its panel, then the backing below it with the
    // party-size line.
    static void drawskillcard(elements::Equipment& card, double x, double y);
};
