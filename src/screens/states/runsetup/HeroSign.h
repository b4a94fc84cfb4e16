#pragma once

#include <string>
#include <vector>

namespace elements::templates {
class CharacterTemplate;
}

namespace states {

// The hero's sign on character select, below its name: who the hero is, how it stands with
// the show, and what its first episode hands it (health, dice and cards); the finale's door
// tells its rules instead. A player reads what a hero starts with before picking it.
class HeroSign {
public:
    // The sign's centre column is x; its name stands at y and its difficulty lower.
    static void draw(const elements::templates::CharacterTemplate& hero,
                     const std::string& progress, double x, double y);
    // Takes the sign's rows off: a locked contestant's sign keeps its secrets.
    static void hide();
    // Lays the next sign out anew: an entry of the screen may follow a change of the tables.
    static void forget();

    // What the hero's first fight starts it with, translated: its health and dice on one line
    // and its cards in as few even lines as width takes; both empty for a hero without one.
    struct Start {
        std::string stats;
        std::vector<std::string> cards;
    };
    static Start start(const elements::templates::CharacterTemplate& hero, double width);
};

} // namespace states
