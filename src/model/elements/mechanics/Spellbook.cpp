#include "elements/mechanics/Spellbook.h"

#include <algorithm>

#include "dyn/Function.h"
#include "elements/dice/Dice.h"
#include "elements/motion/FieldSlide.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/SpellbookPublic.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/templates/SpellTemplate.h"
#include "elements/turns/Fight.h"
#include "game/config/BuildConfig.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "kit/log/Log.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Random.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using CardPtr = Spellbook::CardPtr;

bool inslots(std::int32_t slot) {
    return slot >= 1 && slot <= static_cast<std::int32_t>(Spellbook::spellslots);
}

bool incardslots(std::int32_t slot) {
    return slot >= 0 && slot < static_cast<std::int32_t>(Spellbook::cardslots);
}

std::shared_ptr<Fighter> player() { return Game::player(); }

bool isdouble(const std::string& name) {
    return !name.empty() && Gamedata::getspelltemplate(name)->requirements == 2;
}

const Gamedata::List<templates::SpellTemplate>* spellset(const std::string& set) {
    const Gamedata::State& g = Gamedata::state();
    if (set.empty()) return &g.spelltemplates;
    if (set == "vanilla") return &g.spelltemplates_vanilla;
    if (set == "pu") return &g.spelltemplates_paralleluniverse;
    return nullptr;
}

} // namespace

void Spellbook::reset() {
    State& s = state();
    s.equipmentslots.assign(cardslots, nullptr);
    s.upgradedslots.assign(cardslots, false);
    s.showshadow.assign(cardslots, false);
    s.precast = {0, -1, -1, -1};
    for (const auto& spell : s.spells)
        if (spell) spell->dispose();
    s.spells.assign(spellslots, nullptr);
    s.spells_availablethisturn.assign(spellslots, true);
    s.spells_availablenextturn.assign(spellslots, true);
    for (std::int32_t slot = 1; slot <= static_cast<std::int32_t>(spellslots); ++slot)
        learnspell("", slot);
    s.slotpositionoffset = {-StageSize::current().width, 0};
    const double h = StageSize::current().heightmid;
    s.slotposition = {{0, h - 594}, {840, h - 594}, {0, h + 42}, {840, h + 42}};
    s.xoffset = StageSize::current().widthmid - 1308;
    initdisplay();
    SpellbookPublic::state().showspellbookinstructions = true;
}

void Spellbook::learnspell(const std::string& name, std::int32_t slot) {
    if (!inslots(slot)) {
        kit::log::Log::warning("Warning: there is no spell slot " + std::to_string(slot) + " for " +
                               name + "; spell slots are 1 to 6");
        return;
    }
    auto spell = std::make_shared<Spell>(name, slot, isdouble(name));
    auto& entry = state().spells[static_cast<std::size_t>(slot - 1)];
    if (entry) entry->dispose();
    entry = spell;
    SpellbookPublic::state().showspellbookinstructions = false;
}

Spellbook::SpellPtr Spellbook::createspell(const std::string& name) {
    const bool twice = Gamedata::getspelltemplate(name)->requirements == 2;
    return std::make_shared<Spell>(name, -1, twice);
}

Spellbook::SpellPtr Spellbook::spellat(std::int32_t slot) {
    const auto& spells = state().spells;
    if (slot < 1 || static_cast<std::size_t>(slot) > spells.size()) return nullptr;
    return spells[static_cast<std::size_t>(slot - 1)];
}

bool Spellbook::matchingspell(std::int32_t value) {
    const SpellPtr spell = spellat(value);
    return spell && !spell->name.empty();
}

// Every spell is offered the face; a burning die closes its slot this turn and the next.
bool Spellbook::adddice(Dice& die) {
    State& s = state();
    bool taken = false;
    for (std::size_t i = 0; i < spellslots && i < s.spells.size(); ++i) {
        if (!s.spells[i] || !s.spells[i]->adddice(die.basevalue)) continue;
        taken = true;
        if (!die.alternateburn || !inslots(die.basevalue)) continue;
        const auto at = static_cast<std::size_t>(die.basevalue - 1);
        s.spells_availablethisturn[at] = false;
        s.spells_availablenextturn[at] = false;
    }
    return taken;
}

void Spellbook::startturn() {
    State& s = state();
    for (std::size_t i = 0; i < s.spells_availablethisturn.size(); ++i) {
        s.spells_availablethisturn[i] = s.spells_availablenextturn[i];
        s.spells_availablenextturn[i] = true;
    }
}

