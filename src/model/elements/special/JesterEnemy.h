#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "elements/special/NonRandomTurn.h"
#include "elements/templates/JesterLevelTemplate.h"

namespace dyn {
class Class;
}

namespace elements {

class Fighter;
namespace templates {
class FighterTemplate;
}

// The Jester: a special enemy of six levels, who plays the cycle of turns the jester table
// gives his level. Each of his turns throws his cards away for the next turn's (at size 2) and
// fixes his next roll, so the player sees what he will do.
class JesterEnemy {
public:
    static constexpr std::int32_t LEVELS = templates::JesterLevelTemplate::LEVELS;

    struct State {
        NonRandomTurn::Ptr lastturn; // the turn being played
        std::map<std::int32_t, std::string> firstwordmap;
        std::map<std::int32_t, std::string> lastwordmap;
        std::vector<NonRandomTurn::Ptr> turnlist; // the script of the level built last
        void reset() { *this = State(); }
    };
    static State& state();

    static void init();
    // Replaces the script with the level's, drawing its dice values now; a level outside
    // 1 to 6 is clamped.
    static std::shared_ptr<templates::FighterTemplate> gettemplate(std::int32_t level);
    static NonRandomTurn::Ptr getnextturn();
    static void startturn(const std::shared_ptr<Fighter>& fighter);
    static void removeallequipment(const std::shared_ptr<Fighter>& fighter);
    // His fixed dice end with the fight.
    static void endcombat();
    // The map's enemy names "_jester1" to "_jester6": the level is the last character.
    static bool isjestername(const std::string& name);
    static std::int32_t levelof(const std::string& name);

    static const dyn::Class& reflection();
};

} // namespace elements
