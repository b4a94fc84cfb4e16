/*
 * Keeps the game's data tables in one shared state, has the loaders fill them and answers lookups
 * by name. loadall() starts the loaders, and the getters then search the filled lists, so before a
 * load they have nothing to find. Equipment lookups and random enemy picks also read the current
 * rules, so the same call can give another answer in another run. reflection() puts the lists and
 * methods within reach of scripts by name, after first registering the classes that the tables and
 * scripts use.
 */
#include "game/data/Gamedata.h"

#include <algorithm>

#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"
#include "elements/equipment/Cost.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/statuses/Jinx.h"
#include "elements/statuses/JinxApply.h"
#include "elements/unlocks/Locked.h"
#include "elements/equipment/Skill.h"
#include "elements/mechanics/Spell.h"
#include "elements/statuses/StatusApply.h"
#include "elements/statuses/StatusEffect.h"
#include "game/data/CharacterFact.h"
#include "game/data/Cells.h"
#include "game/data/DataClassHooks.h"
#include "game/data/EpisodeLoader.h"
#include "game/data/EquipmentLoader.h"
#include "game/data/FighterLoader.h"
#include "game/state/Game.h"
#include "game/data/ItemLoader.h"
#include "game/data/JsonHelp.h"
#include "game/data/Mods.h"
#include "game/data/NameIndex.h"
#include "game/data/Rules.h"
#include "game/data/SmallTableLoader.h"
#include "game/data/Status.h"
#include "kit/app/Loading.h"
#include "lumenkit/Random.h"
#include "modkit/Modkit.h"
#include "states/Backpack.h"
#include "states/Barterstate.h"
#include "states/Blacksmith.h"
#include "states/Combat.h"
#include "states/Copyshop.h"
#include "states/ChallengeScreen.h"
#include "states/CharacterSelect.h"
#include "states/DramaticBossIntro.h"
#include "states/Dungeon.h"
#include "states/Episodestate.h"
#include "states/FinaleCharacterSelection.h"
#include "states/FindersKeepers.h"
#include "states/GameComplete.h"
#include "states/LevelUpScreen.h"
#include "states/PickupEquipment.h"
#include "states/RemixPublic.h"
#include "states/Remixstate.h"
#include "states/Shopstate.h"
#include "states/TerribleCurse.h"
#include "states/ViewDeck.h"
#include "states/ViewParty.h"
#include "states/ViewSpellbook.h"
#include "utils/AEAnimationManager.h"
#include "utils/Point.h"

// Built on first use and never moved or replaced, which reflection() relies on when it binds the
// addresses of the lists.
Gamedata::State& Gamedata::state() {
    static State s;
    return s;
}

void Gamedata::loadall() {
    // Emptied before the loaders start, so that warnings of an earlier load are not mixed with
    // those of this one. A loader called on its own, as scripts can do, skips this step.
    state().loadwarnings.clear();
    // The order shows in lookups: Rules::hasalternate() needs the status table, so during a first
    // load an equipment lookup made before loadstatusdata has run gets the plain card, not its
    // alternate.
    kit::app::Loading::run({loadequipmentdata, loadfighterdata, loaditemdata,
                            loadcharacterandepisodedata, loadremixdata, loadstatusdata,
                            loadshopkeepertext, loadchallengedata, loadcredits});
}

void Gamedata::loadequipmentdata() { EquipmentLoader::load(); }
void Gamedata::loadfighterdata() { FighterLoader::load(); }
void Gamedata::loaditemdata() { ItemLoader::loaditems(); }
void Gamedata::loadcharacterandepisodedata() { EpisodeLoader::load(); }
// Shares its loader class with loaditemdata() but is a step of its own, with characters and
// episodes loaded in between.
void Gamedata::loadremixdata() { ItemLoader::loadremixes(); }
void Gamedata::loadstatusdata() { SmallTableLoader::loadstatuses(); }
void Gamedata::loadshopkeepertext() { SmallTableLoader::loadshopkeepers(); }
void Gamedata::loadchallengedata() { SmallTableLoader::loadchallenges(); }
void Gamedata::loadcredits() { SmallTableLoader::loadcredits(); }