void Spellbook::summon(std::int32_t slot, Fighter& actor, const CardPtr& card) {
    if (!card || !incardslots(slot)) return;
    card->equippedby = actor.shared_from_this();
    const CardPtr old = state().equipmentslots[static_cast<std::size_t>(slot)];
    if (!old) {
        summon_create(slot, actor, card);
        return;
    }
    old->onanimatecomplete_selectedslot = slot;
    old->onanimatecomplete_actor = actor.shared_from_this();
    old->onanimatecomplete_equipment = card;
    old->onanimatecomplete =
        dyn::HostFunction::make("summon", -1, [slot, card](std::span<const dyn::Value> args) {
            auto who = args.size() > 2 ? Fighter::of(args[2]) : nullptr;
            if (!who) return dyn::Value();
            CardPtr& held = state().equipmentslots[static_cast<std::size_t>(slot)];
            std::erase(who->equipment, held);
            held = nullptr;
            summon_create(slot, *who, card);
            return dyn::Value();
        });
    old->animate("destroy");
}

void Spellbook::summon_create(std::int32_t slot, Fighter& actor, const CardPtr& card,
                              double delay) {
    if (!card || !incardslots(slot)) return;
    State& s = state();
    auto skills = std::find_if(actor.equipment.begin(), actor.equipment.end(),
                               [](const CardPtr& c) { return !c->skillcard.empty(); });
    actor.equipment.insert(skills, card);
    card->ready = true;
    actor.createsparedice(card);
    const auto at = static_cast<std::size_t>(slot);
    s.equipmentslots[at] = card;
    s.showshadow[at] = false;
    card->finalpos =
        utils::Point::make(s.slotposition[at].first + s.xoffset, s.slotposition[at].second);
    card->initialpos =
        utils::Point::make(card->finalpos->x - StageSize::current().width, card->finalpos->y);
    card->x = card->initialpos->x;
    card->y = card->initialpos->y;
    card->playinganimation = true;
    Game::sfx("cardappear");
    kit::tween::Tweens::Spec spec;
    spec.seconds = 0.5 / BuildConfig::state().speed;
    spec.delay = delay;
    std::weak_ptr<Equipment> weak = card;
    spec.complete = [weak, at] {
        auto c = weak.lock();
        if (!c) return;
        c->playinganimation = false;
        if (state().equipmentslots[at] == c) state().showshadow[at] = true;
    };
    kit::tween::Tweens::shared().to(card,
                                    {FieldSlide::property("x", card->x, card->finalpos->x),
                                     FieldSlide::property("y", card->y, card->finalpos->y)},
                                    std::move(spec));
}

void Spellbook::sorceresssummon(const std::string& set, double delay) {
    State& s = state();
    s.lastrandomspell.clear();
    const auto* spells = spellset(set);
    if (spells == nullptr || spells->empty()) {
        kit::log::Log::warning("Warning: no spell to summon from the set \"" + set + "\"");
        return;
    }
    s.lastrandomspell = (*lumenkit::Random::pick(spells->vector()))->name;
    auto me = player();
    auto card = me ? Equipment::makeorreport(s.lastrandomspell) : nullptr;
    if (card) summon_create(3, *me, card, delay);
}

void Spellbook::cleanupsorceress() {
    State& s = state();
    if (s.equipmentslots.size() < cardslots) s.equipmentslots.resize(cardslots);
    CardPtr& held = s.equipmentslots[3];
    if (auto me = player(); me && held) std::erase(me->equipment, held);
    held = nullptr;
}

void Spellbook::cleanup() {
    State& s = state();
    if (auto me = player())
        std::erase_if(me->equipment, [](const CardPtr& c) {
            if (c->skillcard.empty()) c->dispose();
            return c->skillcard.empty();
        });
    s.showshadow.assign(cardslots, false);
    s.equipmentslots.assign(cardslots, nullptr);
    s.spells_availablethisturn.assign(spellslots, true);
    s.spells_availablenextturn.assign(spellslots, true);
    for (const auto& spell : s.spells)
        if (spell) spell->requirementsmatched.assign(spell->requirementsmatched.size(), false);
    s.lastrandomspell.clear();
    initdisplay();
}

void Spellbook::chooseslot(std::int32_t slot, Fighter& me) {
    if (slot < 0) return;
    if (auto stack = me.hasstatus("doublecast") ? me.getstatus("doublecast") : nullptr) {
        --stack->value;
        stack->set_displayvalue(stack->get_displayvalue() - 1);
        if (stack->value <= 0) me.removestatus("doublecast");
    } else {
        Fight::state().selectspellslotmode = false;
    }
    const bool upgraded =
        incardslots(slot) && state().upgradedslots[static_cast<std::size_t>(slot)];
    summon(slot, me, Equipment::makeorreport(state().summonedequipment, upgraded));
}

} // namespace elements
