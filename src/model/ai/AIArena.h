#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ai/AIBoard.h"
#include "ai/AIMove.h"
#include "ai/AINode.h"

namespace elements {
class Dice;
class Equipment;
class Fighter;
} // namespace elements

namespace ai {

class AIScript;

// Everything one search owns: the real objects its snapshot refers to, what never changes
// about fighters and cards, status names by number, the boards and nodes of the tree, and
// the sandboxes of the card scripts it ran. Dropping the arena is the end of the search.
class AIArena {
public:
    // Statuses the simulation itself reads, at fixed numbers in every arena.
    enum Known : int {
        SHIELD,
        PIERCE,
        REDUCE,
        ALTERNATE_WEAKEN,
        FURY,
        THORNS,
        ALTERNATE_THORNS,
        POISON,
        KNOWN
    };
    // Innate traits against the two kinds the board itself deals, as bits.
    enum Trait : std::uint8_t {
        IMMUNE = 1,
        ABSORB = 2,
        WEAK = 4,
        STRONG = 8,
    };

    struct FighterInfo {
        std::string name;
        std::vector<std::string> innate;
        std::uint8_t fire = 0;  // Trait bits of "immunefire" and the like
        std::uint8_t shock = 0; // and of "immuneshock" and the like
    };
    struct CardInfo {
        std::shared_ptr<elements::Equipment> card;
        std::string name; // name and name modifier
        std::string script;
        std::int32_t maxslots = 0;
        // The card script's sandbox, made on its first use; null when it did not parse.
        std::shared_ptr<AIScript> sandbox;
        bool loaded = false;
    };

    AIArena();
    ~AIArena();
    AIArena(const AIArena&) = delete;
    AIArena& operator=(const AIArena&) = delete;

    // --- what the snapshot registers ---
    std::int16_t addfighter(const elements::Fighter& f);
    std::int16_t addcard(const std::shared_ptr<elements::Equipment>& card);
    std::int16_t adddice(const std::shared_ptr<elements::Dice>& die);
    const FighterInfo& fighter(int i) const { return fighters_[static_cast<std::size_t>(i)]; }
    const CardInfo& card(int i) const { return cards_[static_cast<std::size_t>(i)]; }
    // The real die or card behind a simulated one; null for one of the simulation only.
    std::shared_ptr<elements::Dice> realdice(int i) const;
    std::shared_ptr<elements::Equipment> realcard(int i) const;
    // Memory the search holds: every board made and every node.
    std::size_t bytes() const;
    std::string cardtext(const AIEquipment& e) const;
    // The sandbox of a card's script, loaded once; null when the script does not parse.
    AIScript* sandbox(int card);

    // --- status names ---
    int status(std::string_view name) const;
    const std::string& statusname(int id) const {
        return statusnames_[static_cast<std::size_t>(id)];
    }
    // The number a status is kept under: its "alternate_" form where the run's rules ask.
    int stored(int id) const;

    // --- boards and nodes ---
    int newboard(const AIBoard& from);
    void freeboard(int i);
    AIBoard& board(int i) { return boards_[static_cast<std::size_t>(i)]; }
    std::size_t liveboards() const { return boards_.size() - freeboards_.size(); }
    std::size_t peakboards() const { return boards_.size(); }
    std::vector<AINode> nodes;
    // Moves of the position being expanded, reused.
    std::vector<AIMove> moves;

    // True the first time a text is reported in this search: an error met in the
    // look-ahead is reported once, not once per simulated line.
    bool firstreport(const std::string& text) { return reported_.insert(text).second; }

private:
    std::vector<FighterInfo> fighters_;
    std::vector<CardInfo> cards_;
    std::vector<std::shared_ptr<elements::Dice>> dice_;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    // Names met by scripts are numbered as they come, also from const readers.
    mutable std::vector<std::string> statusnames_;
    mutable std::unordered_map<std::string, int, Hash, std::equal_to<>> statusids_;
    mutable std::vector<int> stored_; // -1: not asked yet
    std::unordered_map<std::string, std::shared_ptr<AIScript>> sandboxes_;
    std::deque<AIBoard> boards_;
    std::vector<int> freeboards_;
    std::unordered_set<std::string> reported_;
};

} // namespace ai
