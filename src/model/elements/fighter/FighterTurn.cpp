/*
 * Runs a fighter's turn: setting up its start, rolling and placing dice, applying the statuses
 * that act on dice and cards, and closing the turn. A roll copies the status amounts into
 * RollCounters, spends those copies on the new dice one by one, and settles the statuses
 * themselves afterwards. Dice live in dicepool, and a die lying on a card is held by that card as
 * well. Much of the visible effect comes later through tweens and delayed calls, which hold weak
 * pointers because the fighter, die or card may be gone by then. The order of steps matters
 * throughout, since later ones read what earlier ones reset.
 */
#include <algorithm>

#include "elements/dice/Dice.h"
#include "elements/dice/RestingDice.h"
#include "elements/equipment/Equipment.h"
#include "elements/motion/FieldSlide.h"
#include "elements/fighter/Fighter.h"
#include "elements/fighter/FighterHooks.h"
#include "elements/special/Monstermode.h"
#include "elements/statuses/Innate.h"
#include "elements/statuses/StatusApply.h"
#include "elements/statuses/StatusEffect.h"
#include "game/config/AnimationPace.h"
#include "game/config/BuildConfig.h"
#include "game/state/TutorialSwitches.h"
#include "elements/turns/Fight.h"
#include "game/state/Game.h"
#include "game/script/Script.h"
#include "game/data/Rules.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/AlignMarker.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"
#include "game/state/StageSize.h"
#include "elements/motion/StageEffects.h"

