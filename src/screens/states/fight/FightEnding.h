#pragma once

#include <string>

namespace elements {
class Fighter;
}

namespace states {

// Where a won fight goes when it is not an ordinary one: the episode's last floor ends the
// run with its cutscene, and in the finale party mode the beaten fighter joins the party.
class FightEnding {
public:
    // The last floor of a dungeon, outside the party mode: the board is cleared and the
    // screen fades to the episode's ending cutscene; true when the fight was that one.
    static bool episodeending(elements::Fighter& monster);
    // A party-mode win: the finale's end after Ziza Rava, else the beaten fighter joins the
    // party and the level-up screen follows; true in the party mode.
    static bool partywin(elements::Fighter& player, elements::Fighter& monster);
    // The run's end: the run save goes and the cutscene plays.
    static void playending(const std::string& cutscene);
    // The party's name of a beaten fighter: the playable characters get their "The".
    static std::string partyname(const std::string& name);
};

} // namespace states
