/*
 * Lists the legal moves of a position for the search. getallmoves works in stages steered by
 * playphase: extinguishing and paying off the alternate shock first, then unshocking and placing
 * dice, then throwing a die, then ending the turn. Dice are named by their index in self.dicepool,
 * and combinations come from AICombinations in ascending pool order. shockdicedebt holds back dice
 * for cards already unshocked on this line, which limits how many a single move may place.
 */
#include <array>

#include "ai/AIArena.h"
#include "ai/AIBoard.h"
#include "ai/AICombinations.h"
#include "ai/AIMove.h"
#include "game/state/Game.h"

namespace ai {

namespace {

using T = AIMoveType;
using Indices = std::array<int, AIFighter::kMaxDice>;

// Indices of the dice that are neither burning nor placed, in order.
std::span<const int> freeindices(const AIFighter& f, Indices& buf) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < f.ndice; ++i)
        if (!f.dicepool[i].burning && !f.dicepool[i].assigned) buf[n++] = static_cast<int>(i);
    return {buf.data(), n};
}

// Whether each die of a combination fits the slot it will take: the first die the first
// empty slot, the next die the next one.
bool fitsinorder(const AIFighter& f, const AIEquipment& card, std::span<const int> combo) {
    std::size_t slot = 0;
    // Slots already holding a die are skipped. With slot 0 filled, a combination of two is checked
    // against slots 1 and 2.
    for (int k : combo) {
        while (slot < card.nslots && card.hasdie(slot)) ++slot;
        if (slot >= card.nslots) return false;
        const auto kind = card.kinds[slot++];
        // A countdown slot takes any value, so there is nothing to check.
        if (kind == AIEquipment::Kind::COUNTDOWN) continue;
        if (!Game::slotcheckvalue(f.dicepool[static_cast<std::size_t>(k)].basevalue, kind))
            return false;
    }
    return true;
}

// Whether the poison of a poisoned card still needs each die of a combination: the card
// takes dice into its poison only, and a die past its end would go nowhere. A card without
// an empty slot takes none, as a card's assign refuses it.
bool curespoison(const AIFighter& f, const AIEquipment& card, std::span<const int> combo) {
    if (card.firstempty() < 0) return false;
    // With poison 5, dice 3 and 4 pass (5, then 2 left when the second is asked about), but 3, 2
    // and 1 fail, because the poison is already 0 when the third die comes up.
    std::int32_t poison = card.poisoncountdown;
    for (int k : combo) {
        if (poison < 1) return false;
        poison -= f.dicepool[static_cast<std::size_t>(k)].basevalue;
    }
    return true;
}

} // namespace