namespace elements {

namespace {

using CS = Fight;
constexpr std::int32_t BOTTOM = lumenkit::AlignNames::BOTTOM;
double screenw() { return StageSize::current().width; }
double screenh() { return StageSize::current().height; }

// Treats each position as the corner of a 240 by 240 box. Boxes that only touch do not overlap: x
// of 0 and 240 in the same row are both fine.
bool overlaps(double x, double y, const std::vector<std::pair<double, double>>& occupied) {
    return std::any_of(occupied.begin(), occupied.end(), [&](const auto& p) {
        return x < p.first + 240 && p.first < x + 240 && y < p.second + 240 && p.second < y + 240;
    });
}

// The fighter goes with its hooks: the role table makes it self, the other fighter target.
void runscript(const std::string& script, const std::string& kind, const Fighter::Ptr& fighter,
               const Fighter::CardPtr& card = nullptr) {
    if (!script.empty()) Script::rungamescript(script, kind, fighter, card);
}

// One turn hook: the fighter's own script, the run's extra rule scripts (the player's only;
// with the fighter at a turn's start, with no fighter at its end), then each card's script
// (the deck's too at a turn's start). Lists are copied: a script may change them.
void runturnscripts(Fighter& f, const std::string& own, const char* kind,
                    const std::vector<std::string>& rulescripts, std::string Equipment::*cardscript,
                    const char* cardkind, std::vector<Fighter::CardPtr> cards,
                    bool rulesseefighter = true) {
    // Scripts can change the game's state, so an owning pointer is held to keep the fighter alive
    // until the last script has run.
    const auto me = std::static_pointer_cast<Fighter>(f.shared_from_this());
    runscript(own, kind, me);
    if (f.isplayer)
        for (const std::string& s : std::vector<std::string>(rulescripts))
            runscript(s, kind, rulesseefighter ? me : nullptr);
    for (const Fighter::CardPtr& c : cards) runscript((*c).*cardscript, cardkind, me, c);
}

} // namespace

// Clears what the last turn left, then readies cards and statuses, then runs the scripts. History
// is saved before anything is reset, and the scripts come near the end so that they find the new
// turn's cards, statuses and spare dice already in place.
void Fighter::startturn() {
    saveturnhistory("startturn");
    // A new array is made instead of emptying the old one, so anyone still holding last turn's
    // history keeps it intact.
    equipmenthistory = std::make_shared<dyn::Array>();
    CS::State& c = CS::state();
    Game::RunState& g = Game::state();
    if (isplayer) {
        c.turn = "player";
        // Only the player's turn moves these two, so turncount counts rounds and not single turns;
        // stackdice picks its sequence by it.
        --c.fleedelay;
        ++c.turncount;
        // With the reset rule on, each turn begins at the first face of its sequence; otherwise
        // the position carries over from the turn before.
        if (g.rules_stackplayerdice_resetsequence) g.rules_stackplayerdice_index = 0;
    } else {
        c.turn = "monster";
        if (g.rules_stackenemydice_resetsequence) g.rules_stackenemydice_index = 0;
    }
    doendturnnow = false;
    roll_total = roll_totaldice = roll_realtotal = 0;
    roll_barposition = 0;
    roll_jackpot = roll_offset = roll_range = 0;
    roll_error = false;
    roll_jackpotbonus = 1;
    if (name == "Robot") Game::robotrelockequipment(self());
    layoutstartturn();
    // The old dice are disposed of before the pool lets go of them, and the spare dice below must
    // come after this or they would be cleared too.
    for (const DicePtr& d : dicepool) d->dispose();
    dicepool.clear();
    lastequipmentused = nullptr;
    layoutstartturncards();
    prepequipment();
    reset_readynextturn();
    dropturnstatuses(&StatusEffect::remove_at_startturn);
    // Read after the statuses that end at turn start have gone, so a confusion that has just run
    // out no longer counts.
    c.isconfused = hasstatus("confuse");
    resetskills();
    equipmentused = 0;
    if (hasstolencard) stealcard();
    if (layout != EquipmentLayout::SPELLBOOK && name == "Robot")
        if (CardPtr card = getskillcard(); card && card->name == "Robot Request")
            FighterHooks::call(FighterHooks::current().clearrobotrequest, *card);
    if (isplayer && Rules::state().monstermode) Monstermode::startturn(*this);
    for (const CardPtr& card : equipment) createsparedice(card);
    runbeforestartturnscripts();
    Innate::check(self(), "startturn");
}

// Gives a ready card its built-in dice. A slot that already holds a die is passed over, so calling
// this again for the same card does not double them.
void Fighter::createsparedice(const CardPtr& card) {
    if (!card || !card->ready || card->slots.empty()) return;
    const Game::UiState& g = Game::ui();
    for (std::size_t i = 0; i < card->slots.size(); ++i) {
        if (!Game::diceslotissparedice(card->slots[i])) continue;
        if (i < card->assigneddice.size() && card->assigneddice[i]) continue;
        auto die = std::make_shared<Dice>();
        die->basevalue = Game::diceslotissparedice_getnum(card->slots[i]);
        die->assignedposition = static_cast<std::int32_t>(i);
        die->highlight = 0;
        if (i < card->slotpositions.size() && card->slotpositions[i]) {
            die->x = card->slotpositions[i]->x + card->x + g.dicexoffset;
            die->y = card->slotpositions[i]->y + card->y + g.diceyoffset;
        }
        die->inlerp = false;
        die->assigned = card;
        die->owner = shared_from_this();
        // The list of assigned dice may be shorter than the slots. For slot 2 on an empty list it
        // grows to three entries, the first two null, which means no die there.
        if (card->assigneddice.size() < i + 1) card->assigneddice.resize(i + 1);
        // The die is recorded in the card's slot, in the pool and through its own assigned
        // pointer. That last link is what keeps remainingdice from counting it as free.
        card->assigneddice[i] = die;
        dicepool.push_back(die);
    }
}

// Makes a new card from the name of a random card of the opponent, whose own card stays where it
// is. Skill cards cannot be picked, and with no opponent, no candidates or a name that makes no
// card, stolencard is left as it was.
void Fighter::stealcard() {
    auto opponent = isplayer ? Game::monster() : Game::player();
    if (!opponent) return;
    std::vector<std::string> names;
    for (const CardPtr& card : opponent->equipment)
        if (card->skillcard.empty()) names.push_back(card->name + card->namemodifier);
    if (names.empty()) return;
    lumenkit::Random::shuffle(names);
    std::string picked = *lumenkit::Random::pick(names);
    if (picked.find('-') != std::string::npos)
        picked = lumenkit::S::trimspaces(lumenkit::S::getroot(picked, "-"));
    CardPtr card = Equipment::makeorreport(picked);
    if (!card) return;
    // A countdown card takes up the count remembered under its name, if there is one, so stealing
    // it does not start the countdown afresh.
    if (card->countdown >= 1)
        if (auto at = CS::state().countdownmemory.find(card->name);
            at != CS::state().countdownmemory.end())
            card->remainingcountdown = at->second;
    card->ready = true;
    card->equippedby = shared_from_this();
    card->shockedtype = DiceSlotType::NORMAL;
    card->shockedsetting = 0;
    card->removedice();
    card->initialpos = utils::Point::make(0, 0);
    card->finalpos = utils::Point::make(0, 0);
    double placeholderheight = card->height;
    // The new card lines up with the card in the fighter's equipment that is marked as stolen, and
    // takes its height for the starting offset. If several are marked, the last one decides.
    for (const CardPtr& own : equipment)
        if (own->stolencard) {
            card->x = card->finalpos->x = card->initialpos->x = own->x;
            placeholderheight = own->height;
        }
    // Starts the card off stage, above it on the player's turn and below it otherwise. With a
    // height of 200 that is y = -300, or 100 past the bottom edge.
    card->y = CS::state().turn == "player" ? -(placeholderheight * 1.5)
                                           : placeholderheight * 0.5 + screenh();
    // The resting place is centred vertically: a card 200 high on a stage 1000 high ends at y =
    // 400.
    card->initialpos->y = card->finalpos->y = screenh() / 2 - card->height * 0.5;
    card->playinganimation = true;
    const double speed = BuildConfig::state().speed;
    kit::tween::Tweens::Spec spec;
    spec.seconds = 0.5 / (AnimationPace::current().animationspeed * speed);
    spec.delay = 1.6 / speed;
    std::weak_ptr<Equipment> weak = card;
    spec.complete = [weak] {
        if (auto c = weak.lock()) c->playinganimation = false;
    };
    kit::tween::Tweens::shared().to(card, {FieldSlide::property("y", card->y, card->finalpos->y)},
                                    std::move(spec));
    stolencard = card;
}

// A status that lasts until a turn's start or end goes then, its tooltip with it, unless the
// fighter gave it itself this turn.
void Fighter::dropturnstatuses(bool StatusEffect::*lasts) {
    // Goes by index because dropstatus erases from the list being walked. After a drop the next
    // status has moved into position i, so i must not advance.
    for (std::size_t i = 0; i < status.size();) {
        StatusPtr s = status[i];
        if (!((*s).*lasts)) {
            ++i;
        } else if (s->selfinflicted) {
            // The mark is used up here, so the status is spared once and goes at the next matching
            // call.
            s->selfinflicted = false;
            ++i;
        } else {
            dropstatus(s);
        }
    }
}

// Finds a free spot for one die, then starts it off stage so that it can slide in. The result goes
// into occupied, so the next die of the same roll avoids it.
void Fighter::placedie(Dice& die, std::int32_t i, std::int32_t position,
                       std::vector<std::pair<double, double>>& occupied) {
    double x, y;
    if (position != BOTTOM) {
        // Fills rows from right to left: 2040, 1740 and so on down to 240, seven to a row, then
        // the next row 300 lower.
        x = 2040, y = 120;
        // Every shift can land on a box that was already checked, so the search repeats until a
        // full pass moves nothing.
        for (bool moved = true; moved && x > 0 && y > 0;) {
            moved = false;
            for (std::size_t k = 0; k < occupied.size(); ++k)
                if (overlaps(x, y, {occupied[k]})) {
                    moved = true;
                    if ((x -= 300) <= 60) x = 2040, y += 300;
                }
        }
    } else {
        // Here the die's index in the roll gives the first try, and a blocked die moves right by
        // 300. On reaching 3300 it goes back to 1596, one row higher; the search gives up when y
        // is no longer above 0.
        x = (i % RestingDice::ROW) * RestingDice::STEP + Game::ui().playerdicexposition;
        y = screenh() - Game::ui().playerdiceyposition;
        for (bool moved = true; moved && x > 0 && y > 0;) {
            moved = false;
            for (std::size_t k = 0; k < occupied.size(); ++k)
                if (overlaps(x, y, {occupied[k]})) {
                    moved = true;
                    if ((x += 300) >= 3300) x = 1596, y -= 300;
                }
        }
    }
    // Keeps the whole 240 box on the stage even if the search ended outside it.
    die.targetx = std::min(std::max(x, 0.0), screenw() - 240);
    die.targety = std::min(std::max(y, 0.0), screenh() - 240);
    die.x = die.targetx;
    die.y = position != BOTTOM ? -270 : screenh() + 30;
    occupied.emplace_back(die.targetx, die.targety);
}

namespace {

// The status counters a roll spends, read before any die exists.
struct RollCounters {
    // These are copies to count down; changing them does not touch the statuses.
    std::int32_t ice = 0, altice = 0, fire = 0, altfire = 0, blind = 0, lock = 0, altlock = 0;
    bool hadblind = false, hadlock = false, altconfuse = false;
};

// The Robot's ice, fire and alternate lock are not read, so they stay 0 and have no effect on its
// roll.
RollCounters readcounters(Fighter& f, bool robot) {
    RollCounters c;
    if (!robot) {
        c.ice = f.statusvalue("ice");
        c.altice = f.statusvalue("alternate_ice");
        c.fire = f.statusvalue("fire");
        c.altfire = f.statusvalue("alternate_fire");
    }
    c.blind = f.statusvalue("blind");
    if (robot && f.hasstatus("blind") && !f.hasstatus("robotblinded"))
        f.addstatus("robotblinded", 1);
    c.altconfuse = f.hasstatus("alternate_confuse");
    c.lock = f.statusvalue("lock");
    if (!robot) {
        c.altlock = f.statusvalue("alternate_lock");
        // The amount now lives only in the counter. The status entry stays in the list, so
        // rolldice can still ask hadstatus about it later.
        if (f.hasstatus("alternate_lock")) f.getstatus("alternate_lock")->value = 0;
    }
    // Remembered now because the counters themselves may reach 0 while the dice are being marked.
    c.hadblind = c.blind > 0;
    c.hadlock = c.lock > 0;
    return c;
}

// Spends the counters on one new die, in creation order.
void marknewdie(Dice& die, RollCounters& c, double& delay) {
    // Each counter gives at most one point to a die, while alternate confusion blinds every new
    // die without being used up. Each animation pushes the delay on by 0.25 so that they play in
    // turn: with lock 1, fire 2 and a delay of 0.6, the first die locks at 0.6 and burns at 0.85,
    // the second burns at 1.1.
    if (c.blind > 0) --c.blind, die.blind = true;
    if (c.altconfuse) die.blind = true;
    if (c.lock > 0) die.animate("lock", delay), --c.lock, delay += 0.25;
    if (c.altlock > 0) --c.altlock, die.priority = true, delay += 0.25;
    if (c.altfire > 0) die.animate("alternate_fire", delay), --c.altfire, delay += 0.25;
    if (c.fire > 0) die.animate("fire", delay), --c.fire, delay += 0.25;
}

bool inrange(const std::vector<std::int32_t>& range, std::int32_t v) {
    return std::find(range.begin(), range.end(), v) != range.end();
}

// The stacked-dice rule of one side: the turn's sequence gives the new dice their faces.
void stackdice(const std::vector<Fighter::DicePtr>& rolled, bool on, bool loop,
               const std::vector<std::vector<std::int32_t>>& sequences, std::int32_t& index) {
    if (!on || sequences.empty()) return;
    // Turns count from 1 and sequences from 0; a turncount below 1 also uses the first sequence.
    const auto turn = static_cast<std::size_t>(std::max(0, CS::state().turncount - 1));
    if (!loop && turn >= sequences.size()) return;
    // With looping on, the sequences repeat: given three of them, turn 5 uses the second. Without
    // it, dice keep their rolled faces once the sequences run out.
    const auto& sequence = sequences[turn % sequences.size()];
    if (sequence.empty()) return;
    // The index belongs to the caller and outlives this roll, so a later roll goes on where this
    // one stopped. With faces 6, 1, 3, a roll of two gives 6 and 1, and the next die gets 3.
    for (const auto& d : rolled)
        d->basevalue = sequence[static_cast<std::size_t>(index++) % sequence.size()];
}

} // namespace

// Both kinds of ice act on the whole pool and not just the new dice. The first freezes one die per
// point, highest first, and whatever finds no die stays in ice for the caller to settle.
void Fighter::freezeroll(std::int32_t& ice, std::int32_t altice, double& delay) {
    const double speed = BuildConfig::state().speed;
    if (ice > 0) {
        // Waits for the dice to land: five dice at speed 1 add one second.
        delay += static_cast<double>(dicepool.size()) / speed * 0.2;
        for (; ice > 0; --ice) {
            DicePtr d = Game::gethighestunfrozendice(dicepool);
            if (!d) break;
            d->frozen = true;
            d->animate("ice", delay);
            delay += 0.25;
        }
    }
    if (altice <= 0) return;
    // Alternate ice holds the dice that have no animation yet and plays its effect once per point,
    // 0.15 apart, before thawing the pool. With 3 points at speed 1, the effect plays at t, t +
    // 0.15 and t + 0.3, and the thaw comes at t + 0.45.
    const double t = 0.2 / speed + delay;
    for (const DicePtr& d : dicepool)
        if (d->animation.empty()) d->frozen = true;
    std::weak_ptr<Fighter> who = self();
    for (std::int32_t k = 0; k < altice; ++k)
        Game::delaycall(
            [who] {
                auto f = who.lock();
                if (!f) return;
                Game::sfx("_dicefreeze");
                for (const DicePtr& d : f->dicepool)
                    if (d->frozen) d->animate("alternate_ice");
            },
            t + k * 0.15 / speed);
    Game::delaycall(
        [who] {
            if (auto f = who.lock())
                for (const DicePtr& d : f->dicepool) d->frozen = false;
        },
        t + altice * 0.15 / speed);
}

void Fighter::countertriggers() {
    auto player = Game::player();
    const bool ismonster = Game::get_monster().get() == this;
    // Checks each face of the die in turn, against the fighter's own counters and, when the
    // monster rolls, against the player's triggers.
    for (std::int32_t n = 1; n <= 6; ++n) {
        const std::string digit = std::to_string(n);
        auto showing = [&](const DicePtr& d) { return d->basevalue == n; };
        if (hasstatus("counter_" + digit))
            for (const DicePtr& d : dicepool)
                if (showing(d)) d->locked = true;
        if (hasstatus("alternate_counter_" + digit)) {
            std::int32_t k = 0;
            for (const DicePtr& d : dicepool)
                if (showing(d)) d->priority = true, ++k;
            // The status is added so that it is present and shown, then its value is lowered by
            // the same amount, since these dice have already been given priority.
            if (k >= 1) {
                addstatus("alternate_lock", k);
                if (auto s = getstatus("alternate_lock")) s->value -= k;
            }
        }
        if (!ismonster || !player) continue;
        // Every matching die in the pool counts: with dice_trigger_4 on the player, three fours
        // give three bonus dice.
        const auto k = std::count_if(dicepool.begin(), dicepool.end(), showing);
        if (player->hasstatus("dice_trigger_" + digit))
            for (long i = 0; i < k; ++i) ++player->bonusdice, StageEffects::shake();
        if (player->hasstatus("alternate_dice_trigger_" + digit))
            for (long i = 0; i < k; ++i) player->addstatus("stash" + digit, 1);
    }
}

// Creates, marks, places and rolls the dice, then lets the statuses and rules act on the result.
// With rolls switched off by the tutorial it returns an empty list before any status is read, so
// callers must not assume that a die came back.
std::vector<Fighter::DicePtr> Fighter::rolldice(std::int32_t count, std::int32_t position,
                                                double startx, double starty,
                                                const std::string& sound, bool turnroll) {
    if (TutorialSwitches::state().prevent_dicerolls) return {};
    Game::RunState& g = Game::state();
    g.dicetoplace = count;
    g.diceplaced = 0;
    const bool robot = name == "Robot";
    RollCounters c = readcounters(*this, robot);
    double delay = 0.6;
    std::vector<std::pair<double, double>> occupied;
    // A die still sliding is counted at its destination, otherwise a new die could be sent to the
    // same place.
    for (const DicePtr& d : dicepool)
        occupied.emplace_back(d->playinganimation ? d->targetx : d->x,
                              d->playinganimation ? d->targety : d->y);
    const double speed = BuildConfig::state().speed;
    std::vector<DicePtr> rolled;
    for (std::int32_t i = 0; i < count; ++i) {
        auto die = std::make_shared<Dice>(screenw(), screenh());
        die->owner = shared_from_this();
        marknewdie(*die, c, delay);
        placedie(*die, i, position, occupied);
        kit::tween::Tweens::Spec spec;
        spec.seconds = 0.5 / speed;
        spec.delay = i * 0.2 / speed;
        std::weak_ptr<Dice> weak = die;
        // The count goes up even if the die is gone by then, so diceplaced can still reach
        // dicetoplace.
        spec.complete = [weak] {
            if (auto d = weak.lock()) d->playinganimation = false;
            ++Game::state().diceplaced;
        };
        die->playinganimation = true;
        std::vector<kit::tween::Tweens::Property> props{
            FieldSlide::property("y", die->y, die->targety)};
        // A startx of 0 means that no start point was given, and the die slides in from the edge
        // chosen by placedie; starty is then ignored.
        if (startx != 0) {
            die->x = startx;
            die->y = starty;
            props.push_back(FieldSlide::property("x", die->x, die->targetx));
        }
        kit::tween::Tweens::shared().to(die, std::move(props), std::move(spec));
        // The face must be rolled before the ignite rule looks at it, and before freezeroll picks
        // the highest dice.
        die->roll(shared_from_this());
        if (Rules::state().ignitedice && inrange(Rules::state().igniterange, die->basevalue))
            die->animate("fire", delay), delay += 0.25;
        rolled.push_back(die);
        dicepool.push_back(die);
    }
    Game::sfx(sound);
    freezeroll(c.ice, c.altice, delay);
    countertriggers();
    // The counters now hold what was left over after the dice took their share.
    spendcounters(c.hadblind, c.hadlock, count,
                  {{"ice", c.ice}, {"alternate_fire", c.altfire}, {"fire", c.fire}});
    if (turnroll) stackroll(rolled);
    // Uses hadstatus because the value of alternate_lock was set to 0 when the counters were read.
    if (!robot && hadstatus("alternate_lock"))
        for (const DicePtr& d : dicepool) d->locked = true;
    Game::updatedicehistory(rolled);
    return rolled;
}

// The Robot pays one point of blind and lock per die rolled. Its value may fall below 0, which
// hasstatus treats as not having it. For others, blind ends entirely after one roll, and points
// that no die could take are subtracted: fire 3 on two dice takes off 1 here.
void Fighter::spendcounters(bool hadblind, bool hadlock, std::int32_t count,
                            const std::vector<std::pair<const char*, std::int32_t>>& left) {
    if (name == "Robot") {
        if (hadblind && hasstatus("blind")) getstatus("blind")->value -= count;
        if (hadlock && hasstatus("lock")) getstatus("lock")->value -= count;
        return;
    }
    if (hadblind && hasstatus("blind")) getstatus("blind")->value = 0;
    for (const auto& [kind, n] : left)
        if (n > 0 && hasstatus(kind)) getstatus(kind)->value -= n;
}

// The debug faces go on first, repeating as needed, so 6 and 1 on three dice give 6, 1, 6. A
// stacking rule that applies then overwrites them.
void Fighter::stackroll(const std::vector<DicePtr>& rolled) {
    const BuildConfig::State& b = BuildConfig::state();
    if (b.debug_testdiceroll && !b.debug_testdicerolldice.empty())
        for (std::size_t i = 0; i < rolled.size(); ++i)
            rolled[i]->basevalue = b.debug_testdicerolldice[i % b.debug_testdicerolldice.size()];
    Game::RunState& g = Game::state();
    const Rules::State& r = Rules::state();
    const std::string& turn = CS::state().turn;
    if (turn == "monster")
        stackdice(rolled, g.rules_stackenemydice, g.rules_stackenemydice_loopsequence,
                  r._stackenemydice, g.rules_stackenemydice_index);
    else if (turn == "player")
        stackdice(rolled, g.rules_stackplayerdice, g.rules_stackplayerdice_loopsequence,
                  r._stackplayerdice, g.rules_stackplayerdice_index);
}

void Fighter::reset_readynextturn() {
    for (const CardPtr& c : equipment) {
        c->availablethisturn = true;
        // A card barred from the next turn misses exactly one: it is made unavailable now, and its
        // mark is set back so that the following turn frees it.
        if (!c->availablenextturn) c->availablenextturn = true, c->availablethisturn = false;
    }
}

void Fighter::runbeforestartturnscripts() {
    runturnscripts(*this, scriptbeforestartturn, "fighter_scriptbeforestartturn",
                   Rules::state().extrascript_beforestartturn, &Equipment::scriptbeforestartturn,
                   "equipment_scriptbeforestartturn", scriptcards());
}

void Fighter::runonstartturnscripts() {
    runturnscripts(*this, scriptonstartturn, "fighter_scriptonstartturn",
                   Rules::state().extrascript_onstartturn, &Equipment::scriptonstartturn,
                   "equipment_scriptonstartturn", scriptcards());
}

// The end scripts run before the statuses take effect and expire, so they still see them. History
// is saved last and so records the fighter after all of that.
void Fighter::endturn() {
    Innate::check(self(), "endturn");
    clearboard();
    if (isplayer && Rules::state().monstermode) Monstermode::endturn(*this);
    runturnscripts(*this, scriptendturn, "fighter_scriptendturn",
                   Rules::state().extrascript_endturn, &Equipment::scriptendturn,
                   "equipment_scriptendturn", equipment, false);
    StatusApply::endturn(*this);
    dropturnstatuses(&StatusEffect::remove_at_endturn);
    saveturnhistory("startturn");
}

// A status the fighter gave itself this turn outlasts the turn's end once.
void Fighter::endturnnow() {
    doendturnnow = true;
    Game::sfx("clicked_nextturn");
    TutorialSwitches::reportevent("playerendturn");
    CS::state().equipmentfreeze = 0;
    CS::addcommand("wait", "playerequipmentanimating");
    CS::addcommand("playertidyup");
}

// The cards a curse may reach, in random order; taken from the back.
std::vector<Fighter::CardPtr> Fighter::cursecandidates() const {
    std::vector<CardPtr> cards;
    // Leaves out skill cards, cards unavailable this turn and once-per-battle cards that have been
    // used, since a curse on those would be wasted.
    for (const CardPtr& c : equipment)
        if (c->skillcard.empty() && c->availablethisturn &&
            !(c->onceperbattle && c->usedthisbattle))
            cards.push_back(c);
    return lumenkit::Random::shuffle(cards);
}

// The card-cursing statuses become card animations, which put the curse on when they play.
bool Fighter::applyequipmentcurses() {
    bool cursed = false;
    if (hasstatus("alternate_poison")) {
        cursed = true;
        std::vector<CardPtr> cards = cursecandidates();
        if (!cards.empty()) cards.back()->animate("alternate_poison");
    }
    for (const char* kind : {"shock", "alternate_shock", "weaken"}) {
        if (!hasstatus(kind)) continue;
        cursed = true;
        // The candidates are gathered afresh for each kind, so one card can get both shock and
        // weaken, but not the same kind twice. Shock 3 with two cards curses both and leaves 1 on
        // the status.
        std::vector<CardPtr> cards = cursecandidates();
        StatusPtr s = getstatus(kind);
        for (bool first = true; s && s->value >= 1 && !cards.empty(); first = false) {
            cards.back()->animate(kind, 0, first);
            cards.pop_back();
            --s->value;
        }
    }
    if (hasstatus("silence"))
        if (CardPtr skill = getskillcard()) skill->animate("silence"), cursed = true;
    return cursed;
}

// The kept dice join the roll under way: the counters grow rather than restart.
void Fighter::allocatereserveddice() {
    Game::RunState& g = Game::state();
    for (std::int32_t face : reserveddice) {
        // rolldice restarts both counters, so the earlier amounts are saved and added back. If 1
        // of 3 dice had landed, a kept die makes it 1 of 4.
        const std::int32_t placed = g.diceplaced, toplace = g.dicetoplace;
        auto d = rolldice(1, isplayer ? BOTTOM : 0);
        g.diceplaced += placed;
        g.dicetoplace += toplace;
        // The kept face replaces the rolled one.
        if (!d.empty()) d[0]->basevalue = face;
    }
    reserveddice.clear();
}

// Counts dice that can still be used and lie on no card; a die whose card no longer exists counts
// as free.
std::int32_t Fighter::remainingdice() const {
    return static_cast<std::int32_t>(
        std::count_if(dicepool.begin(), dicepool.end(),
                      [](const DicePtr& d) { return d->available() && d->assigned.expired(); }));
}

} // namespace elements
