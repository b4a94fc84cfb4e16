/*
 * Drives an enemy whose turns follow a fixed script of cards and dice chosen by level. init loads
 * the encounter words and must come first; gettemplate then builds the fighter's template and puts
 * the level's turns into the shared state; startturn takes the next turn and swaps the fighter's
 * equipment and dice for it. Since that state is shared, it holds one script at a time. endcombat
 * withdraws the stacked dice.
 */
#include "elements/special/JesterEnemy.h"

#include <algorithm>
#include <array>

#include "dyn/ClassBuilder.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/EncounterWords.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"

namespace elements {

namespace {

// One turn of a level's script; each die is a set of digits, one drawn from it.
struct JesterTurnRow {
    // The name of this turn, which another row of the same level gives as its next.
    const char* state;
    // A name may be repeated, as in three times "Snowflake", and each entry stands for one card.
    std::array<const char*, 3> cards;
    // "246" yields 2, 4 or 6, while "5" can only yield 5.
    std::array<const char*, 3> dice;
    // When true the drawn dice are mixed, so the order of the sets does not tell which die comes
    // first.
    bool shuffled;
    // The fourth turn of each level names the first one again, so the names form a loop.
    const char* next;
};

// The row's place in the table decides which Jester uses it: the first row is for level 1.
struct JesterLevelRow {
    std::int32_t health;
    // The level given to the fighter, which is not the row's number: the first two rows both have
    // 2 and the third has 3.
    std::int32_t level;
    // All four turns must be filled in. A shorter list would leave null strings, which maketurn
    // cannot read.
    std::array<JesterTurnRow, 4> turns;
};

// Built on the first call and constant afterwards. The size comes from LEVELS, so raising that
// constant without adding a row leaves a zeroed row that gettemplate would go on to read.
const std::array<JesterLevelRow, JesterEnemy::LEVELS>& jesterlevels() {
    static const std::array<JesterLevelRow, JesterEnemy::LEVELS> table = {{
        {50,
         2,
         {{{"jester1_1",
            {"Snowflake", "Snowflake", "Snowflake"},
            {"246", "135", "135"},
            false,
            "jester1_2"},
           {"jester1_2", {"Buzzer", "Buzzer", "Buzzer"}, {"246", "246", "246"}, false, "jester1_3"},
           {"jester1_3", {"Spark", "Spark", "Spark"}, {"246", "246", "135"}, false, "jester1_4"},
           {"jester1_4",
            {"Whisper", "Whisper", "Whisper"},
            {"135", "135", "135"},
            false,
            "jester1_1"}}}},
        {32,
         2,
         {{{"jester2_1",
            {"Boop", "Boop", "Boop"},
            {"123456", "123456", "123456"},
            false,
            "jester2_2"},
           {"jester2_2", {"Boop", "Bop", "Boop"}, {"356", "123456", "123456"}, false, "jester2_3"},
           {"jester2_3", {"Bop", "Boop", "Bop"}, {"3456", "123456", "3456"}, false, "jester2_4"},
           {"jester2_4", {"Bop", "Bop", "Bop"}, {"12", "3456", "12"}, true, "jester2_1"}}}},
        {36,
         3,
         {{{"jester3_1",
            {"Snowflake", "Snowball", "Snowflake"},
            {"1246", "35", "35"},
            true,
            "jester3_2"},
           {"jester3_2", {"Tazer", "Tazer", "Tazer"}, {"23", "2", "3"}, true, "jester3_3"},
           {"jester3_3", {"Spark", "Fireball", "Spark"}, {"246", "246", "135"}, false, "jester3_4"},
           {"jester3_4",
            {"Sonic Wave", "Whisper", "Sonic Wave"},
            {"34", "34", "135"},
            true,
            "jester3_1"}}}},
        {40,
         4,
         {{{"jester4_1", {"Bop", "Flight", "Bop"}, {"246", "3456", "123456"}, true, "jester4_2"},
           {"jester4_2",
            {"Knitting Needle", "Rosewood Spear", "Knitting Needle"},
            {"56", "6", "135"},
            true,
            "jester4_3"},
           {"jester4_3",
            {"Liquorice", "Wail", "Liquorice"},
            {"5", "123456", "123456"},
            true,
            "jester4_4"},
           {"jester4_4",
            {"Deflect", "Leather Armor", "Deflect"},
            {"123456", "135", "123456"},
            false,
            "jester4_1"}}}},
        {44,
         5,
         {{{"jester5_1", {"Hammer", "Hammer", "Hammer"}, {"56", "123", "12"}, true, "jester5_2"},
           {"jester5_2", {"Whip", "Whip", "Whip"}, {"56", "123", "12"}, true, "jester5_3"},
           {"jester5_3", {"Shovel", "Shovel", "Shovel"}, {"56", "123", "12"}, true, "jester5_4"},
           {"jester5_4", {"Lament", "Lament", "Lament"}, {"56", "123", "12"}, true, "jester5_1"}}}},
        {64,
         6,
         {{{"jester6_1",
            {"Bop", "Shooting Star", "Bop"},
            {"123456", "135", "123456"},
            false,
            "jester6_2"},
           {"jester6_2", {"Seize", "Headbutt", "Seize"}, {"246", "246", "246"}, false, "jester6_3"},
           {"jester6_3",
            {"Custard Pie", "Wind up Fist", "Custard Pie"},
            {"13", "13", "56"},
            true,
            "jester6_4"},
           {"jester6_4",
            {"Smokey Crystal", "Headbutt", "Smokey Crystal"},
            {"135", "135", "56"},
            true,
            "jester6_1"}}}},
    }};
    return table;
}

// A bare number is that value; a set is one draw from it.
std::int32_t drawdie(const std::string& set) {
    std::vector<std::int32_t> values;
    // Each character is one face, so "356" becomes 3, 5 and 6, and values above 9 cannot be
    // written.
    for (char c : set) values.push_back(c - '0');
    // A single value returns without a random draw, so fixed dice do not advance the random
    // sequence.
    if (values.size() == 1) return values.front();
    // The 1 is used when pick gives no value, as there is none to choose in an empty set.
    return lumenkit::Random::pick(values).value_or(1);
}

// Dice are drawn when the turn is built and not when it is played, so the whole script's dice are
// settled once gettemplate returns. For "jester5_1" the sets "56", "123" and "12" may give 6, 2,
// 1, which the shuffle may turn into 1, 6, 2.
NonRandomTurn::Ptr maketurn(const JesterTurnRow& row) {
    std::vector<std::int32_t> dice;
    for (const char* set : row.dice) dice.push_back(drawdie(set));
    if (row.shuffled) lumenkit::Random::shuffle(dice);
    return NonRandomTurn::make(row.state, {row.cards.begin(), row.cards.end()}, std::move(dice),
                               {row.next});
}

// gettemplate indexes the table with this result, so it must stay between 1 and LEVELS. Level 0,
// which levelof returns for a name without a final digit, becomes 1 and leaves a log line.
std::int32_t clamplevel(std::int32_t level) {
    const std::int32_t clamped = std::clamp(level, 1, JesterEnemy::LEVELS);
    if (clamped != level)
        lumenkit::Debug::log("Error: there is no Jester of level " + std::to_string(level) +
                             "; playing level " + std::to_string(clamped) + ".");
    return clamped;
}

// A level without an entry gives an empty string, so missing words are not an error.
std::string words(const std::map<std::int32_t, std::string>& map, std::int32_t level) {
    const auto at = map.find(level);
    return at == map.end() ? std::string() : lumenkit::S::trimspaces(at->second);
}

} // namespace

// Clearing first lets a repeated call replace the words and not mix them with old ones. If this
// has not run, gettemplate finds empty maps and the Jester has no first or last words.
void JesterEnemy::init() {
    State& s = state();
    s.firstwordmap.clear();
    s.lastwordmap.clear();
    s.turnlist.clear();
    for (const EncounterWords::Row& row : EncounterWords::load()) {
        if (row.kind != "Jester") continue;
        // When a key occurs twice, the later row wins.
        s.firstwordmap[row.key] = row.first;
        s.lastwordmap[row.key] = row.second;
    }
}

// Does more than return a template: it also replaces the shared turn list with this level's script
// and goes back to its start. Calling it during a fight would therefore change the turns still to
// come.
std::shared_ptr<templates::FighterTemplate> JesterEnemy::gettemplate(std::int32_t asked) {
    State& s = state();
    const std::int32_t level = clamplevel(asked);
    auto t = templates::FighterTemplate::alloc();
    t->name = "Jester";
    // SpecialEnemies::startcombat looks for this innate before it calls startturn.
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
    // Levels count from 1 and rows from 0: level 3 reads row 2, which has 36 health.
    const JesterLevelRow& row = jesterlevels()[static_cast<std::size_t>(level - 1)];
    t->health = row.health;
    // Equal to the number of dice sets in each scripted turn.
    t->dice = 3;
    t->level = row.level;
    s.turnlist.clear();
    for (const JesterTurnRow& turn : row.turns) s.turnlist.push_back(maketurn(turn));
    // The turn remembered from an earlier fight does not belong to the new list, so the walk must
    // start afresh.
    s.lastturn = nullptr;
    return t;
}

// Progress through the script rests on the shared turnlist and lastturn, and startturn takes a
// null result to mean there is no turn to play.
NonRandomTurn::Ptr JesterEnemy::getnextturn() {
    State& s = state();
    return NonRandomTurn::walk(s.turnlist, s.lastturn);
}

// Without a fighter or a next turn nothing changes. Equipment and dice are replaced separately,
// each only if the turn's own flag asks for it.
void JesterEnemy::startturn(const std::shared_ptr<Fighter>& fighter) {
    if (!fighter) return;
    const NonRandomTurn::Ptr turn = getnextturn();
    if (!turn) return;
    if (turn->changeequipment) {
        // The old cards go first, so that the loop below resizes only what this turn has given.
        removeallequipment(fighter);
        Game::giveequipment(fighter, turn->equipment, 1, false);
        for (const auto& card : fighter->equipment) card->resize(2);
    }
    if (turn->changedice) Rules::stackenemydice({turn->dice}, true);
}

// Cards are disposed before the list is emptied, because afterwards they could no longer be
// reached through the fighter.
void JesterEnemy::removeallequipment(const std::shared_ptr<Fighter>& fighter) {
    if (!fighter) return;
    for (const auto& card : fighter->equipment) card->dispose();
    fighter->equipment = {};
}

// Replaces the scripted dice with an empty list and turns the rule off, so that they do not carry
// over into another fight.
void JesterEnemy::endcombat() {
    Rules::stackenemydice({}, false);
    Game::state().rules_stackenemydice = false;
}

bool JesterEnemy::isjestername(const std::string& name) {
    return lumenkit::S::isinstring(name, "_jester");
}

// Only the last character counts: "_jester4" gives 4, "_jester12" gives 2, and "_jester" gives 0,
// which gettemplate raises to 1.
std::int32_t JesterEnemy::levelof(const std::string& name) {
    if (name.empty()) return 0;
    const char last = name.back();
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

// Registers the address of a State member under the member's own name. This relies on the state
// being one lasting object that is never replaced.
#define ROLLMIRE_FIELD(n) .staticField(#n, &s.n)
// The word maps are converted by EncounterWords on each read and write, so they need a getter and
// a setter in place of an address.
#define ROLLMIRE_WORDS(n)                                                                          \
    .staticField(                                                                                  \
        #n, [] { return EncounterWords::tovalue(state().n); },                                     \
        [](const dyn::Value& v) { state().n = EncounterWords::fromvalue(v); })

const dyn::Class& JesterEnemy::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        State& s = state();
        // The fields lastturn and turnlist hold NonRandomTurn objects, so that class's reflection
        // is set up before this one's.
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
