#pragma once

#include <memory>
#include <string>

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
    using CardScript = std::string elements::Equipment::*;

    // An empty script does nothing.
    static void run(const std::string& script, const std::string& kind, const FighterPtr& f,
                    const CardPtr& card = nullptr);
    // The script of every card the fighter holds now; cards left for this turn only run
    // theirs unless skiptemporary is set. With withcard the card is the script's equipment.
    static void runcards(const FighterPtr& f, CardScript script, const std::string& kind,
                         bool withcard, bool skiptemporary);
};

} // namespace states
