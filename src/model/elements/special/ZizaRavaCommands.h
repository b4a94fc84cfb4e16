#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dyn {
class Class;
}
namespace displayobjects {
class LumenkitSprite;
class Print;
} // namespace displayobjects
namespace utils {
class Point;
}

namespace elements {

class Dice;
class Equipment;

// Ziza Rava's command of the turn: a rule such as "Don't use 1s!" with its penalty, shown
// on a panel that slides down at each player turn. The first action of a turn that breaks
// the rule costs the penalty, and the panel turns into a cursed card.
class ZizaRavaCommands {
public:
    using CardPtr = std::shared_ptr<Equipment>;
    using DicePtr = std::shared_ptr<Dice>;

    static constexpr double HIDDENY = -420;
    static constexpr double SHOWNY = 60;

    struct State {
        bool active = false;                    // the fight draws the panel and checks actions
        bool visible = false;                   // the panel shows; false once a penalty struck
        bool triggered = false;                 // the rule was broken this turn
        bool created = false;                   // the display objects exist
        std::int32_t turncount = 0;             // kept by Ziza Rava for choosing rules; unread here
        std::shared_ptr<utils::Point> position; // the panel's centre-top; y slides
        std::shared_ptr<displayobjects::LumenkitSprite> backing;
        CardPtr fakeequipment; // the cursed card shown in the panel's place
        std::vector<std::shared_ptr<displayobjects::Print>> text;
        std::string nextrule;    // selector of the next rule
        std::string nextpenalty; // selector of the next penalty
        std::string currentrule;
        std::string currentruledescription;
        std::string currentpenalty;
        std::string currentpenaltydescription;
        void reset();
    };
    static State& state();

    static void enable();
    static void disable();
    static void updaterules();
    // "" any rule; "easy", "medium", "hard" by the rolled dice; "equipment_easy" and
    // "equipment" by the player's cards; any other text is a rule id.
    static void changerule(const std::string& selector);
    static void changepenalty(const std::string& selector);
    // "useequipment", "reducecountdown", "switchfighters" or "previewenemymoves".
    static void check(const std::string& action, const std::vector<CardPtr>& equipment = {},
                      const std::vector<DicePtr>& dice = {});
    static void enforce();
    static void create();
    static void draw();
    static void animate_in();
    static void animate_out(bool thendisable = false);
    static void dispose();

    // The rules' and penalties' ids, in the order an empty selector draws from.
    static std::vector<std::string> ruleids();
    static std::vector<std::string> penaltyids();
    // The penalty's script; "" for an id outside the table.
    static std::string penaltyscript(const std::string& id);

    static const dyn::Class& reflection();

private:
    // The cursed card is made on first need: the penalty and the turn's reset use it
    // without a screen too.
    static Equipment& placeholder();
};

} // namespace elements