namespace {

// Walks the list in table order and ignores case, so the first of several equal names wins, unlike
// the equipment lookup, where the last does. Each entry is dereferenced unchecked, so the lists
// must hold no null pointers.
template <class T>
std::shared_ptr<T> firstnamed(const Gamedata::List<T>& list, const std::string& name) {
    for (const auto& t : list)
        if (Cells::samelower(t->name, name)) return t;
    return nullptr;
}

// Decides which fighters count as ordinary enemies: those with no limit text and a level of 6 or
// less. A level of -1 accepts all of these, while 3 accepts only level 3. Asking for 7 matches
// nothing, since the cap applies first.
bool isenemy(const elements::templates::FighterTemplate& t, std::int32_t level) {
    return t.limit.empty() && t.level <= 6 && (level == -1 || t.level == level);
}

} // namespace

// Finds a card and swaps in its alternate, the template of the same name with "?" added, when the
// rules call for one. With "Sword" and a trigger that is switched on, the answer is whatever the
// lookup of "Sword?" gives, so a card with a trigger needs such a template beside it.
std::shared_ptr<Gamedata::EquipmentTemplate>
Gamedata::getequipmenttemplate(const std::string& name) {
    // The last template of a name wins.
    static NameIndex<EquipmentTemplate> index;
    std::shared_ptr<EquipmentTemplate> found = index.last(state().equipmenttemplates, name);
    // Covers both an unknown name, which gives null, and a card with no alternate. It also ends
    // the recursion, because a "?" template with an empty trigger returns here.
    if (!found || found->alternatestatustrigger.empty()) return found;
    // With the catch-all status in force the names in the trigger no longer matter, so this is
    // tested before they are split.
    if (Rules::hasalternate(std::string(Status::ALL))) return getequipmenttemplate(name + "?");
    // Cleaning turned every "|" of the cell into ",", so both separate the names.
    const std::string trigger = Cells::replaceall(found->alternatestatustrigger, ",", "|");
    // One matching status is enough; the remaining names are not looked at.
    for (const std::string& status : Game::splitandtrim(trigger))
        if (Rules::hasalternate(status)) return getequipmenttemplate(name + "?");
    // The card has an alternate, but none of its statuses is switched on in this run.
    return found;
}

// Like the next five lookups, this returns null for an unknown name, so the caller has to check.
std::shared_ptr<Gamedata::FighterTemplate> Gamedata::getfightertemplate(const std::string& name) {
    return firstnamed(state().fightertemplates, name);
}
std::shared_ptr<Gamedata::ItemTemplate> Gamedata::getitemtemplate(const std::string& name) {
    return firstnamed(state().itemtemplates, name);
}
std::shared_ptr<Gamedata::RemixTemplate> Gamedata::getremixtemplate(const std::string& name) {
    return firstnamed(state().remixtemplates, name);
}
std::shared_ptr<Gamedata::StatusTemplate> Gamedata::getstatustemplate(const std::string& name) {
    return firstnamed(state().statustemplates, name);
}
std::shared_ptr<Gamedata::ChallengeTemplate>
Gamedata::getchallengetemplate(const std::string& name) {
    return firstnamed(state().challengetemplates, name);
}
std::shared_ptr<Gamedata::CharacterTemplate> Gamedata::getchar(const std::string& name) {
    return firstnamed(state().charactertemplates, name);
}

// Raises an error for an unknown spell instead of returning null, so callers can use the result
// without a check but must expect the error.
std::shared_ptr<Gamedata::SpellTemplate> Gamedata::getspelltemplate(const std::string& name) {
    if (auto found = firstnamed(state().spelltemplates, name)) return found;
    throw dyn::Error("Error: There's no spell template for \"" + name + "\".");
}

