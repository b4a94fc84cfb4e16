#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The simulators' figures as Markdown tables: per character and episode (runs won, floors
// reached, mean turns a fight, the fights lost and to whom) and per fighter (win rate, mean
// turns, mean damage taken), one column group per simulated player, so that the first-fit
// player's figures stand beside the search player's.
class SimReport {
public:
    struct Fight {
        std::string player; // the simulated player's name
        std::string character;
        std::int32_t episode = 1;
        std::string fighter;
        bool won = false;
        std::int32_t turns = 0;
        std::int32_t damage = 0;
        // The hero's health when the fight began (0: not known), and whether the fighter is a
        // boss: an ordinary fight's cost is told as a share of that health.
        std::int32_t health = 0;
        bool boss = false;
    };
    struct Run {
        std::string player;
        std::string character;
        std::int32_t episode = 1;
        bool won = false;
        std::int32_t floors = 0;
    };

    void add(const Fight& f);
    void add(const Run& r);
    // One record as a line of tab-separated fields, and back (nullopt for another line):
    // a run played in a child process hands its records over this way.
    static std::string line(const Fight& f);
    static std::string line(const Run& r);
    bool addline(std::string_view line);

    // The whole report; the title and the command line head it.
    std::string markdown(const std::string& title, const std::string& command) const;
    // The same figures as a picture (SimChart): runs won by level (fights won without runs)
    // against the levels' targets, and each fighter beaten against its kind's band.
    std::string chart(const std::string& title) const;

private:
    struct Tally {
        std::int32_t runs = 0, won = 0, floors = 0;
        std::int32_t fights = 0, fightswon = 0, turns = 0, damage = 0;
        // Ordinary fights of known health, and the sum of their costs as shares of it.
        std::int32_t ordinary = 0;
        double ordinarycost = 0;
        bool boss = false;
        std::map<std::string, std::int32_t> lostto;
    };
    using Key = std::pair<std::string, std::int32_t>; // character, episode
    std::vector<std::string> players;
    std::map<Key, std::map<std::string, Tally>> episodes;
    std::map<std::int32_t, std::map<std::string, Tally>> levels;
    std::map<std::string, std::map<std::string, Tally>> fighters;
    std::vector<std::string> fighterorder;
    bool hasruns = false;

    void seen(const std::string& player);
    std::string episodetable() const;
    std::string leveltable() const;
    std::string fightertable() const;
};
