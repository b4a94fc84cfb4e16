#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ai/AIFighter.h"

namespace elements {
class Equipment;
class Fighter;
} // namespace elements

namespace ai {

class AIArena;
struct AIMove;

// One position of a fight as the enemy imagines it: the acting fighter, its opponent and
// a little turn state. Flat and copied by value; the arena holds what never changes.
struct AIBoard {
    AIArena* arena = nullptr;
    AIFighter self;
    AIFighter target;
    std::int32_t score = 0;
    // 0 nothing done yet; 1 a die placed or a card unshocked; 2 a die thrown.
    std::int32_t playphase = 0;
    // Unshock moves taken on this line: dice owed to shocked cards, not yet chosen.
    std::int32_t shockdicedebt = 0;
    std::int32_t nummoves = 0;

    void takesnapshot(AIArena& a, const elements::Fighter& selffighter,
                      const elements::Fighter& targetfighter);
    // With the acting fighter's cards given (AIFighter::fromfighter).
    void takesnapshot(AIArena& a, const elements::Fighter& selffighter,
                      const std::vector<std::shared_ptr<elements::Equipment>>& selfcards,
                      const elements::Fighter& targetfighter);
    AIBoard copy() const { return *this; }

    // Every legal move, in the order the search explores them (AIBoardMoves.cpp).
    void getallmoves(std::vector<AIMove>& out) const;
    // Applies a move of this board in place; throws dyn::Error for a move of another board
    // or one the cards refuse (AIBoardSimulate.cpp).
    void simulatemove(const AIMove& move);

    // The position's worth to the acting fighter (AIBoardScore.cpp).
    std::int32_t getscore();
    std::string getscorebreakdown();
    bool noclearwinneryet() const { return self.hp > 0 || target.hp > 0; }

    std::string toString() const;
    std::string toStringSimple() const;

private:
    std::int32_t scoreterms(std::string* text) const;
    bool mayplace(const AIEquipment& card, const AIMove& move) const;
    void placedice(const AIMove& move);
    void fire(int card, bool hasfury);
    void runaction(int card, std::int32_t total);
};

} // namespace ai
