#pragma once

#include <memory>
#include <string>
#include <vector>

namespace elements {
class Equipment;
class Fighter;
} // namespace elements

namespace states {

// The scripts a fight runs at its start and end: a fighter's own, the rules' and each card's.
class FightScripts {
public:
    using FighterPtr = std::shared_ptr<elements::Fighter>;
    using CardPtr = std::shared_ptr<elements::Equipment>;

    // Which scripts one end of the fight runs, and the kind each runs as.
    struct Stage {
        std::string elements::Fighter::*fighterscript;
        std::string elements::Equipment::*cardscript;
        const std::vector<std::string>& rulescripts;
        std::string player, enemy, playercards, enemycards;
        // After the fight a card is its script's equipment, and cards of this turn only
        // run nothing.
        bool aftercombat = false;
    };

    // An empty script does nothing.
    static void run(const std::string& script, const std::string& kind, const FighterPtr& f,
                    const CardPtr& card = nullptr);
    // The player's script, the enemy's, the rules' (as the player's), then every card's.
    static void runstage(const FighterPtr& player, const FighterPtr& enemy, const Stage& stage);

private:
    static void runcards(const FighterPtr& f, const Stage& stage, const std::string& kind);
};

} // namespace states
