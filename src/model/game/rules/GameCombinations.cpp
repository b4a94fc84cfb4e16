/*
 * Lists the combinations of dice that the AI can try and ranks dice values and cards for it. The
 * two finders for AI dice share one search, which replaces the candidate and result lists in the
 * game state on each call. The recursive findcombos works on those same two lists, so it needs the
 * candidates to be there first.
 */
#include <algorithm>

#include "ai/AICombinations.h"
#include "ai/AIDice.h"
#include "ai/AIEquipment.h"
#include "game/state/Game.h"

namespace {

using Combos = std::vector<std::vector<std::int32_t>>;

dyn::ArrayPtr intarray(std::span<const std::int32_t> list) {
    auto out = std::make_shared<dyn::Array>();
    for (std::int32_t i : list) out->push_back(dyn::Value(i));
    return out;
}

// The search over candidates, kept in the game state's two fields as it runs.
Combos combinations(const std::vector<std::int32_t>& candidates, std::int32_t size) {
    Game::RunState& g = Game::state();
    g.combodicelist = intarray(candidates);
    g.comboreturnlist = std::make_shared<dyn::Array>();
    Combos out;
    ai::AICombinations::each(candidates, size, [&](std::span<const int> combo) {
        out.emplace_back(combo.begin(), combo.end());
    });
    // With no more candidates than the size asked for, the list in the game state stays empty and
    // only the returned one holds what was found. A negative size is tested first, because the
    // cast would turn it into a huge number.
    const bool searched = size < 0 || candidates.size() > static_cast<std::size_t>(size);
    if (searched)
        for (const auto& c : out) g.comboreturnlist->push_back(dyn::Value::array(intarray(c)));
    return out;
}

} // namespace

// Extends combo with each later candidate in turn and appends to the result list without clearing
// it. With candidates 0, 1, 2 and size 2 it adds {0,1}, {0,2} and {1,2}; size -1 adds all seven
// non-empty subsets.
void Game::findcombos(const std::vector<std::int32_t>& combo, std::int32_t start,
                      std::int32_t size) {
    RunState& g = state();
    if (!g.combodicelist) return;
    if (!g.comboreturnlist) g.comboreturnlist = std::make_shared<dyn::Array>();
    const auto n = static_cast<std::int32_t>(g.combodicelist->size());
    for (std::int32_t i = std::max(start, 0); i < n; ++i) {
        std::vector<std::int32_t> next = combo;
        next.push_back((*g.combodicelist)[static_cast<std::size_t>(i)].toInt());
        if (static_cast<std::int32_t>(next.size()) == size || size == -1)
            g.comboreturnlist->push_back(dyn::Value::array(intarray(next)));
        // Starting at i + 1 keeps a candidate from being used twice and the same set from coming
        // up in another order.
        findcombos(next, i + 1, size);
    }
}

// The combinations hold positions in dice, not face values: with four dice and the second one
// burning, the candidates are 0, 2 and 3.
Combos Game::findcombinationsfromAIdicelist(std::span<const ai::AIDice> dice, std::int32_t size) {
    std::vector<std::int32_t> candidates;
    for (std::size_t i = 0; i < dice.size(); ++i)
        if (!dice[i].burning && !dice[i].assigned)
            candidates.push_back(static_cast<std::int32_t>(i));
    return combinations(candidates, size);
}

Combos Game::findcombinationsfromAIdiceindexlist(const std::vector<std::int32_t>& indices,
                                                 std::int32_t size) {
    return combinations(indices, size);
}

// Tries the faces from 6 down and returns the first the slot accepts. The result is also 6 when
// none fits, so it does not prove a match.
std::int32_t Game::findoptimaldicevalueforequipment(const dyn::Value&,
                                                    std::optional<elements::DiceSlotType> kind) {
    for (std::int32_t v = 6; v >= 1; --v)
        if (slotcheckvalue(v, kind)) return v;
    return 6;
}

// Ready cards without a countdown come first, in order, then ready countdown cards from last to
// first. With A, B, C, D all ready and B and D counting down, the order is A, C, D, B and the
// scores are 4, 3, 2, 1.
std::int32_t Game::getaiequipmentpriorityscore(std::span<const ai::AIEquipment> cards,
                                               const ai::AIEquipment* card) {
    std::vector<const ai::AIEquipment*> order;
    for (const auto& c : cards)
        if (c.ready && c.maxcountdown <= 0) order.push_back(&c);
    for (auto c = cards.rbegin(); c != cards.rend(); ++c)
        if (c->ready && c->maxcountdown > 0) order.push_back(&*c);
    // Cards are compared by address, so card must point into cards; a copy, or a card that is not
    // ready, scores 0.
    const auto at = std::find(order.begin(), order.end(), card);
    if (at == order.end()) return 0;
    return static_cast<std::int32_t>(order.size() - static_cast<std::size_t>(at - order.begin()));
}
