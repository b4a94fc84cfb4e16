/*
 * Runs the boss fight as a chain of scripted turns, each holding its state name, cards, dice and
 * the state that follows. init loads her lines and has to run before gettemplate, which reads
 * them, builds a fresh turn list against the party and clears lastturn. After that startcombat and
 * endturn go through setupturn, which takes the next turn and hands out its cards and dice. The
 * end scripts edit the shared turn object before the next turn is chosen, and that is how the
 * cards rotate and the phases change. The turn count of both rotations is kept in
 * ZizaRavaCommands::state().
 */
#include "elements/special/ZizaRavaEnemy.h"

#include "elements/fighter/Fighter.h"
#include "elements/special/EncounterWords.h"
#include "elements/special/JesterEnemy.h"
#include "elements/special/SpecialSceneryHooks.h"
#include "elements/special/ZizaRavaCommands.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"
#include "utils/Point.h"

namespace elements {

namespace {

using ZR = ZizaRavaEnemy;

// One value more than the five dice gettemplate gives her.
const std::vector<std::int32_t>& allsixes() {
    static const std::vector<std::int32_t> sixes = {6, 6, 6, 6, 6, 6};
    return sixes;
}

// Takes from the back and shortens the caller's list, so calls in a row deal successive cards.
// When the list runs out the result is shorter than count.
std::vector<std::string> takecards(std::vector<std::string>& cards, std::size_t count) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < count && !cards.empty(); ++i) {
        out.push_back(cards.back());
        cards.pop_back();
    }
    return out;
}

// Calls inside a braced list run left to right, and the three takecards calls rely on it: of six
// cards the first turn gets one, the second two, the third three. The last two entries name
// themselves as next and so repeat; wheelphase leads out of the first of these loops.
std::vector<NonRandomTurn::Ptr> script(std::vector<std::string> cards) {
    auto turn = [](const char* state, std::vector<std::string> equipment, const char* next) {
        return NonRandomTurn::make(state, std::move(equipment), allsixes(), {next});
    };
    return {turn("zizarava_judgement_1", takecards(cards, 1), "zizarava_judgement_2"),
            turn("zizarava_judgement_2", takecards(cards, 2), "zizarava_judgement_3"),
            turn("zizarava_judgement_3", takecards(cards, 3), "zizarava_wheeloffortune"),
            turn("zizarava_wheeloffortune", {"Wheel of Fortune"}, "zizarava_wheeloffortune_phase"),
            turn("zizarava_wheeloffortune_phase", {"Divine Sword", "Cornucopia"},
                 "zizarava_wheeloffortune_phase"),
            turn("zizarava_final_phase", {"Meteor"}, "zizarava_final_phase")};
}

// Her phase line becomes the monster's new first words, spoken at once.
void speak(std::int32_t key) {
    const auto monster = Game::monster();
    if (!monster) return;
    monster->firstwords = ZR::firstword(key);
    monster->firstwordstate = 0;
    monster->canspeakfirstwords = true;
    monster->alwaysspeakfirstwords = true;
}

// Zeroing the count makes the first wheelphase call see 1. Only the opening penalty is fixed here;
// later ones come from drawcommand.
void startwheel() {
    auto& c = ZizaRavaCommands::state();
    c.nextpenalty = "lose5hp";
    c.nextrule.clear();
    c.turncount = 0;
}

// The next turn's rule and penalty, the rule drawn first.
void drawcommand(std::int32_t t) {
    static const std::vector<std::string> a = {"5poison", "lose10hp", "blindalldice", "lock2dice",
                                               "healten"};
    static const std::vector<std::string> b = {"lose5hp", "endturnnow", "healten"};
    static const std::vector<std::string> c = {"gainfury", "lose999hp", "divinerod",
                                               "99curses", "lock2dice", "burnalldice"};
    auto& s = ZizaRavaCommands::state();
    const bool late = t >= 5;
    // Odd turns tie the rule to the player's cards: at t = 3 it is equipment_easy with a penalty
    // from a, at t = 5 equipment with a penalty from c.
    if (t % 2 != 0) {
        s.nextrule = late ? "equipment" : "equipment_easy";
        s.nextpenalty = lumenkit::Random::pick(late ? c : a).value_or("");
        return;
    }
    s.nextrule = lumenkit::Random::pick(std::vector<std::string>{"easy", "medium"}).value_or("");
    // On even turns the penalty list depends on the rule just drawn: at t = 2 easy takes from a
    // and medium from b, at t = 6 easy takes from c and medium from a.
    const bool easy = s.nextrule == "easy";
    s.nextpenalty = lumenkit::Random::pick(late ? (easy ? c : a) : (easy ? a : b)).value_or("");
}

// Edits the turn that has just ended, which is also the one to come, since it names itself as
// next.
void wheelphase(NonRandomTurn& turn) {
    auto& c = ZizaRavaCommands::state();
    const std::int32_t t = ++c.turncount;
    drawcommand(t);
    const auto monster = Game::monster();
    // At 80 hp or less, of the 200 she starts with, the same turn object is renamed and comes
    // round once more with Divine Rod. The script has no entry of that name, so state and nextturn
    // have to change together.
    if (monster && monster->hp <= 80) {
        turn.equipment = {"Divine Rod"};
        turn.nextturn = {"zizarava_final_phaseprepare"};
        turn.state = "zizarava_final_phaseprepare";
        return;
    }
    static const std::vector<std::vector<std::string>> rotation = {{"Divine Sword", "Cornucopia"},
                                                                   {"Divine Hammer"},
                                                                   {"Divine Dagger"},
                                                                   {"Divine Sword"},
                                                                   {"Divine Axe"},
                                                                   {"Divine Megaphone"}};
    // The script's own Divine Sword and Cornucopia are played first, so t = 1 brings Divine
    // Hammer, and t = 6 returns to the first pair.
    turn.equipment = rotation[static_cast<std::size_t>(t % 6)];
}

