#pragma once

#include <string>
#include <vector>

// The loading screen's command-line test fight until the front-end screens build it
// (states.LoadStuff): the Warrior of episode 1 with four copies of the named card against
// the enemy "testenemy=" names (the Copycat when none is named).
class TestFightStandin {
public:
    struct Request {
        std::string equipment; // "" when no test fight was asked for
        std::string enemy = "Copycat";
    };
    // What the launch arguments ask for: the last "testequipment=" or "testenemy=" wins the
    // card's name, as the loading screen reads them; "testenemy=" also names the enemy.
    static Request read(const std::vector<std::string>& arguments);
    // Starts the fight and enters the fight screen; false when nothing was asked for or a
    // fighter is unknown.
    static bool start(const Request& request);
};
