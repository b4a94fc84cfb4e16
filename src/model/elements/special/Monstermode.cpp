/*
 * Holds the rules for the party roster: building it, finding and ordering its cards, copying
 * health onto them, and answering whether a switch is possible. All of it works on the one shared
 * State, whose cardlist order matters because lookups return the first match. Names reach it with
 * or without "The ", and the switch itself, which moves State between "monster" and "selection",
 * calls back into these functions.
 */
#include "elements/special/Monstermode.h"

#include <algorithm>
#include <array>

#include "dyn/Error.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/SpecialSceneryHooks.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"

namespace elements {

namespace {

// The order here is the order sortcards() gives the characters. Each entry must start with the
// four characters "The ", since add() cuts them off by position.
constexpr std::array<const char*, 6> kPlayableMembers = {"The Warrior",  "The Thief", "The Robot",
                                                         "The Inventor", "The Witch", "The Jester"};

std::string lowered(const std::string& s) { return lumenkit::S::lowercase(s); }

void tracecardnames() {
    for (const auto& c : Monstermode::state().cardlist) lumenkit::Debug::log(c->name);
}

} // namespace

// Assigns in place, so the State object keeps its address; reflection() hands out pointers to its
// fields.
void Monstermode::State::reset() { *this = State(); }

// Sets only the fields named here. The spoken list, the selected player and the count of switches
// this turn keep their values, unlike after State::reset().
void Monstermode::newrun() {
    State& s = state();
    s.cardlist = {};
    s.mode = "selection";
    s.previousmonster.clear();
    s.currentmonster = "Jester";
    s.maxswitches = 1;
    s.dicesupressed = false;
    s.loadplayergraphicinsteadofmonster = false;
    // The returned card is dropped; what remains of the call is the hook that makes the switch
    // card's face.
    prepareswitchfighterscard();
}

// An unknown name throws before the roster is touched. Repeats are not refused, so adding a name
// twice gives two cards.
void Monstermode::add(const std::string& name, bool changenow) {
    auto card = Monstermodecard::make(name);
    if (const auto t = Gamedata::getfightertemplate(name)) {
        // Monster health grows with level: level 3 gives 3 * 2 + 10 = 16.
        card->hp = t->level * 2 + 10;
    } else if (std::find(kPlayableMembers.begin(), kPlayableMembers.end(), name) !=
               kPlayableMembers.end()) {
        // "The Warrior" is looked up among the finale members as "Warrior".
        card->hp = Gamedata::getfinalemember(name.substr(4))->health;
    } else {
        throw dyn::Error("Error: Cannot find an enemy template for " + name);
    }
    card->maxhp = card->hp;
    // The card has to be in the roster before changeinto() runs, because that searches the roster
    // for it.
    state().cardlist.push_back(card);
    if (changenow)
        if (const FighterPtr p = player()) changeinto(*p, name);
}

Monstermodecard::Ptr Monstermode::getmonstermodecard(const std::string& name) {
    for (const auto& c : state().cardlist)
        if (c->matches(name)) return c;
    return nullptr;
}

// For callers that cannot go on without the card: it throws where getmonstermodecard() returns
// null.
Monstermodecard& Monstermode::cardfor(const std::string& name) {
    const auto card = getmonstermodecard(name);
    if (!card) throw dyn::Error("Error: Can't find monster card " + name);
    return *card;
}

void Monstermode::removecard(const std::string& name) {
    const auto card = getmonstermodecard(name);
    if (!card)
        throw dyn::Error("Error: tried to remove \"" + name +
                         "\" from the party, but they're not in the party?");
    auto& list = state().cardlist;
    // Removes by pointer, so of several cards that match the name only the first goes.
    list.erase(std::find(list.begin(), list.end(), card));
}

void Monstermode::updatecardhp(const Fighter& fighter, const std::string& name) {
    bool found = false;
    // The loop does not stop at the first hit: every card matching the name gets the fighter's
    // health. With no hit the roster is logged before the throw.
    for (const auto& c : state().cardlist) {
        if (!c->matches(name)) continue;
        c->hp = fighter.hp;
        c->maxhp = fighter.maxhp;
        found = true;
    }
    if (found) return;
    tracecardnames();
    throw dyn::Error("Error: Can't update HP for " + name);
}

void Monstermode::memorisecardcountdowns(const Fighter& fighter, const std::string& name) {
    cardfor(name).countdownmemory_memorise(fighter);
}

void Monstermode::recallcardcountdowns(Fighter& fighter, const std::string& name) {
    cardfor(name).countdownmemory_recall(fighter);
}

void Monstermode::shufflecards() { lumenkit::Random::shuffle(state().cardlist); }

// Lifts the characters out in their fixed order, sorts what is left without regard to case, then
// puts the characters back in front. Yeti, The Witch, Banshee, The Thief becomes The Thief, The
// Witch, Banshee, Yeti.
void Monstermode::sortcards() {
    auto& list = state().cardlist;
    std::vector<Monstermodecard::Ptr> front;
    for (const char* member : kPlayableMembers) {
        const auto card = getmonstermodecard(member);
        if (!card) continue;
        list.erase(std::find(list.begin(), list.end(), card));
        front.push_back(card);
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return lowered(a->name) < lowered(b->name);
    });
    list.insert(list.begin(), front.begin(), front.end());
}

std::vector<std::string> Monstermode::getplayerequiplist(const std::string& name) {
    return Gamedata::getfinalemember(name)->equipment;
}

bool Monstermode::hasfirstwords(const std::string& name) {
    return !Game::getfinalewords(name, 1).empty();
}

bool Monstermode::haslastwords(const std::string& name) {
    return !Game::getfinalewords(name, 2).empty();
}

bool Monstermode::hasspoken(const std::string& name) {
    const auto& spoken = state().firstwordspokenlist;
    return std::find(spoken.begin(), spoken.end(), name) != spoken.end();
}

bool Monstermode::canswitch() {
    const State& s = state();
    // With maxswitches at 1 and two members this holds until switchfighters() raises the count to
    // 1, and again once startturn() sets it back to 0.
    return s.switchesthisturn < s.maxswitches && partysize() >= 2;
}

std::int32_t Monstermode::partysize() { return static_cast<std::int32_t>(state().cardlist.size()); }

bool Monstermode::changing() { return state().changesunderway > 0; }

// The mode alone is not enough, because newrun() leaves it at "selection" whether or not the rule
// is on.
bool Monstermode::selecting() { return Rules::state().monstermode && state().mode == "selection"; }

Monstermode::FighterPtr Monstermode::player() { return Game::player(); }

void Monstermode::selectioncontrols(Fighter& fighter) {
    // The drawing is supplied through a hook; while none is set the call does nothing.
    if (const auto& draw = SpecialSceneryHooks::current().selectioncontrols) draw(fighter);
}

void Monstermode::drawskillcard(Equipment& card, double x, double y) {
    if (const auto& draw = SpecialSceneryHooks::current().drawswitchcard) draw(card, x, y);
}

} // namespace elements
