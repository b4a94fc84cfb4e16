/*
 * Builds moves and puts them into words. A move stores indices, so toString looks the dice and
 * card up on the board it points to; the text shows that board as it is at the time of the call,
 * and the board must still exist.
 */
#include "ai/AIMove.h"

#include "ai/AIArena.h"
#include "ai/AIBoard.h"
#include "dyn/Error.h"

namespace ai {

AIMove AIMove::make(AIMoveType type, std::span<const int> diceindex, int equipmentindex,
                    const AIBoard* board) {
    AIMove m;
    m.type = type;
    m.equipmentindex = static_cast<std::int16_t>(equipmentindex);
    m.board = board;
    for (int i : diceindex) {
        // Indices past the array's sixteen places are dropped.
        if (m.ndice >= m.dice.size()) break;
        m.dice[m.ndice++] = static_cast<std::int8_t>(i);
    }
    return m;
}

namespace {

std::string dietext(const AIBoard& b, int i) {
    // An index outside the pool gives a word instead of failing, so the move can still be printed.
    if (i < 0 || i >= b.self.ndice) return "null";
    return b.self.dicepool[static_cast<std::size_t>(i)].toString();
}

} // namespace

std::string AIMove::toString() const {
    // Ending the turn names no dice or card, so it is answered before the board check and also
    // works for a move from copy(), whose board is null.
    if (type == AIMoveType::ENDTURN) return "End the turn";
    if (!board) throw dyn::Error("Invalid access of board");
    const AIBoard& b = *board;
    const std::string die = dietext(b, ndice > 0 ? dice[0] : 0);
    std::string list;
    for (std::size_t i = 0; i < ndice; ++i) list += (i ? ", " : "") + dietext(b, dice[i]);
    std::string card = "null";
    if (equipmentindex >= 0 && equipmentindex < b.self.ncards)
        card = b.arena->cardtext(b.self.equipment[static_cast<std::size_t>(equipmentindex)]);
    switch (type) {
    case AIMoveType::THROWDICE: return "Throw dice " + die;
    case AIMoveType::EXTINGUISHDICE: return "Extinguish [" + list + "]";
    case AIMoveType::USESKILL: return "Use equipment skill from " + card;
    case AIMoveType::PLACEDICE: return "Place dice " + die + " on " + card;
    case AIMoveType::PLACEMULTIPLEDICE: return "Place multiple dice [" + list + "] on " + card;
    case AIMoveType::UNSHOCKEQUIPMENT: return "Unshock " + card;
    case AIMoveType::UNALTSHOCKEQUIPMENT: return "Alt. unshock " + card;
    case AIMoveType::ENDTURN: break;
    }
    return "End the turn";
}

} // namespace ai
