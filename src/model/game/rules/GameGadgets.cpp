/*
 * Changes the skills on the player's inventor card: one method puts the gadget of a used card into
 * the first slot, the other strips the gadgets marked as temporary for this fight. Both find the
 * card through inventorcard and keep three parallel lists in step, where one index stands for the
 * same gadget in skills, skillsavailable and skills_temporarythisfight.
 */
#include <algorithm>

#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "kit/log/Log.h"

namespace {

using CardPtr = std::shared_ptr<elements::Equipment>;

CardPtr inventorcard() {
    auto player = Game::player();
    auto card = player ? player->getskillcard() : nullptr;
    return card && card->skillcard == "inventor" ? card : nullptr;
}

} // namespace

void Game::updategadget(const CardPtr& used) {
    CardPtr card = inventorcard();
    if (!card || !used) {
        kit::log::Log::trace("Error: Inventor Gadgets not available");
        return;
    }
    if (auto first = card->getskill(0)) first->remove();
    auto gadget = dyn::Value::instance(std::make_shared<elements::Skill>(used->gadget));
    if (card->skills->empty())
        card->skills->push_back(gadget);
    else
        (*card->skills)[0] = gadget;
    // Guarantees that index 0 exists before it is written.
    if (card->skillsavailable.empty()) card->skillsavailable.push_back(true);
    if (card->skills_temporarythisfight.empty()) card->skills_temporarythisfight.push_back(false);
    card->skillsavailable[0] = true;
    card->totalusesremaining = Rules::state().inventor_equipmentrust;
    card->animate("newgadget");
}

void Game::removetemporarygadgets() {
    CardPtr card = inventorcard();
    if (!card) return;
    auto& temporary = card->skills_temporarythisfight;
    const auto count = std::count(temporary.begin(), temporary.end(), true);
    if (count == 0) return;
    Rules::state()._inventor_gadgets -= static_cast<std::int32_t>(count);
    // The index advances only past kept gadgets, because an erase moves the next one into its
    // place. Flags true, false, true: index 0 is erased, the kept one moves it to 1, and 1 is
    // erased.
    for (std::size_t i = 0; i < temporary.size() && i < card->skills->size();) {
        if (!temporary[i]) {
            ++i;
            continue;
        }
        if (auto s = card->getskill(i)) s->remove();
        card->skills->erase(card->skills->begin() + static_cast<std::ptrdiff_t>(i));
        temporary.erase(temporary.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < card->skillsavailable.size())
            card->skillsavailable.erase(card->skillsavailable.begin() +
                                        static_cast<std::ptrdiff_t>(i));
    }
    // Up to three gadgets fit in 468; each further one adds 260, so five give 468 + 520 = 988.
    const auto left = static_cast<std::int32_t>(card->skills->size());
    card->height = left > 2 ? 468 + 260 * (left - 3) : 468;
}
