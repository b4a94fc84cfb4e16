/*
 * Rates a position as a weighted sum from the acting fighter's side, optionally spelling out each
 * term. getscore and getscorebreakdown share scoreterms, so number and text cannot drift apart,
 * and both store the result in score.
 */
#include "ai/AIArena.h"
#include "ai/AIBoard.h"

namespace ai {

namespace {

// Adds one term; with a text, also its piece when the amount is not 0.
struct Terms {
    std::string* text;
    std::int32_t sum = 0;
    void add(std::int32_t amount, const char* label) {
        sum += amount;
        if (text && amount != 0) *text += label + std::to_string(amount) + ", ";
    }
};

} // namespace

std::int32_t AIBoard::scoreterms(std::string* text) const {
    const AIArena& a = *arena;
    Terms t{text};
    if (self.hp < 1) {
        // Added directly because the text has a fixed form. If both fighters are down, the two
        // large terms cancel out.
        t.sum -= 1000000;
        if (text) *text += "Fatal move: -1000000, ";
    }
    if (target.hp < 1) {
        t.sum += 1000000;
        if (text) *text += "Lethal move: +1000000, ";
    }
    // Shield is taken out of the status term and counted against damage instead. For a target at
    // 20 of 24 hp with a status total of 3, 2 of it shield, Status is 100 * (3 - 2) = 100 and Dmg
    // is 50 * (24 - 20 - 2) = 100.
    const std::int32_t shield = target.getstatus(a, AIArena::SHIELD);
    t.add(100 * (target.statustotal() - shield), "Status: ");
    t.add(50 * (target.maxhp - target.hp - shield), "Dmg: ");
    t.add(40 * self.statustotal(), "Bonus: ");
    t.add(self.hp - self.maxhp, "HP: ");
    std::int32_t used = 0;
    for (std::size_t i = 0; i < self.ncards; ++i) {
        const AIEquipment& e = self.equipment[i];
        if (e.shocked_poisoncountdown && e.poisoncountdown > 0) {
            t.sum -= 49 * e.poisoncountdown;
            if (text)
                *text += "Poison countdown: -" + std::to_string(49 * e.poisoncountdown) + ", ";
        }
        used += e.ready ? 0 : 1;
    }
    t.add(10 * used, "Equip used: ");
    std::int32_t countdowns = 0;
    for (std::size_t i = 0; i < self.ncards; ++i) {
        const AIEquipment& e = self.equipment[i];
        // Progress counts before the card fires: a countdown lowered from 6 to 2 adds 4, worth 40
        // points.
        if (e.maxcountdown > 0) countdowns += e.maxcountdown - e.countdown;
    }
    t.add(10 * countdowns, "Countdowns: ");
    std::int32_t burning = 0;
    std::int32_t pips = 0;
    for (std::size_t i = 0; i < self.ndice; ++i) {
        const AIDice& d = self.dicepool[i];
        if (d.assigned) continue;
        pips += d.basevalue;
        burning += d.alternateburn ? 1 : 0;
    }
    t.add(burning, "Unused Burning? dice: ");
    t.add(5 * pips, "Pips: ");
    // One point per move, so of two otherwise equal lines the shorter wins.
    t.add(-nummoves, "Length: ");
    t.add(self.bonusscore, "Bonus: ");
    return t.sum;
}

std::int32_t AIBoard::getscore() {
    score = scoreterms(nullptr);
    return score;
}

std::string AIBoard::getscorebreakdown() {
    std::string text;
    score = scoreterms(&text);
    if (text.empty()) return "Score: " + std::to_string(score);
    // Cuts the ", " that ends the last piece.
    text.resize(text.size() - 2);
    return text;
}

} // namespace ai