// Compares names exactly, case included, unlike the lookups above that go through firstnamed().
std::shared_ptr<Gamedata::CreditTemplate> Gamedata::getcredit(const std::string& name) {
    for (const auto& c : state().credits)
        if (c->name == name) return c;
    return nullptr;
}

// Gathers a speaker's lines up to and including the given intensity, in table order and with
// duplicates kept. An intensity of 2 takes lines of 0, 1 and 2 but not 3, and -1 takes them all.
// An unknown speaker gives an empty list.
Gamedata::Names Gamedata::getshopkeeperlines(const std::string& speaker, std::int32_t intensity) {
    Names out;
    const std::string who = Cells::lower(speaker);
    for (const auto& line : state().shopkeepertemplates)
        if ((intensity == -1 || line->intensity <= intensity) && Cells::lower(line->speaker) == who)
            out.push_back(line->chat);
    return out;
}

// Lists rare and common enemies alike in table order, without looking at the rules;
// randomenemylist() is the one that treats rare ones apart.
Gamedata::Names Gamedata::completeenemylist(std::int32_t level) {
    Names out;
    for (const auto& t : state().fightertemplates)
        if (isenemy(*t, level)) out.push_back(t->name);
    return out;
}

// Picks enemy names in random order. Common enemies form the pool, at most one rare enemy joins
// it, and the pool is then cut to count. With five common names, rare enemies allowed and a count
// of 3, six names are shuffled and the first three are kept, so the rare one may drop out again.
Gamedata::Names Gamedata::randomenemylist(std::int32_t level, std::int32_t count) {
    Names common, rare;
    for (const auto& t : state().fightertemplates)
        if (isenemy(*t, level)) (t->rare ? rare : common).push_back(t->name);
    lumenkit::Random::shuffle(common);
    lumenkit::Random::shuffle(rare);
    const Rules::State& rules = Rules::state();
    // One rare enemy at most is let in. As the rare list is already shuffled, taking its last name
    // is a random choice.
    if (rules.includerareenemies) {
        if (!rare.empty()) {
            common.push_back(rare.back());
            rare.pop_back();
            // Shuffled again because the newcomer sits at the end, where the cut to count would
            // remove it first.
            lumenkit::Random::shuffle(common);
        }
    } else if (!rules.includedenemies.empty() && !rare.empty()) {
        // Reached only when rare enemies are switched off but some names were asked for through
        // Rules::includeenemies(). The shuffle makes the choice random when several of the wanted
        // names are rare.
        lumenkit::Random::shuffle(rare);
        const Names& wanted = rules.includedenemies;
        // Takes the first wanted name in the shuffled list. The comparison is exact, so the names
        // given to the rules must match the table's spelling and case.
        auto chosen = std::find_if(rare.begin(), rare.end(), [&](const std::string& n) {
            return std::find(wanted.begin(), wanted.end(), n) != wanted.end();
        });
        if (chosen != rare.end()) {
            common.push_back(*chosen);
            lumenkit::Random::shuffle(common);
        }
    }
    // A count of -1 means no limit. Any other negative count is treated as 0 and gives an empty
    // list, and a count above the pool's size leaves the pool whole.
    if (count != -1 && static_cast<std::int32_t>(common.size()) > std::max(count, 0))
        common.resize(static_cast<std::size_t>(std::max(count, 0)));
    return common;
}

std::string Gamedata::sanitisescript(const std::string& cell) {
    return Cells::sanitisescript(cell);
}

