#pragma once

#include <string>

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
};

} // namespace states
