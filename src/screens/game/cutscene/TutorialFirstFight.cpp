// The warrior tutorial's first fight: the Space Marine, the rigged rolls, the reroll skill
// and the limit break.
#include <algorithm>

#include "displayobjects/sprites/ISprite.h"
#include "displayobjects/widgets/Textbox.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/state/StageSize.h"
#include "game/config/BuildConfig.h"
#include "game/cutscene/TextboxCommand.h"
#include "game/cutscene/TutorialSteps.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "game/state/TutorialSwitches.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/AlignMarker.h"
#include "lumenkit/Mouse.h"
#include "states/fight/Combat.h"

namespace {

using A = lumenkit::AlignNames;
using S = TutorialSteps;
using V = TutorialSteps::Voice;

// Halves and cuts towards zero, so 301 gives 150.
int half(double v) { return static_cast<int>(v * 0.5); }

// Where the box beside a card's middle (or a part of its height) goes.
void besidecard(const S::CardPtr& c, double dx, double part, const char* text, int halign,
                V voice = V::PLAIN, bool click = false) {
    // Without a card no box opens, so a later step that waits for all boxes to finish is not held
    // up by it.
    if (!c) return;
    // A right-aligned box is measured from the card's left edge, any other from its right edge.
    // For a card at x 800 with width 400, RIGHT with dx -200 gives 600 and LEFT with dx 200 gives
    // 1400.
    const double x = halign == A::RIGHT ? c->x + dx : c->x + c->width + dx;
    S::say(x, c->y + static_cast<int>(c->height * part), text, halign, A::CENTER, click, voice);
}

// Used for both of the player's turn ends in this fight; enemyturn and enemysecondturn2 set
// show_endturn back to false afterwards.
void endturnprompt() {
    S::say(StageSize::current().width - 500, StageSize::current().height - 200,
           "Click the [yellow]End Turn[] button|when you're ready.", A::RIGHT, A::CENTER, false,
           V::JESTER);
    S::flick(&TutorialSwitches::State::show_endturn);
}

// The arrow and the text are separate entries of the overlay list, so closealltextboxes ends both,
// while a check of the box type can tell them apart.
void damagepointer(const char* text) {
    Tutorial::showarrow(StageSize::current().widthmid + 350, 370, "right");
    S::say(StageSize::current().widthmid + 240, 300, text, A::RIGHT, A::CENTER, false);
}

void removeskillcard(const S::FighterPtr& p) {
    if (!p) return;
    const auto skill = p->getskillcard();
    // Compares pointers, so just this card goes and others of the same name would stay.
    std::erase(p->equipment, skill);
}

void removesword() {
    if (!S::player()) return Tutorial::missed("player");
    Game::smartremoveequipment(Game::get_player(), {"Sword"});
}

void setscript(const S::CardPtr& c, const char* script) {
    if (c) c->script = script;
}

// Deals a new Sword, needed because removesword takes the old one away at the end of a turn. The
// loop does not stop at the first match: with several Swords in the list the last one slides in.
// Without a player the result is null, which besidecard accepts.
S::CardPtr swordfromleft() {
    S::CardPtr sword;
    S::give("Sword");
    if (const auto p = S::player())
        for (const auto& c : p->equipment)
            if (c && c->name == "Sword") sword = c;
    S::slidein(sword, -StageSize::current().width);
    return sword;
}

// This and the following steps share one pattern: the function is called again frame after frame
// and returns early until its event, click or condition has come. Then it does its work once and
// names its successor with S::next. Work placed above the early return would be repeated every
// frame.
void preparefirstfightanimation() {
    if (!TutorialSwitches::listenforevent("fightanimationfaded")) return;
    Tutorial::clearalltextboxes();
    if (const auto m = S::monster()) {
        m->canspeakfirstwords = m->alwaysspeakfirstwords = true;
        m->firstwords = "Ahhh! A new contestant!||Time to fire up the plasma blaster again!";
        m->canspeaklastwords = false;
        m->lastwords1.clear();
        // The 23 health fits the rigged dice: the Sword deals 5, then 6, which leaves 12, and the
        // two hits of 6 under Fury bring it to 0. Changing a stacked player die or this number
        // means checking the sum again, because limitbreak5 waits for hp below 1.
        m->maxhp = m->hp = 23;
        m->combatstatoffset = -500;
    }
    const auto p = S::player();
    removeskillcard(p);
    // Stacked before the fight's first roll. The player's list has one value because he has one
    // die this turn, and the later text "Because you used a 5" relies on it.
    Rules::stackplayerdice({{5}});
    Rules::stackenemydice({{2, 3, 4}});
    if (p) p->dice = 1;
    Game::ui().playerdicexposition = static_cast<int>(StageSize::current().widthmid) - 123;
    S::next("firstfight_waitforfirstwords");
}

void waitforfirstwords() {
    if (!TutorialSwitches::listenforevent("equipmentready")) return;
    besidecard(S::card(S::player(), 0), -200, 0.5, "Drag your dice to the|sword to use it.",
               A::RIGHT, V::JESTER);
    S::next("firstfight_playerfirstturn");
}

void playerfirstturn() {
    if (!TutorialSwitches::listenforevent("equipmentused")) return;
    auto& boxes = Tutorial::state().textboxes;
    // The list was cleared when the fight was prepared, so its front is the drag prompt. It is
    // empty if there was no card to put the prompt beside, and front() must not be called then.
    if (!boxes.empty()) boxes.front()->actualtextbox->animate_out();
    damagepointer("Nice! Because you used a 5,|that did 5 damage.");
    S::next("firstfight_playerendturnbutton");
}

void endturnbutton() {
    // Waits for a click anywhere, not for the damage text to close, so the player sets the pace.
    if (!lumenkit::Mouse::leftclick()) return;
    S::say(StageSize::current().widthmid, 500, "Now, it's his turn...", A::CENTER, A::TOP, true);
    S::next("firstfight_playerendturnbutton2");
}

void endturnbutton2() {
    if (!lumenkit::Mouse::leftclick()) return;
    Tutorial::closealltextboxes();
    endturnprompt();
    S::next("firstfight_playerendturnbutton3");
}

void endturnbutton3() {
    if (!TutorialSwitches::listenforevent("playerendturn")) return;
    Tutorial::closealltextboxes();
    // Set as soon as the player has ended his turn, so that it is in place before enemyturn
    // listens for the event of the same name.
    TutorialSwitches::state().wait_beforeendturn = true;
    S::next("firstfight_enemyturn");
}

void enemyturn() {
    if (!TutorialSwitches::listenforevent("wait_beforeendturn")) return;
    // A clear rather than an animated close: the list then holds just the box opened next, and
    // enemyturn2 can wait for that one with alltextboxesfinished.
    Tutorial::clearalltextboxes();
    besidecard(S::card(S::monster(), 0), 200, 0.5,
               "Yikes. When that thing hits|zero, it's going to hurt.", A::LEFT, V::PLAIN, true);
    auto& s = TutorialSwitches::state();
    s.wait_beforeendturn = false;
    // Prepares the player's next roll while the enemy is still acting; playerturn2 comments on the
    // 1 after it was rolled.
    Rules::stackplayerdice({{1}});
    s.show_endturn = false;
    removesword();
    S::next("firstfight_enemyturn2");
}

void enemyturn2() {
    // The enemy's turn goes on only after the player has closed the warning. If the monster had no
    // card there is no box, and the step passes at once.
    if (!Tutorial::alltextboxesfinished()) return;
    states::Combat::addcommand("monstertidyup");
    S::next("firstfight_playerturn2");
}

void firstdie(const char* text) {
    const auto p = S::player();
    // A missing die is logged and the step still moves on, just without its text.
    if (!p || p->dicepool.empty() || !p->dicepool[0]) return Tutorial::missed("player die");
    const auto& d = p->dicepool[0];
    S::say(d->x + 422, d->y + 133, text, A::LEFT, A::CENTER, true);
}

void playerturn2() {
    if (!TutorialSwitches::listenforevent("playerdicerolled")) return;
    firstdie("Oh no, you rolled a 1!");
    S::next("firstfight_playerturn_introducereroll");
}

void introducereroll() {
    if (!Tutorial::alltextboxesfinished()) return;
    firstdie("It's ok, this happens from time to time.");
    S::next("firstfight_playerturn_introducereroll2");
}

void introducereroll2() {
    if (!Tutorial::alltextboxesfinished()) return;
    const auto roll = S::give("Combat Roll", true);
    S::slidein(roll, StageSize::current().width);
    // Fixes the results of the three rerolls by the use count: 0 gives 4, 1 gives 3 and anything
    // later gives 6. The texts of the next three steps name these values, so both must change
    // together. introducereroll6 puts the template's script back.
    setscript(roll, "if(e.timesused == 0){ givedice(4); } else if(e.timesused == 1){ "
                    "givedice(3); } else { givedice(6); }");
    // The card is looked up now, not when the half second is over. The Sword was removed in
    // enemyturn, so this is whatever card stands first after Combat Roll was given.
    S::later(0.5, [sword = S::card(S::player(), 0)] {
        besidecard(sword, -200, 1.0 / 3, "The Warrior has a special ability.", A::RIGHT);
        besidecard(sword, -200, 2.0 / 3, "You can reroll up to|three times a turn!", A::RIGHT,
                   V::SILENT);
    });
    S::next("firstfight_playerturn_introducereroll3");
}

S::CardPtr skillcard() {
    const auto p = S::player();
    return p ? p->getskillcard() : nullptr;
}

// After the skill's use: the old boxes close and, a moment later, the next one opens.
void afterreroll(const char* text) {
    Tutorial::closealltextboxes();
    S::later(0.4, [k = skillcard(), text] { besidecard(k, -200, 0.5, text, A::RIGHT); });
}

void introducereroll3() {
    const auto k = skillcard();
    // Tests for exactly one use, which matches the 4 that the script gives on the first use; the
    // next step does the same with 2 and the 3.
    if (!k || k->timesused != 1) return;
    afterreroll("A 4! Try again!");
    S::next("firstfight_playerturn_introducereroll4");
}

void introducereroll4() {
    const auto k = skillcard();
    if (!k || k->timesused != 2) return;
    auto& s = Tutorial::state();
    // Notes the card's right edge and a third of its height while it can still be used, since
    // introducereroll5 places its text after the last use without asking the card. For x 900, y
    // 400, width 300 and height 250 this stores 1200 and 483, and the text goes to (1400, 483).
    s.tempx = dyn::Value(static_cast<int>(k->x + k->width));
    s.tempy = dyn::Value(static_cast<int>(k->y + static_cast<int>(k->height / 3)));
    afterreroll("A 3! One more try...");
    S::next("firstfight_playerturn_introducereroll5");
}

// Anything but a number reads as 0, so the text still gets a place if nothing was stored.
double temp(const dyn::Value& v) { return v.isNumber() ? v.asNumber() : 0; }

void introducereroll5() {
    const auto k = skillcard();
    // After the third use the card is no longer ready, and that is the signal here instead of a
    // count.
    if (!k || k->ready) return;
    Tutorial::closealltextboxes();
    S::later(0.4, [] {
        const auto& s = Tutorial::state();
        S::say(temp(s.tempx) + 200, temp(s.tempy), "A 6! Perfect!", A::LEFT, A::CENTER, false);
    });
    S::next("firstfight_playerturn_introducereroll6");
    // Holds back the next step for a second, so the "A 6!" text, which opens after 0.4 seconds,
    // can be read before the Sword arrives.
    Tutorial::state().delay = 1.0;
}

void introducereroll6() {
    // Ends the rigged rerolls: from here the card runs the script of its template again.
    if (const auto k = skillcard())
        if (const auto t = Gamedata::getequipmenttemplate("Combat Roll")) k->script = t->script;
    const auto sword = swordfromleft();
    S::later(0.5, [sword] {
        besidecard(sword, 200, 1.0 / 3, "Alright, let's use it|on our Sword!", A::LEFT, V::JESTER);
    });
    // Drops events logged so far. An "equipmentused" left from before would let introducereroll7
    // announce the damage before the Sword was used.
    TutorialSwitches::clearevents();
    S::next("firstfight_playerturn_introducereroll7");
}

void introducereroll7() {
    if (!TutorialSwitches::listenforevent("equipmentused")) return;
    Tutorial::closealltextboxes();
    damagepointer("Bam! 6 damage!");
    S::next("firstfight_playerturn_introducereroll8");
}

void introducereroll8() {
    if (!lumenkit::Mouse::leftclick()) return;
    Tutorial::closealltextboxes();
    // Stacked before the prompt to end the turn, so the values are ready when the enemy rolls for
    // his second turn.
    Rules::stackenemydice({{6, 3, 4}});
    endturnprompt();
    S::next("firstfight_playerturn_introducereroll9");
}

void slidestats(const S::FighterPtr& p) {
    // Starts the player's stats 500 away and lets the tween bring the offset to 0. The time
    // shrinks with the game speed: at speed 2 it takes half a second. The getter and setter hold
    // the fighter weakly, so if he is gone they read 0 and write nothing.
    p->combatstatoffset = 500;
    kit::tween::Tweens::Spec spec;
    spec.seconds = 1.0 / BuildConfig::state().speed;
    std::weak_ptr<elements::Fighter> weak = p;
    kit::tween::Tweens::shared().to(p,
                                    {{"combatstatoffset",
                                      [weak] {
                                          const auto f = weak.lock();
                                          return f ? f->combatstatoffset : 0.0;
                                      },
                                      [weak](double v) {
                                          if (const auto f = weak.lock())
                                              f->combatstatoffset = static_cast<int>(v);
                                      },
                                      0}},
                                    std::move(spec));
}

void introducereroll9() {
    if (!TutorialSwitches::listenforevent("playerendturn")) return;
    Tutorial::closealltextboxes();
    auto& s = TutorialSwitches::state();
    // Must be on before slidestats, as the slide is how the stats come into view.
    s.show_playerstats = true;
    if (const auto p = S::player()) slidestats(p);
    s.wait_beforeendturn = true;
    removesword();
    // The second wait is started inside the first, so "Uh oh..." opens after 2.5 seconds and the
    // list is cleared after 5. The cleared list counts as finished, which satisfies the check in
    // enemysecondturn.
    S::later(
        2.5,
        [m = S::card(S::monster(), 0)] {
            besidecard(m, 100, 0.5, "Uh oh...", A::LEFT);
            S::later(
                2.5, [] { Tutorial::clearalltextboxes(); }, true);
        },
        true);
    S::next("firstfight_enemy_secondturn");
}

void enemysecondturn() {
    if (!Tutorial::alltextboxesfinished()) return;
    S::later(
        2.0,
        [] {
            S::say(StageSize::current().widthmid, StageSize::current().height - 200, "Ouch.",
                   A::CENTER, A::BOTTOM, true);
            S::next("firstfight_enemy_secondturn2");
        },
        true);
    // Parks the script under a name that has no entry in the table below. Otherwise this step
    // would run again each frame and schedule another "Ouch." until the two seconds were over; the
    // callback above sets the real successor.
    S::next("nothing");
}

// Above the player's limit break.
S::Place limitbreak() {
    // For a graphic 301 wide and a player at (100, 500) the result is 150 + 100 + 780 = 1030 and
    // 620. A missing graphic counts as width 0, a missing player gives (0, 0).
    const auto p = S::player();
    if (!p) return {0, 0};
    const double w = p->graphic ? p->graphic->get_width() : 0;
    return {static_cast<double>(static_cast<int>(half(w) + p->x + 780)),
            static_cast<double>(static_cast<int>(p->y + 120))};
}

void enemysecondturn2() {
    if (!Tutorial::alltextboxesfinished()) return;
    const S::Place at = limitbreak();
    Tutorial::showarrow(at.x, at.y - 25, "down");
    S::say(at.x, at.y - 175, "When you take damage, it charges|up your [yellow]Limit Break[]...",
           A::CENTER, A::BOTTOM, false, V::JESTER);
    auto& s = TutorialSwitches::state();
    s.wait_beforeendturn = s.show_endturn = false;
    removeskillcard(S::player());
    // Holds off the player's dice for the coming turn, so that he has Fury to click first;
    // limitbreak2 lifts it again. Set before the command that lets the fight go on.
    s.prevent_dicerolls = true;
    states::Combat::addcommand("monstertidyup");
    S::next("firstfight_player_limitbreak");
}

void limitbreak1() {
    if (!lumenkit::Mouse::leftclick()) return;
    // closealltextboxes would also take the arrow. Only the timed text goes, and the arrow keeps
    // pointing at the limit break while the new text asks for the click.
    for (const auto& box : Tutorial::state().textboxes)
        if (box->type == TextboxCommand::TIMEDBOX) box->actualtextbox->animate_out();
    const S::Place at = limitbreak();
    S::say(at.x, at.y - 175, "Click on [Yellow]Fury[] to use it!", A::CENTER, A::BOTTOM, false,
           V::JESTER);
    S::next("firstfight_player_limitbreak2");
}

void limitbreak2() {
    const auto p = S::player();
    // Waits for the status itself, so clicks elsewhere do not move the script on.
    if (!p || !p->hasstatus("fury")) return;
    Tutorial::closealltextboxes();
    const auto sword = swordfromleft();
    S::later(0.5, [sword] {
        besidecard(sword, 200, 0.5, "We're all charged up!|Rwrarrrrr!", A::LEFT);
        // The switch is lifted and the 6 stacked before the roll below, which needs both. The
        // player is fetched again here because half a second has passed.
        TutorialSwitches::state().prevent_dicerolls = false;
        Rules::stackplayerdice({{6}});
        // The player's own die on his side of the board, rigged as a turn's roll is.
        if (const auto f = S::player()) f->rolldice(1, A::BOTTOM, 0, 0, "diceroll", true);
    });
    S::next("firstfight_player_limitbreak3");
}

void limitbreak3() {
    // Fury makes the Sword strike twice, so this step and the next each wait for an
    // "equipmentused".
    if (!TutorialSwitches::listenforevent("equipmentused")) return;
    Tutorial::closealltextboxes();
    S::say(StageSize::current().widthmid + 240, 300, "Bam!", A::RIGHT, A::CENTER, false);
    S::next("firstfight_player_limitbreak4");
}

void limitbreak4() {
    if (!TutorialSwitches::listenforevent("equipmentused")) return;
    // The first "Bam!" stays open; this one appears 140 further right and 200 lower, clear of it.
    S::say(StageSize::current().widthmid + 380, 500, "Bam!", A::RIGHT, A::CENTER, false);
    S::next("firstfight_player_limitbreak5");
}

void limitbreak5() {
    const auto m = S::monster();
    // Without a monster the step keeps waiting, as nothing shows that the fight is won.
    if (!m || m->hp >= 1) return;
    S::later(1.0, [] {
        Tutorial::closealltextboxes();
        TutorialSwitches::state().show_statusbar = true;
        // Gives back the skill card that enemysecondturn2 took away, then sets two dice and ends
        // the stacked rolls, so that the play after this fight is no longer rigged.
        S::give("Combat Roll", true);
        if (const auto p = S::player()) p->dice = 2;
        S::stackoff();
        S::next("firstfight_player_wincombat");
    });
    // As in enemysecondturn, keeps this step from scheduling its ending again on each frame of the
    // one second wait.
    S::next("nothing");
}

// The names must match the strings given to S::next letter for letter. The compiler does not check
// this, and a name without an entry leaves the script standing still, which the steps use on
// purpose with "nothing".
constexpr S::Step kFirstFight[] = {
    {"preparefirstfightanimation", &preparefirstfightanimation},
    {"firstfight_waitforfirstwords", &waitforfirstwords},
    {"firstfight_playerfirstturn", &playerfirstturn},
    {"firstfight_playerendturnbutton", &endturnbutton},
    {"firstfight_playerendturnbutton2", &endturnbutton2},
    {"firstfight_playerendturnbutton3", &endturnbutton3},
    {"firstfight_enemyturn", &enemyturn},
    {"firstfight_enemyturn2", &enemyturn2},
    {"firstfight_playerturn2", &playerturn2},
    {"firstfight_playerturn_introducereroll", &introducereroll},
    {"firstfight_playerturn_introducereroll2", &introducereroll2},
    {"firstfight_playerturn_introducereroll3", &introducereroll3},
    {"firstfight_playerturn_introducereroll4", &introducereroll4},
    {"firstfight_playerturn_introducereroll5", &introducereroll5},
    {"firstfight_playerturn_introducereroll6", &introducereroll6},
    {"firstfight_playerturn_introducereroll7", &introducereroll7},
    {"firstfight_playerturn_introducereroll8", &introducereroll8},
    {"firstfight_playerturn_introducereroll9", &introducereroll9},
    {"firstfight_enemy_secondturn", &enemysecondturn},
    {"firstfight_enemy_secondturn2", &enemysecondturn2},
    {"firstfight_player_limitbreak", &limitbreak1},
    {"firstfight_player_limitbreak2", &limitbreak2},
    {"firstfight_player_limitbreak3", &limitbreak3},
    {"firstfight_player_limitbreak4", &limitbreak4},
    {"firstfight_player_limitbreak5", &limitbreak5},
};

} // namespace

// The span points at a constexpr array at namespace scope, so it stays valid for the whole run.
std::span<const TutorialSteps::Step> TutorialSteps::firstfight() { return kFirstFight; }
