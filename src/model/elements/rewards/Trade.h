#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace elements {

class Fighter;
class GraphNode;

// A trading post's offer: what the trader wants (name patterns) and can give; once
// generated against the player, the one piece asked for and the one given in exchange.
class Trade : public dyn::Reflected {
public:
    Trade() = default;
    static const dyn::Class& reflection();

    bool agreed = false;
    bool notinterested = false;
    bool makeanoffer = false;
    std::int32_t rejected = 0;
    // The player's piece, name and modifier; the piece given.
    std::string wanted, offered;
    // "any", an equipment name or a category word.
    std::vector<std::string> wantedlist;
    std::vector<std::string> offeredlist;
    // Carried from the floor data into the log lines.
    std::int32_t price = 0;
    std::weak_ptr<GraphNode> node;

    void create(const std::vector<std::string>& wantedpatterns,
                const std::vector<std::string>& offerednames, std::int32_t price = 0);
    void generate(Fighter& player);
    // False, logged and with nothing changed, when the deal is not settled, the wanted
    // piece is gone or the offer would find no room once that piece is out.
    bool executetrade(Fighter& player);
    static bool patternmatch(const std::string& name, const std::string& pattern);
    void setnode(const std::shared_ptr<GraphNode>& n) { node = n; }

private:
    std::vector<std::string> candidates(Fighter& player) const;
    bool settled() const;
    void tradedeck() const;
    bool tradegrids() const;
};

} // namespace elements
