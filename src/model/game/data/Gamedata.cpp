/*
 * Looks up loaded records by name and derives enemy lists, shopkeeper lines and upgrade texts for
 * callers. Most lookups scan a list in the Gamedata state and return the first match or null,
 * while equipment goes through a NameIndex and an unknown spell raises an error. The equipment
 * lookup and the random enemy list also consult Rules, so their answers can change during play
 * without a table being reloaded. The name and line lists are returned as new vectors, which a
 * caller can change without touching the state.
 */
#include "game/data/Gamedata.h"

#include <algorithm>

#include "dyn/Error.h"
#include "game/data/Cells.h"
#include "game/state/Game.h"
#include "game/data/NameIndex.h"
#include "game/data/Rules.h"
#include "game/data/Status.h"
#include "lumenkit/Random.h"

namespace {

// Of two records with one name the earlier row wins, the reverse of the equipment lookup below.
template <class T>
std::shared_ptr<T> firstnamed(const Gamedata::List<T>& list, const std::string& name) {
    for (const auto& t : list)
        if (Cells::samelower(t->name, name)) return t;
    return nullptr;
}

// Level -1 stands for any level, but the cap of 6 still holds: -1 takes every level up to 6, 3
// takes level 3 alone, and 7 takes nothing. A fighter with a limit is never counted.
bool isenemy(const elements::templates::FighterTemplate& t, std::int32_t level) {
    return t.limit.empty() && t.level <= 6 && (level == -1 || t.level == level);
}

} // namespace

std::shared_ptr<Gamedata::EquipmentTemplate>
Gamedata::getequipmenttemplate(const std::string& name) {
    // The last template of a name wins.
    static NameIndex<EquipmentTemplate> index;
    // The index is static and outlives the call, so it is handed the current list each time.
    std::shared_ptr<EquipmentTemplate> found = index.last(state().equipmenttemplates, name);
    if (!found || found->alternatestatustrigger.empty()) return found;
    // When an alternate applies, the card gives way to the record whose name has "?" added. For
    // "Sword" with the trigger "fire,ice", an alternate for "ice" alone is enough to return the
    // lookup of "Sword?". That lookup applies the same test to its own record, and it gives null
    // if there is no such name.
    if (Rules::hasalternate(std::string(Status::ALL))) return getequipmenttemplate(name + "?");
    // Cleaning turned every "|" of the cell into ",", so both separate the names.
    const std::string trigger = Cells::replaceall(found->alternatestatustrigger, ",", "|");
    for (const std::string& status : Game::splitandtrim(trigger))
        if (Rules::hasalternate(status)) return getequipmenttemplate(name + "?");
    return found;
}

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

// An upgraded spell ("Fireball+", as a shop offers one under the upgrading rule) is its
// card's spell: the upgrade is the card's, summoned from the spell's name.
std::shared_ptr<Gamedata::SpellTemplate> Gamedata::getspelltemplate(const std::string& name) {
    const auto& spells = state().spelltemplates;
    // The full name is tried first, so a spell that has its own row with a "+" wins over the plain
    // one.
    if (auto found = firstnamed(spells, name)) return found;
    const std::string_view n(name);
    // One "+" is removed, so "Fireball++" falls back to "Fireball+" and not to "Fireball". An
    // empty name fails this test, which keeps the size minus 1 from wrapping around.
    if (n.ends_with('+'))
        if (auto found = firstnamed(spells, Cells::trimmed(n.substr(0, n.size() - 1))))
            return found;
    throw dyn::Error("Error: There's no spell template for \"" + name + "\".");
}

std::shared_ptr<Gamedata::CreditTemplate> Gamedata::getcredit(const std::string& name) {
    // Compared exactly, so letter case matters here, unlike in the lookups through firstnamed.
    for (const auto& c : state().credits)
        if (c->name == name) return c;
    return nullptr;
}

// The intensity is an upper limit: 2 collects the speaker's lines of intensity 2 and below, and -1
// lifts the limit. Lines keep their table order, and an unknown speaker gives an empty list.
Gamedata::Names Gamedata::getshopkeeperlines(const std::string& speaker, std::int32_t intensity) {
    Names out;
    const std::string who = Cells::lower(speaker);
    for (const auto& line : state().shopkeepertemplates)
        if ((intensity == -1 || line->intensity <= intensity) && Cells::lower(line->speaker) == who)
            out.push_back(line->chat);
    return out;
}

Gamedata::Names Gamedata::completeenemylist(std::int32_t level) {
    Names out;
    for (const auto& t : state().fightertemplates)
        if (isenemy(*t, level)) out.push_back(t->name);
    return out;
}

Gamedata::Names Gamedata::randomenemylist(std::int32_t level, std::int32_t count) {
    // Rare enemies are kept apart because at most one of them may join the result, and none does
    // unless the rules ask for it.
    Names common, rare;
    for (const auto& t : state().fightertemplates)
        if (isenemy(*t, level)) (t->rare ? rare : common).push_back(t->name);
    lumenkit::Random::shuffle(common);
    lumenkit::Random::shuffle(rare);
    const Rules::State& rules = Rules::state();
    if (rules.includerareenemies) {
        if (!rare.empty()) {
            common.push_back(rare.back());
            rare.pop_back();
            // The rare one was added at the back, where the cut to count would always remove it
            // first. Shuffling again gives it the same chance as the others: with five common
            // enemies, one rare and a count of 3, it stays in half the time.
            lumenkit::Random::shuffle(common);
        }
    } else if (!rules.includedenemies.empty() && !rare.empty()) {
        lumenkit::Random::shuffle(rare);
        const Names& wanted = rules.includedenemies;
        // Takes the first shuffled rare enemy that the rules name, even if several match. The
        // names are compared exactly, including case.
        auto chosen = std::find_if(rare.begin(), rare.end(), [&](const std::string& n) {
            return std::find(wanted.begin(), wanted.end(), n) != wanted.end();
        });
        if (chosen != rare.end()) {
            common.push_back(*chosen);
            lumenkit::Random::shuffle(common);
        }
    }
    // A count of -1 keeps everything, and any other negative count gives an empty list. The size
    // test matters because resize would otherwise pad a short list with empty names.
    if (count != -1 && static_cast<std::int32_t>(common.size()) > std::max(count, 0))
        common.resize(static_cast<std::size_t>(std::max(count, 0)));
    return common;
}

std::string Gamedata::sanitisescript(const std::string& cell) {
    return Cells::sanitisescript(cell);
}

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
    // Only the keyword is put in lower case, so a key added to the table must be written in lower
    // case to be found. "ADD1" finds "add1"; an unknown keyword gives an empty text.
    const std::string k = Cells::lower(keyword);
    for (const auto& [key, text] : effects)
        if (k == key) return text;
    return "";
}
