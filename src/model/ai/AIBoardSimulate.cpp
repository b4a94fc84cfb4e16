/*
 * Plays one move on a board in place. simulatemove charges hit points or changes card flags itself
 * and hands die placements to placedice, which checks the card, assigns the dice one by one and
 * calls fire once the card is complete. fire runs the card's script through runaction, twice under
 * fury, and then settles whether the card is spent or emptied for another use.
 */
#include <algorithm>

#include "ai/AIArena.h"
#include "ai/AIBoard.h"
#include "ai/AIMove.h"
#include "ai/AIScript.h"
#include "dyn/Error.h"
#include "game/data/Rules.h"
#include "game/script/Script.h"
#include "kit/log/Log.h"

namespace ai {

namespace {

using T = AIMoveType;

// A cost the board itself charges (burning dice, the alternate shock), ruled by the payer's
// innate traits for its kind. Halving for a strong payer applies only where `halve` says.
void pay(AIFighter& f, std::int32_t c, std::uint8_t traits, bool halve) {
    // The first matching trait decides. A cost of 4 takes nothing from an immune payer, heals an
    // absorbing one by up to 4, takes 8 from a weak one and, where halving applies, 2 from a
    // strong one.
    if (traits & AIArena::IMMUNE) return;
    if (traits & AIArena::ABSORB) {
        f.hp = std::min(f.hp + c, f.maxhp);
        return;
    }
    if (traits & AIArena::WEAK)
        f.hp -= 2 * c;
    else if ((traits & AIArena::STRONG) && halve)
        f.hp -= static_cast<std::int32_t>(c * 0.5);
    else
        f.hp -= c;
}

} // namespace

void AIBoard::simulatemove(const AIMove& move) {
    // Dice and card indices mean something only on the board the move was generated for.
    if (move.board != this)
        throw dyn::Error("Error: you can't simulate move " + move.toString() +
                         " on this board: it refers to a different board.");
    ++nummoves;
    const AIArena& a = *arena;
    auto die = [&](std::size_t i) -> AIDice& {
        return self.dicepool[static_cast<std::size_t>(move.dice[i])];
    };
    switch (move.type) {
    case T::THROWDICE: {
        // A move without dice throws die 0.
        AIDice& d = self.dicepool[static_cast<std::size_t>(move.ndice ? move.dice[0] : 0)];
        if (d.burning)
            pay(target, Rules::state().burningdicecost, a.fighter(target.info).fire, true);
        else
            target.hp -= 1;
        d.assigned = true;
        // Phase 2 shuts off both the opening moves and die placement in getallmoves.
        playphase = 2;
        return;
    }
    case T::EXTINGUISHDICE:
        for (std::size_t i = 0; i < move.ndice; ++i) {
            die(i).burning = false;
            // Charged per die, so putting out two dice costs twice. playphase stays as it is,
            // which leaves the other opening moves available.
            pay(self, Rules::state().burningdicecost, a.fighter(self.info).fire, false);
        }
        return;
    case T::PLACEDICE:
    case T::PLACEMULTIPLEDICE: placedice(move); return;
    case T::UNSHOCKEQUIPMENT:
        // No die is chosen here. The debt only shrinks the room that getallmoves has for later
        // placements.
        ++shockdicedebt;
        playphase = 1;
        self.equipment[static_cast<std::size_t>(move.equipmentindex)].shocked_needsanydice = false;
        return;
    case T::UNALTSHOCKEQUIPMENT:
        self.equipment[static_cast<std::size_t>(move.equipmentindex)].shocked_needshealth = false;
        pay(self, Rules::state().alternateshockcost, a.fighter(self.info).shock, true);
        return;
    case T::ENDTURN: self.endturn = true; return;
    case T::USESKILL: break;
    }
    kit::log::Log::trace("Error: We currently don't know how to perform this move: " +
                         move.toString());
}

bool AIBoard::mayplace(const AIEquipment& card, const AIMove& move) const {
    if (!card.ready) return false;
    // A poisoned card or one needing any die takes the dice as a cure, so their values are not
    // checked against the slots.
    if (card.shocked_poisoncountdown || card.shocked_needsanydice) return true;
    if (card.shocked_needshealth) return false;
    if (move.ndice == 0) return card.needsnodice();
    // Only the first die is tested here; assign checks the following ones and throws if one does
    // not fit.
    if (card.maxcountdown < 1)
        return card.fitsdice(self.dicepool[static_cast<std::size_t>(move.dice[0])]);
    return card.countdown >= 1;
}

void AIBoard::placedice(const AIMove& move) {
    const auto ci = static_cast<std::size_t>(move.equipmentindex);
    const bool hasfury = self.getstatus(*arena, AIArena::FURY) >= 1;
    // A refused placement changes nothing on the cards or dice, though the move has already been
    // counted in nummoves.
    if (!mayplace(self.equipment[ci], move)) return;
    playphase = 1;
    if (move.ndice == 0) return fire(static_cast<int>(ci), hasfury);
    const std::string& name = arena->card(self.equipment[ci].info).name;
    for (std::size_t i = 0; i < move.ndice; ++i) {
        AIEquipment& card = self.equipment[ci];
        AIDice& d = self.dicepool[static_cast<std::size_t>(move.dice[i])];
        if (card.shocked_needsanydice || card.shocked_poisoncountdown) {
            // The die goes into the cure and does not set the card off. Once the cure is complete,
            // further dice of the same move are placed normally.
            card.assign(d, name);
            continue;
        }
        card.assign(d, name);
        if (card.maxcountdown < 1) {
            // Free-kind slots need no die. With three slots, one of them free, the first die in an
            // ordinary slot leaves 2 - 1 = 1 and the card waits; the second leaves 1 - 1 = 0 and
            // it fires.
            if (card.emptyslots() - card.freekindslots() != 0) continue;
        } else if (!(card.countdown < 1 && card.ready)) {
            continue;
        }
        fire(static_cast<int>(ci), hasfury);
    }
}

void AIBoard::fire(int ci, bool hasfury) {
    AIEquipment& card = self.equipment[static_cast<std::size_t>(ci)];
    // Taken before any script runs, so both runs under fury get the same total. Countdown cards
    // keep no dice in their slots and pass 0.
    const std::int32_t total = card.countdowncard() ? 0 : card.slottotal();
    ++card.timesused;
    if (hasfury) {
        runaction(ci, total);
        // Read again because the first run may have changed it. One point is used up by clearing
        // and adding back the rest: 3 becomes 2, and 1 is simply cleared.
        const std::int32_t fury = self.getstatus(*arena, AIArena::FURY);
        self.clearstatus(*arena, AIArena::FURY);
        if (fury - 1 >= 1) self.addstatus(*arena, AIArena::FURY, fury - 1);
    }
    runaction(ci, total);
    if (card.maxcountdown >= 1) {
        card.ready = false;
    } else if (card.usesleft == 0) {
        card.ready = false;
    } else if (card.usesleft < 0) {
        card.removeallassigned();
    } else if (--card.usesleft == 0) {
        card.ready = false;
    } else {
        card.removeallassigned();
    }
}

void AIBoard::runaction(int ci, std::int32_t total) {
    AIEquipment& card = self.equipment[static_cast<std::size_t>(ci)];
    AIScript* sandbox = arena->sandbox(card.info);
    // Without a script the card has no effect, yet fire still counts the use and spends it.
    if (!sandbox) return;
    Script::actionsimulate(*sandbox, self, target, total, &card, *this);
}

} // namespace ai
