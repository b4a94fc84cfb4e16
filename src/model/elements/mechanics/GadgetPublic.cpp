/*
 * Edits the gadget list on the inventor's skill card and keeps the card's size in step with it.
 * Each operation first finds that card through inventorcard and does nothing without it. A gadget
 * is spread over parallel lists on the card, one for the skill, one for its availability and one
 * for whether it is temporary, so an index must mean the same gadget in all of them.
 */
#include "elements/mechanics/GadgetPublic.h"

#include "dyn/ClassBuilder.h"
#include "elements/motion/FieldSlide.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "game/config/BuildConfig.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using CardPtr = std::shared_ptr<Equipment>;

// The player's inventor card when the fighter is the player, else null.
CardPtr inventorcard(const std::shared_ptr<Fighter>& fighter) {
    if (!fighter || fighter != Game::get_player()) return nullptr;
    CardPtr card = fighter->getskillcard();
    return card && card->skillcard == "inventor" ? card : nullptr;
}

std::shared_ptr<Skill> skillat(const Equipment& card, std::size_t i) {
    // Null when the entry is not a Skill, which callers test; the index must be in range.
    return std::dynamic_pointer_cast<Skill>((*card.skills)[i].instancePtr());
}

dyn::Value newskill(const std::string& name, std::size_t index) {
    return dyn::Value::instance(std::make_shared<Skill>(name, GadgetPublic::ypos(index)));
}

} // namespace

std::int32_t GadgetPublic::height(std::size_t gadgets) {
    // Up to three gadgets fit the base height and each further one adds 260: 3 give 738, 4 give
    // 998. The test also keeps gadgets - 3 from wrapping below zero, as the count is unsigned.
    return gadgets > 2 ? 738 + 260 * static_cast<std::int32_t>(gadgets - 3) : 738;
}

void GadgetPublic::fitcard() {
    auto player = Game::player();
    if (const CardPtr card = inventorcard(player)) card->height = height(card->skills->size());
}

void GadgetPublic::givegadget(const std::shared_ptr<Fighter>& fighter, const std::string& name,
                              bool temporary) {
    const CardPtr card = inventorcard(fighter);
    if (!card) return;
    ++Rules::state()._inventor_gadgets;
    // The size before the push is the new gadget's index, which sets its button's position. The
    // two pushes that follow keep the lists the same length.
    card->skills->push_back(newskill(name, card->skills->size()));
    card->skillsavailable.push_back(true);
    card->skills_temporarythisfight.push_back(temporary);
    card->height = height(card->skills->size());
    // Centres the card again for its new height: at 998 its top goes to 499 above the middle.
    FieldSlide::to(*card, "y", &Equipment::y, StageSize::current().heightmid - card->height * 0.5,
                   0.2 / BuildConfig::state().speed);
    card->animate("flashandshake");
}

void GadgetPublic::changegadget(const std::shared_ptr<Fighter>& fighter, const std::string& oldname,
                                const std::string& newname) {
    const CardPtr card = inventorcard(fighter);
    if (!card) return;
    for (std::size_t i = 0; i < card->skills->size(); ++i) {
        const auto skill = skillat(*card, i);
        // There is no break after a swap, so every gadget with the old name is replaced. Its
        // availability is left alone: a used gadget stays used under the new name.
        if (!skill || skill->name != oldname) continue;
        skill->remove();
        (*card->skills)[i] = newskill(newname, i);
        card->animate("flashandshake");
    }
}

void GadgetPublic::reactivate(const std::shared_ptr<Fighter>& fighter, const std::string& name) {
    const CardPtr card = inventorcard(fighter);
    if (!card) return;
    // Bounded by both lists, so a shorter availability list is not overrun.
    for (std::size_t i = 0; i < card->skills->size() && i < card->skillsavailable.size(); ++i) {
        const auto skill = skillat(*card, i);
        // Gadgets still available are passed over, so the card animates only when one is
        // recharged.
        if (card->skillsavailable[i] || !skill || (name != "all" && skill->name != name)) continue;
        card->skillsavailable[i] = true;
        card->animate("flashandshake");
    }
}

const dyn::Class& GadgetPublic::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        using P = GadgetPublic;
        return dyn::ClassBuilder<P>("elements.GadgetPublic")
            .staticMethod("givegadget", &P::givegadget)
            .staticMethod("changegadget", &P::changegadget)
            .staticMethod("reactivate", &P::reactivate)
            .build();
    }();
    return cls;
}

} // namespace elements