void AIBoard::getallmoves(std::vector<AIMove>& out) const {
    out.clear();
    // A finished turn or a dead fighter yields an empty list, without even ENDTURN.
    if (self.endturn || self.hp < 1) return;
    Indices freebuf{};
    const std::span<const int> freedice = freeindices(self, freebuf);
    const int free = static_cast<int>(freedice.size());
    // Dice that may still be spent after the debt is set aside: 3 free dice and 1 owed leave room
    // for 2.
    const int room = free - shockdicedebt;
    auto add = [&](T type, std::span<const int> dice, int card) {
        // The move records this board's address, and simulatemove refuses it on a board at another
        // address, copies included.
        out.push_back(AIMove::make(type, dice, card, this));
    };
    const auto cards = static_cast<int>(self.ncards);
    auto card = [&](int i) -> const AIEquipment& {
        return self.equipment[static_cast<std::size_t>(i)];
    };

    if (playphase == 0) {
        Indices burning{};
        std::size_t nb = 0;
        for (std::size_t i = 0; i < self.ndice; ++i)
            if (self.dicepool[i].burning) burning[nb++] = static_cast<int>(i);
        // Size -1 visits every non-empty subset, so burning dice 0 and 2 give [0], [0,2] and [2].
        AICombinations::each(std::span<const int>(burning.data(), nb), -1,
                             [&](std::span<const int> c) { add(T::EXTINGUISHDICE, c, -1); });
        for (int i = 0; i < cards; ++i)
            if (card(i).ready && card(i).shocked_needshealth) add(T::UNALTSHOCKEQUIPMENT, {}, i);
    }

    // At least one die must remain beyond the debt. That guarantees room of 1 or more below, which
    // is why single-die moves skip the room check.
    if (playphase <= 1 && shockdicedebt < free) {
        bool shockedcountdownseen = false;
        for (int i = 0; i < cards; ++i) {
            const AIEquipment& c = card(i);
            if (!c.ready || !c.shocked_needsanydice) continue;
            if (c.runningcountdown()) {
                // Among shocked cards with a running countdown only the first is considered, and
                // it is dropped when another ready card without this shock is already counting
                // down. This keeps near-equivalent branches out of the search.
                if (shockedcountdownseen) continue;
                shockedcountdownseen = true;
                bool other = false;
                for (int j = 0; j < cards; ++j)
                    other = other || (j != i && card(j).ready && !card(j).shocked_needsanydice &&
                                      card(j).runningcountdown());
                if (other) continue;
            }
            add(T::UNSHOCKEQUIPMENT, {}, i);
        }

        bool countdownplaced = false;
        for (int i = 0; i < cards; ++i) {
            const AIEquipment& c = card(i);
            if (c.shocked_needsanydice || c.shocked_needshealth) continue;
            if (!c.ready || !c.availablethisturn) continue;
            if (c.shocked_poisoncountdown) {
                // Combinations of all sizes are tried, since the number of dice needed depends on
                // their values.
                AICombinations::each(freedice, -1, [&](std::span<const int> combo) {
                    if (!curespoison(self, c, combo)) return;
                    if (combo.size() == 1)
                        add(T::PLACEDICE, combo, i);
                    else if (static_cast<int>(combo.size()) <= room)
                        add(T::PLACEMULTIPLEDICE, combo, i);
                });
            } else if (c.needsnodice()) {
                // A card of free slots only is used without dice.
                add(T::PLACEMULTIPLEDICE, {}, i);
            } else if (!c.considermultipledice()) {
                for (int k : freedice)
                    if (c.fitsdice(self.dicepool[static_cast<std::size_t>(k)]))
                        add(T::PLACEDICE, std::span<const int>(&k, 1), i);
            } else if (c.runningcountdown()) {
                // Only the first usable countdown card is offered dice in a position; later ones
                // wait until it is no longer running.
                if (countdownplaced || freedice.empty()) continue;
                AICombinations::each(freedice, -1, [&](std::span<const int> combo) {
                    if (combo.size() == 1)
                        add(T::PLACEDICE, combo, i);
                    else if (static_cast<int>(combo.size()) <= room)
                        add(T::PLACEMULTIPLEDICE, combo, i);
                });
                countdownplaced = true;
            } else if (c.needsdoubles) {
                // A pair needs two dice beyond the debt. Only pairs of equal value become moves.
                if (room < 2) continue;
                AICombinations::each(freedice, 2, [&](std::span<const int> combo) {
                    const auto& d = self.dicepool;
                    if (d[static_cast<std::size_t>(combo[0])].basevalue ==
                        d[static_cast<std::size_t>(combo[1])].basevalue)
                        add(T::PLACEMULTIPLEDICE, combo, i);
                });
            } else {
                // The card is filled in one move with exactly maxslots dice; partial fillings are
                // not generated here.
                const int n = arena->card(c.info).maxslots;
                if (n > room) continue;
                AICombinations::each(freedice, n, [&](std::span<const int> combo) {
                    if (fitsinorder(self, c, combo)) add(T::PLACEMULTIPLEDICE, combo, i);
                });
            }
        }
    }

    if (nummoves == 0 && self.airule_canthrowdice) {
        bool onlyextinguish = true;
        // Throwing is a last resort: it is offered only on the first move, and only if nothing but
        // extinguishing was found. An empty list counts as well. Burning dice may be thrown too.
        for (const AIMove& m : out) onlyextinguish = onlyextinguish && m.type == T::EXTINGUISHDICE;
        if (onlyextinguish)
            for (int k = 0; k < static_cast<int>(self.ndice); ++k)
                if (!self.dicepool[static_cast<std::size_t>(k)].assigned)
                    add(T::THROWDICE, std::span<const int>(&k, 1), -1);
    }

    // Ending the turn is withheld while other moves exist if the fighter is uncertain or must use
    // all dice. With an empty list it is still added, so a living fighter whose turn is open gets
    // at least one move.
    if (!((self.uncertain || self.airule_usealldice) && !out.empty())) add(T::ENDTURN, {}, -1);
}

} // namespace ai
