#pragma once

#include <memory>
#include <string>
#include <vector>

namespace elements::templates {
class FighterTemplate;
}

// Reads finaleparty.csv: each finale hero's health, dice and cards, as it leads the party
// and as it is met as a contestant. A row of an unknown hero or card, or a hero's second
// row, is refused.
class FinalePartyLoader {
public:
    // The finale's heroes in the party's order, without "The ".
    static const std::vector<std::string>& heroes();
    static bool ishero(const std::string& name);
    // What a hero without a row plays with: one health, one die and no cards.
    static std::shared_ptr<elements::templates::FighterTemplate> standin(const std::string& name);
    // The hero's row, or null.
    static std::shared_ptr<elements::templates::FighterTemplate> row(const std::string& name);
    static void load();
};
