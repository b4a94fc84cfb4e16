#pragma once

#include <string>
#include <vector>

// The loading screen's command-line test fight until the front-end screens build it
// (states.LoadStuff): the Warrior of episode 1 with four copies of the named card against
// the enemy "testenemy=" names (the Copycat when none is named); a quick start fights as
// the character it names, with that character's own cards.
class TestFightStandin {
public:
    struct Request {
        std::string equipment; // "" when no card was named
        std::string enemy = "Copycat";
        std::string character = "Warrior";
        // "quickstart=" or "testfight=" asked for a fight with the character's own cards.
        bool quickstart = false;
    };
    // What the launch arguments ask for: the last "testequipment=" or "testenemy=" wins the
    // card's name, as the loading screen reads them; "testenemy=" also names the enemy.
    // "quickstart=" names the character and "testfight=" the enemy without naming a card.
    static Request read(const std::vector<std::string>& arguments);
    // Starts the fight and enters the fight screen; false when nothing was asked for or a
    // fighter is unknown. The named card's fight stacks the dice 1 to 6.
    static bool start(const Request& request);
};
