/*
 * Sets up the Jester as an enemy and plays his scripted turns. init() loads his words,
 * gettemplate() builds the fighter for a level and prepares that level's turn list, startturn()
 * deals the cards and dice of the next turn, and endcombat() clears the dice rule. These steps
 * share one static state, so init() has to come before gettemplate() for him to have words, and
 * asking for a template replaces the turn list in use.
 */
#include "elements/special/JesterEnemy.h"

#include <algorithm>

#include "dyn/ClassBuilder.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/EncounterWords.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"

namespace elements {

namespace {

// A bare number is that value; a set is one draw from it.
std::int32_t drawdie(const std::string& set) {
    // Each character is one digit: "4" is always 4, while "135" gives 1, 3 or 5. When there is
    // nothing to pick from, the die is 1.
    std::vector<std::int32_t> values;
    for (char c : set) values.push_back(c - '0');
    if (values.size() == 1) return values.front();
    return lumenkit::Random::pick(values).value_or(1);
}

using Level = templates::JesterLevelTemplate;

NonRandomTurn::Ptr maketurn(const Level::Turn& row) {
    std::vector<std::int32_t> dice;
    for (const std::string& set : row.dice) dice.push_back(drawdie(set));
    // The dice are drawn first and then shuffled, so a shuffled row changes only their order.
    if (row.shuffled) lumenkit::Random::shuffle(dice);
    return NonRandomTurn::make(row.state, row.cards, std::move(dice), {row.next});
}

// The table's level; one it left without turns (or a table not loaded) plays unscripted.
Level levelrow(std::int32_t level) {
    const auto& levels = Gamedata::state().jesterlevels;
    // Level 1 is row 0. A level of 0 would wrap round to a huge index, fail the size test and give
    // an empty row.
    const auto index = static_cast<std::size_t>(level - 1);
    Level row = index < levels.size() ? levels[index] : Level();
    if (row.turns.empty())
        lumenkit::Debug::log("Error: the Jester of level " + std::to_string(level) +
                             " has no turns in jester.csv; he plays without a script.");
    // A health of 0 or less is raised to 1. The row is a copy, so the loaded table keeps its own
    // value.
    row.health = std::max(row.health, 1);
    return row;
}

// As many dice as his busiest turn rolls; three when he has no script.
std::int32_t dicecount(const Level& row) {
    // Turns with 3, 5 and 4 dice give 5.
    std::size_t most = row.turns.empty() ? 3 : 0;
    for (const Level::Turn& turn : row.turns) most = std::max(most, turn.dice.size());
    return static_cast<std::int32_t>(most);
}

std::int32_t clamplevel(std::int32_t level) {
    const std::int32_t clamped = std::clamp(level, 1, JesterEnemy::LEVELS);
    if (clamped != level)
        lumenkit::Debug::log("Error: there is no Jester of level " + std::to_string(level) +
                             "; playing level " + std::to_string(clamped) + ".");
    return clamped;
}

// A level with no entry in the map gives empty words, and looking it up with find adds nothing to
// the map.
std::string words(const std::map<std::int32_t, std::string>& map, std::int32_t level) {
    const auto at = map.find(level);
    return at == map.end() ? std::string() : lumenkit::S::trimspaces(at->second);
}

} // namespace

void JesterEnemy::init() {
    State& s = state();
    s.firstwordmap.clear();
    s.lastwordmap.clear();
    s.turnlist.clear();
    // If two Jester rows carry the same number, the later one replaces the earlier. A row whose
    // number did not parse is stored under 0, which gettemplate never looks up because its levels
    // start at 1.
    for (const EncounterWords::Row& row : EncounterWords::load()) {
        if (row.kind != "Jester") continue;
        s.firstwordmap[row.key] = row.first;
        s.lastwordmap[row.key] = row.second;
    }
}

std::shared_ptr<templates::FighterTemplate> JesterEnemy::gettemplate(std::int32_t asked) {
    State& s = state();
    // The clamped level is used for the words as well as the table row, so both belong to the same
    // Jester.
    const std::int32_t level = clamplevel(asked);
    auto t = templates::FighterTemplate::alloc();
    t->name = "Jester";
    t->innate = {"randomequipment"};
    // His voice is the fighter table's Jester's: an empty one has no sounds to play.
    t->voice = "jester";
    t->chatvoice = "chat_jester";
    t->combatAnimation = "jester";
    t->combatanimationoffset = utils::Point::make(-80, 0);
    t->overworldAnimation = "jester";
    t->overworldanimationoffset = utils::Point::make(-50, -80);
    t->firstwords = words(s.firstwordmap, level);
    t->lastwords1 = words(s.lastwordmap, level);
    t->alwayssayfirstwords = true;
    t->alwayssaylastwords = true;
    const Level row = levelrow(level);
    t->health = row.health;
    t->dice = dicecount(row);
    t->level = row.fighterlevel;
    // Dice sets are drawn here, once for each turn in the list, so a turn that comes round again
    // has the same dice. Clearing lastturn makes the walk start without a previous turn from an
    // earlier fight.
    s.turnlist.clear();
    for (const Level::Turn& turn : row.turns) s.turnlist.push_back(maketurn(turn));
    s.lastturn = nullptr;
    return t;
}

NonRandomTurn::Ptr JesterEnemy::getnextturn() {
    State& s = state();
    return NonRandomTurn::walk(s.turnlist, s.lastturn);
}

// Applies the next scripted turn. With no fighter or no turn left to play, cards and dice stay as
// they are, and a turn may change only one of the two, depending on its flags.
void JesterEnemy::startturn(const std::shared_ptr<Fighter>& fighter) {
    if (!fighter) return;
    const NonRandomTurn::Ptr turn = getnextturn();
    if (!turn) return;
    if (turn->changeequipment) {
        // The old cards go before the new ones are given, so the resize to 2 touches only this
        // turn's cards.
        removeallequipment(fighter);
        Game::giveequipment(fighter, turn->equipment, 1, false);
        for (const auto& card : fighter->equipment) card->resize(2);
    }
    if (turn->changedice) Rules::stackenemydice({turn->dice}, true);
}

void JesterEnemy::removeallequipment(const std::shared_ptr<Fighter>& fighter) {
    if (!fighter) return;
    // Each card is disposed of while the list still holds it; the list is emptied afterwards.
    for (const auto& card : fighter->equipment) card->dispose();
    fighter->equipment = {};
}

void JesterEnemy::endcombat() {
    // Replaces the dice stacked by startturn with an empty list and switches the rule off, so that
    // they do not carry over into the next fight.
    Rules::stackenemydice({}, false);
    Game::state().rules_stackenemydice = false;
}

bool JesterEnemy::isjestername(const std::string& name) {
    return lumenkit::S::isinstring(name, "_jester");
}

std::int32_t JesterEnemy::levelof(const std::string& name) {
    if (name.empty()) return 0;
    // Only the last character counts: a name ending in "_jester3" gives 3, one ending in 12 gives
    // 2, and one without a final digit gives 0, which gettemplate would raise to 1.
    const char last = name.back();
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

#define ROLLMIRE_FIELD(n) .staticField(#n, &s.n)
// Reading a words field builds a new map each time, so a script's change reaches the state only
// when the whole map is assigned back.
#define ROLLMIRE_WORDS(n)                                                                          \
    .staticField(                                                                                  \
        #n, [] { return EncounterWords::tovalue(state().n); },                                     \
        [](const dyn::Value& v) { state().n = EncounterWords::fromvalue(v); })

const dyn::Class& JesterEnemy::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        // Plain fields are registered by address, so state() must return the same object for as
        // long as the class description is in use.
        State& s = state();
        NonRandomTurn::reflection();
        return dyn::ClassBuilder<JesterEnemy>("elements.JesterEnemy")
            .staticMethod("init", &JesterEnemy::init)
            .staticMethod("gettemplate", &JesterEnemy::gettemplate)
            .staticMethod("getnextturn", &JesterEnemy::getnextturn)
            .staticMethod("startturn", &JesterEnemy::startturn)
            .staticMethod("removeallequipment", &JesterEnemy::removeallequipment)
            .staticMethod("endcombat", &JesterEnemy::endcombat) ROLLMIRE_FIELD(lastturn)
                ROLLMIRE_WORDS(firstwordmap) ROLLMIRE_WORDS(lastwordmap) ROLLMIRE_FIELD(turnlist)
            .build();
    }();
    return cls;
}

#undef ROLLMIRE_WORDS
#undef ROLLMIRE_FIELD

} // namespace elements
