#pragma once

#include <map>
#include <string>
#include <vector>

// What fighters and the fight read of the final boss and the finale party mode until those
// exist (special enemies and the finale party mode: elements.ZizaRavaEnemy, Monstermode,
// Game.changezizarava): kept here, set by tests.
class FinaleStandin {
public:
    struct State {
        bool zizaravaactive = false;
        // The fight camera's stop for her fight, below her stage.
        double camera_bottom = 1200;
        std::string combatphase;
        // Her lines by number.
        std::map<int, std::string> firstwordmap;
        // Party members that have first words of their own, and those that spoke them.
        std::vector<std::string> partyfirstwords;
        std::vector<std::string> firstwordspokenlist;
        // The party members still available.
        std::vector<std::string> cardlist;
        // The portrait's moods asked for, in order.
        std::vector<std::string> moods;
        void reset() { *this = State(); }
    };
    static State& state();

    static bool hasfirstwords(const std::string& name);
    static bool hasspoken(const std::string& name);
    static void changezizarava(const std::string& mood);
};
