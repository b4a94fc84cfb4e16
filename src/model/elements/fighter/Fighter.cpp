/*
 * Builds a combatant from its template and takes it down again. make allocates the fighter and
 * build fills it: initvariables resets the lists and counters, then the template's values, the
 * super bonus, the limit break and the cards follow. A template that lists skills makes the
 * fighter the player, through createplayer. The display is reached through FighterHooks, both when
 * it is made and when it is removed.
 */
#include "elements/fighter/Fighter.h"

#include "dyn/Error.h"
#include "dyn/Registry.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/FighterHooks.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "elements/turns/CombatCommand.h"
#include "elements/turns/TurnHistory.h"
#include "game/data/Gamedata.h"
#include "game/state/RunEpisode.h"
#include "lumenkit/S.h"
#include "utils/Point.h"

namespace elements {

namespace {

// The episode being played lays out the player's cards; with none, the plain layout.
EquipmentLayout activelayout() {
    const auto& e = RunEpisode::state().activeepisode;
    return e ? e->layout : EquipmentLayout::EQUIPMENT;
}

// Copies a line when set; returns whether it was.
bool copyline(std::string& to, const std::string& from) {
    to = from;
    return !from.empty();
}

} // namespace

Fighter::Ptr Fighter::make(const std::string& name, bool super,
                           std::shared_ptr<templates::FighterTemplate> t) {
    // Owned by a shared_ptr before build runs, because self() relies on shared_from_this, which
    // throws inside a constructor.
    auto f = std::make_shared<Fighter>();
    f->build(name, super, std::move(t));
    return f;
}

void Fighter::registerclass() {
    // Looks the name up first, so a class already registered under it stays in place.
    if (!dyn::Registry::global().find("elements.Fighter", dyn::Access::Host)) reflection();
    CombatCommand::reflection();
}

Fighter::Ptr Fighter::of(const dyn::InstancePtr& instance) {
    // The dynamic cast gives null both for a null instance and for one of another class.
    return std::dynamic_pointer_cast<Fighter>(instance);
}

Fighter::Ptr Fighter::of(const dyn::Value& value) { return of(value.instancePtr()); }

Fighter::Ptr Fighter::self() { return std::static_pointer_cast<Fighter>(shared_from_this()); }

void Fighter::build(const std::string& asked, bool super,
                    std::shared_ptr<templates::FighterTemplate> t) {
    type = lumenkit::S::lowercase(asked);
    name = asked;
    // Must come before the template's values are copied, since it puts level, dice, maxhp and the
    // limit fields back to their defaults.
    initvariables();
    resetvar();
    if (!t) t = Gamedata::getfightertemplate(asked);
    if (!t) throw dyn::Error("Error: Cannot find fighter template for \"" + asked + "\"");
    fightertemplate = t;
    // Replaces the asked name with the template's own; type keeps the asked one in lowercase.
    name = description = t->name;
    voice = t->voice;
    chatvoice = t->chatvoice;
    maxhp = t->health;
    scriptbeforecombat = t->scriptbeforecombat;
    scriptaftercombat = t->scriptaftercombat;
    scriptbeforestartturn = t->scriptbeforestartturn;
    scriptonstartturn = t->scriptonstartturn;
    scriptendturn = t->scriptendturn;
    maxmana = 100;
    dice = t->dice;
    level = t->level;
    copywords(*t);
    // The super bonus goes in before limitmax and hp are worked out, so both include it.
    if (super) {
        hassuper = true;
        dice += t->superdice;
        maxhp += t->superhealth;
    }
    ai = t->ai;
    // A clone, so that moving this fighter's offset leaves the shared template's point alone.
    vfxoffset = t->vfxoffset ? t->vfxoffset->clone() : utils::Point::make();
    // The gauge's size is a whole-number third of maxhp: 24 health plus 8 from super makes 32, and
    // 32 / 3 gives 10. A fighter with no limit keeps the zero gauge and plain layout from
    // initvariables.
    if (!t->limit.empty()) {
        limitbreak = makelimitskill(t->limit);
        alternatelimitbreak = makelimitskill(t->alternatelimit);
        // A limit break that could not be made leaves no gauge to fill.
        limitmax = limitbreak ? maxhp / 3 : 0;
        limitvalue = 0;
        layout = activelayout();
    }
    innate = t->innate;
    makecards(*t);
    hp = maxhp;
    mana = maxmana;
    particlex = 640;
    particley = 260;
    particledir = 1;
    // Runs last because it overrides the particle position set just above and appends the skill
    // card to the equipment list.
    if (!t->skills.empty()) createplayer(t);
}

void Fighter::copywords(const templates::FighterTemplate& t) {
    canspeaklastwords = false;
    // copyline stands left of the || on purpose: the other way round, the first line found would
    // short-circuit the rest and leave them uncopied. One non-empty line out of the five is enough
    // to set canspeaklastwords.
    for (auto [to, from] : {std::pair{&lastwords1, &t.lastwords1},
                            {&lastwords2, &t.lastwords2},
                            {&lastwords3, &t.lastwords3},
                            {&lastwords_iftheywin, &t.lastwords_iftheywin},
                            {&lastwords_endgame, &t.lastwords_endgame}})
        canspeaklastwords = copyline(*to, *from) || canspeaklastwords;
    alwaysspeaklastwords = t.alwayssaylastwords;
    // The always flag alone allows first words, even when the template's line is empty.
    canspeakfirstwords = copyline(firstwords, t.firstwords) || t.alwayssayfirstwords;
    alwaysspeakfirstwords = t.alwayssayfirstwords;
}

void Fighter::initvariables() {
    equipment.clear();
    status.clear();
    // Dice are disposed while the pool still holds them; clearing first would lose the pointers
    // this loop needs.
    for (const DicePtr& d : dicepool) d->dispose();
    dicepool.clear();
    reserveddice.clear();
    level = 1;
    dice = 1;
    maxhp = maxmana = usedupgrade = gold = 0;
    limitbreak = alternatelimitbreak = nullptr;
    limitmax = limitvalue = 0;
    layout = EquipmentLayout::EQUIPMENT;
    equipmentused = equipmentslotsleft = 0;
    showhploss = 0;
    hassuper = false;
    FighterHooks::call(FighterHooks::current().makedisplay, *this);
}

void Fighter::createplayer(const std::shared_ptr<templates::FighterTemplate>& t) {
    isplayer = true;
    particledir = 1;
    hasstolencard = false;
    particlex = 60;
    particley = 200;
    stolencard = nullptr;
    std::vector<std::string> skills = t ? t->skills : std::vector<std::string>{};
    std::string cardname;
    // The first entry names the card and the rest are the skills on it: "A", "B", "C" gives card A
    // with skills B and C.
    if (!skills.empty()) {
        cardname = lumenkit::S::trimspaces(skills.front());
        skills.erase(skills.begin());
    }
    // createskillcard can return null, and then no card is added.
    if (auto card = createskillcard(cardname, skills)) equipment.push_back(card);
}

void Fighter::cleanup() {
    FighterHooks::call(FighterHooks::current().removestats, *this);
    FighterHooks::call(FighterHooks::current().hidebody, *this);
}

std::string Fighter::dicecount() const {
    // Bonus and extra dice are shown as one net figure: dice 3, bonus 2 and extra -3 give n = -1
    // and "[dice]x3 [gray](-1)". A net of zero adds nothing after the count.
    const std::int32_t n = bonusdice + extradice;
    std::string text = "[dice]x" + std::to_string(dice);
    if (n > 0) text += " [yellow](+" + std::to_string(n) + ")";
    if (n < 0) text += " [gray](-" + std::to_string(-n) + ")";
    return text;
}

void Fighter::destroyallequipment() {
    // Each card is disposed before the list lets go of its pointer.
    for (const CardPtr& c : equipment) c->dispose();
    equipment.clear();
}

void Fighter::dispose() {
    cleanup();
    for (const CardPtr& c : equipment) c->dispose();
    // Null for a fighter whose template names no limit, or whose skill could not be made.
    if (limitbreak) limitbreak->remove();
    FighterHooks::call(FighterHooks::current().disposedisplay, *this);
}

} // namespace elements