// Gives the phrase that describes what an upgrade keyword does to a card. The keyword may come in
// any case, but the keys here must stay in lower case, because only the keyword is lowered before
// the comparison.
std::string Gamedata::upgradeeffect(const std::string& keyword) {
    static const std::pair<const char*, const char*> effects[] = {
        {"add1", "adds a bonus 1 to it"},
        {"add2", "adds a bonus 2 to it"},
        {"add3", "adds a bonus 3 to it"},
        {"add4", "adds a bonus 4 to it"},
        {"add5", "adds a bonus 5 to it"},
        {"add6", "adds a bonus 6 to it"},
        {"change_backfire", "reduces its power"},
        {"change_boomerang", "changes its return damage to a constant [sword]3"},
        {"change_countdown", "converts it into a countdown"},
        {"change_description", "gives a clue to how it works"},
        {"change_poison", "increases its poison damage"},
        {"change_power", "makes it more powerful"},
        {"change_requirements", "lowers its cost to play"},
        {"change_towershield", "makes it completely game breaking"},
        {"everyturn", "allows you to use it every turn"},
        {"increaserange", "allows it to use larger dice"},
        {"halfcountdown", "reduces its countdown"},
        {"quartercountdown", "reduces its countdown"},
        {"thirdcountdown", "reduces its countdown"},
        {"threequartercountdown", "reduces its countdown"},
        {"twothirdcountdown", "reduces its countdown"},
        {"reducesize", "reduces its size"},
        {"reuseable", "makes it reuseable"},
        {"simplify", "makes it easier to play"},
    };
    const std::string k = Cells::lower(keyword);
    for (const auto& [key, text] : effects)
        if (k == key) return text;
    // An unknown keyword gives empty text and raises nothing.
    return "";
}

namespace {

// The classes the tables fill and the vocabularies scripts reach, registered by name.
void registerdataclasses() {
    using namespace elements::templates;
    // These calls run inside the initialiser of the static in Gamedata::reflection(). None of them
    // may call that method in turn, since entering the initialiser of a static again while it is
    // still running is undefined behaviour in C++.
    utils::Point::reflection();
    utils::AEAnimationManager::registerClasses();
    CharacterFact::reflection();
    elements::DiceSlotTypes::type();
    elements::ItemCategories::type();
    elements::EquipmentLayouts::type();
    StatusTemplate::reflection();
    ShopkeeperTemplate::reflection();
    CreditTemplate::reflection();
    ChallengeTemplate::reflection();
    EquipmentTemplate::reflection();
    SpellTemplate::reflection();
    ItemTemplate::reflection();
    RemixTemplate::reflection();
    FighterTemplate::reflection();
    EpisodeTemplate::reflection();
    CharacterTemplate::reflection();
    Status::reflection();
    Rules::reflection();
    JsonHelp::reflection();
    Mods::reflection();
    modkit::Modkit::registerclasses();
    elements::Locked::reflection();
    // An unset hook is skipped. This runs once per process, so the hook has to be installed before
    // the first call to Gamedata::reflection(); one set later would not be called from here.
    if (const auto& animation = DataClassHooks::current().registeranimation) animation();
    elements::Cost::reflection();
    elements::Dice::reflection();
    elements::Equipment::reflection();
    elements::Skill::reflection();
    elements::Spell::reflection();
    elements::StatusEffect::reflection();
    elements::StatusApply::reflection();
    elements::JinxApply::reflection();
    elements::Jinx::reflection();
    states::Backpack::reflection();
    states::Barterstate::reflection();
    states::Blacksmith::reflection();
    states::Combat::reflection();
    states::Copyshop::reflection();
    states::DramaticBossIntro::reflection();
    states::FinaleCharacterSelection::reflection();
    states::FindersKeepers::reflection();
    states::Dungeon::reflection();
    states::LevelUpScreen::reflection();
    states::PickupEquipment::reflection();
    states::Episodestate::reflection();
    states::CharacterSelect::reflection();
    states::ChallengeScreen::reflection();
    states::GameComplete::reflection();
    states::Remixstate::reflection();
    states::RemixPublic::reflection();
    states::Shopstate::reflection();
    states::TerribleCurse::reflection();
    states::ViewDeck::reflection();
    states::ViewParty::reflection();
    states::ViewSpellbook::reflection();
}

} // namespace

// Calling this again costs nothing, because the work sits in a static that is initialised once.
void Gamedata::registerclasses() { reflection(); }

