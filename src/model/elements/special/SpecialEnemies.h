#pragma once

#include <memory>
#include <string>

namespace elements {

class Fighter;
namespace templates {
class FighterTemplate;
}

// Where the game meets its special enemies: their start-up, their part in a fight's start
// and their templates for the map's special enemy names.
class SpecialEnemies {
public:
    static void init();
    // Before the fight's cards are made fresh: the Jester deals his first turn.
    static void startcombat(Fighter& enemy);
    // The template for a map's enemy name that names a special enemy ("_jester3"), else null.
    static std::shared_ptr<templates::FighterTemplate> templatefor(const std::string& name);
};

} // namespace elements