void finalprepare(NonRandomTurn& turn) {
    speak(5);
    // The count goes on to serve finalphase, which has to start from zero again.
    ZizaRavaCommands::state().turncount = 0;
    ZizaRavaCommands::disable();
    turn.nextturn = {"zizarava_final_phase"};
}

void finalphase(NonRandomTurn& turn) {
    static const std::vector<std::vector<std::string>> rotation = {
        {"Meteor"}, {"Apocalypse"}, {"Absolute Zero"}, {"Mega Storm"}};
    const std::int32_t t = ++ZizaRavaCommands::state().turncount;
    // The first final turn plays the script's Meteor; its end gives t = 1 and Apocalypse, and
    // Meteor is back at t = 4.
    turn.equipment = rotation[static_cast<std::size_t>(t % 4)];
}

} // namespace

// Leaves lastturn as it was; gettemplate clears it.
void ZizaRavaEnemy::init() {
    State& s = state();
    s.firstwordmap = {};
    s.contestantresponsewordmap = {};
    s.lastwordmap = {};
    s.camera_top = 0;
    s.camera_bottom = 1200;
    s.turnlist = {};
    s.active = false;
    // When rows of one kind share a key, the last one loaded wins.
    for (const EncounterWords::Row& row : EncounterWords::load()) {
        if (row.kind == "Ziza Rava Intro") s.zizaravaintro = row.first;
        if (row.kind == "Ziza Rava") {
            s.firstwordmap[row.key] = row.first;
            s.lastwordmap[row.key] = row.second;
        }
        if (row.kind == "Contestant") s.contestantresponsewordmap[row.key] = row.first;
    }
}

std::string ZizaRavaEnemy::firstword(std::int32_t key) {
    const auto& map = state().firstwordmap;
    const auto at = map.find(key);
    return at == map.end() ? std::string() : lumenkit::S::trimspaces(at->second);
}

std::shared_ptr<templates::FighterTemplate> ZizaRavaEnemy::gettemplate() {
    State& s = state();
    auto t = templates::FighterTemplate::alloc();
    t->name = "Ziza Rava";
    t->innate = {"randomequipmentzizarava"};
    t->level = 1000;
    t->voice = "zizarava";
    t->chatvoice = "chat_zizarava";
    t->combatAnimation = "";
    t->combatanimationoffset = utils::Point::make(0, 0);
    t->firstwords = s.zizaravaintro;
    t->introisdialogue = true;
    // Her closing words are entry 7 of the first words, not an entry of lastwordmap.
    t->lastwords1 = firstword(7);
    t->alwayssaylastwords = true;
    t->health = 200;
    t->dice = 5;
    // The judgement cards fit the party as it stands at this call; a later change of party does
    // not reach the list.
    s.turnlist = script(getjudgementcards());
    s.lastturn = nullptr;
    return t;
}

NonRandomTurn::Ptr ZizaRavaEnemy::getnextturn() {
    State& s = state();
    return NonRandomTurn::walk(s.turnlist, s.lastturn);
}

void ZizaRavaEnemy::setupturn(const FighterPtr& fighter) {
    const NonRandomTurn::Ptr turn = getnextturn();
    // Without a turn or a fighter the old cards and dice stay.
    if (!turn || !fighter) return;
    if (turn->changeequipment) {
        removeallequipment(fighter);
        Game::giveequipment(fighter, turn->equipment, 1, false);
    }
    if (turn->changedice) Rules::stackenemydice({turn->dice}, true);
}

void ZizaRavaEnemy::startcombat(const FighterPtr& fighter) { setupturn(fighter); }

void ZizaRavaEnemy::startturn(const FighterPtr&) {
    if (const auto& last = state().lastturn) runstartturnscript(last->state);
}

void ZizaRavaEnemy::endturn(const FighterPtr& fighter) {
    // The end script has to come before setupturn, which deals out the cards the script has just
    // written.
    if (const auto last = state().lastturn) runendturnscript(last->state);
    setupturn(fighter);
}

void ZizaRavaEnemy::runstartturnscript(const std::string&) {}

// The name passed by endturn refers to the turn's own state string, which wheelphase may
// overwrite. Nothing may compare it after the chosen branch has run.
void ZizaRavaEnemy::runendturnscript(const std::string& name) {
    const NonRandomTurn::Ptr turn = state().lastturn;
    if (name == "zizarava_wheeloffortune") {
        if (const auto& clear = SpecialSceneryHooks::current().cleartextboxes) clear();
        speak(4);
        startwheel();
    } else if (name == "zizarava_wheeloffortune_skiptophase2testing") {
        startwheel();
    } else if (!turn) {
        return;
    } else if (name == "zizarava_wheeloffortune_phase") {
        wheelphase(*turn);
    } else if (name == "zizarava_final_phaseprepare") {
        finalprepare(*turn);
    } else if (name == "zizarava_final_phase") {
        finalphase(*turn);
    }
}

// Her cards and fixed dice go as the Jester's do.
void ZizaRavaEnemy::removeallequipment(const FighterPtr& fighter) {
    JesterEnemy::removeallequipment(fighter);
}

void ZizaRavaEnemy::endcombat() { JesterEnemy::endcombat(); }

void ZizaRavaEnemy::update() {}

} // namespace elements