// Binds a list under its own member name, so renaming the member also renames what scripts see.
#define ROLLMIRE_LIST(n) .staticField(#n, &s.n)

// Builds the script view of this class once. The fields hold the addresses of the live lists, so
// scripts read what the loaders last put there and need no new registration after a reload.
const dyn::Class& Gamedata::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        // Comes before the builder, so the classes of the templates are registered ahead of the
        // lists that hold them.
        registerdataclasses();
        State& s = state();
        using S = std::string;
        return dyn::ClassBuilder<Gamedata>("Gamedata") ROLLMIRE_LIST(
                   equipmenttemplates) ROLLMIRE_LIST(equipmentlist)
            ROLLMIRE_LIST(completeequipmentlist) ROLLMIRE_LIST(spelltemplates) ROLLMIRE_LIST(
                   spelltemplates_vanilla) ROLLMIRE_LIST(spelltemplates_paralleluniverse)
                ROLLMIRE_LIST(spelllist) ROLLMIRE_LIST(fightertemplates) ROLLMIRE_LIST(
                    fighterlist) ROLLMIRE_LIST(fighterlist_enemies) ROLLMIRE_LIST(itemtemplates)
                    ROLLMIRE_LIST(itemlist) ROLLMIRE_LIST(charactertemplates) ROLLMIRE_LIST(
                        characterlist) ROLLMIRE_LIST(remixtemplates) ROLLMIRE_LIST(statustemplates)
                        ROLLMIRE_LIST(shopkeepertemplates) ROLLMIRE_LIST(
                            challengetemplates) ROLLMIRE_LIST(credits)
                            .staticMethod("loadequipmentdata", &Gamedata::loadequipmentdata)
                            .staticMethod("loadfighterdata", &Gamedata::loadfighterdata)
                            .staticMethod("loaditemdata", &Gamedata::loaditemdata)
                            .staticMethod("loadcharacterandepisodedata",
                                          &Gamedata::loadcharacterandepisodedata)
                            .staticMethod("loadremixdata", &Gamedata::loadremixdata)
                            .staticMethod("loadstatusdata", &Gamedata::loadstatusdata)
                            .staticMethod("loadshopkeepertext", &Gamedata::loadshopkeepertext)
                            .staticMethod("loadchallengedata", &Gamedata::loadchallengedata)
                            .staticMethod("loadcredits", &Gamedata::loadcredits)
                            .staticMethod("upgradeeffect", &Gamedata::upgradeeffect)
                            .staticMethod("getequipmenttemplate", &Gamedata::getequipmenttemplate)
                            .staticMethod("getfightertemplate", &Gamedata::getfightertemplate)
                            .staticMethod("getitemtemplate", &Gamedata::getitemtemplate)
                            .staticMethod("getremixtemplate", &Gamedata::getremixtemplate)
                            .staticMethod("getstatustemplate", &Gamedata::getstatustemplate)
                            .staticMethod("getchallengetemplate", &Gamedata::getchallengetemplate)
                            .staticMethod("getchar", &Gamedata::getchar)
                            .staticMethod("getspelltemplate", &Gamedata::getspelltemplate)
                            .staticMethod("getcredit", &Gamedata::getcredit)
                            .staticMethod("getshopkeeperlines", &Gamedata::getshopkeeperlines)
                            .staticMethod("completeenemylist", &Gamedata::completeenemylist)
                            .rawStaticMethod(
                                "randomenemylist", 2,
                                [](std::span<const dyn::Value> a) {
                                    // Bound by hand so that a null count from a script becomes -1,
                                    // meaning no limit. The level has no such fallback and is
                                    // converted as it is.
                                    return dyn::Convert<Names>::to(randomenemylist(
                                        a[0].toInt(), a[1].isNull() ? -1 : a[1].toInt()));
                                })
                            .staticMethod("sanitisescript",
                                          [](const S& cell) { return sanitisescript(cell); })
                            .build();
    }();
    return cls;
}

#undef ROLLMIRE_LIST
