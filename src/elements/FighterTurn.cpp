/*
 * Runs a fighter's turn from the reset at its start, through dice rolls and cards sliding in, to
 * the scripts and status sweep at its end. Rolls and card moves are handed to the shared tweens,
 * whose completions raise placed counters in Game::state() towards the totals set here. Statuses
 * are spent along the way: some on dice as they are rolled, others on cards as curse animations.
 * The turn name in CombatStandin has to be set before the equipment is prepared, since that step
 * depends on whose turn it is.
 */
#include <algorithm>

#include "elements/Dice.h"
#include "elements/Equipment.h"
#include "elements/Fighter.h"
#include "elements/StatusApply.h"
#include "elements/StatusEffect.h"
#include "game/BuildConfig.h"
#include "game/CombatStandin.h"
#include "game/EquipmentStandin.h"
#include "game/Game.h"
#include "game/Script.h"
#include "game/Standins.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Random.h"

namespace elements {

namespace {

using CS = CombatStandin;
constexpr std::int32_t BOTTOM = 1; // lumenkit.Gfx.BOTTOM
constexpr double W = EquipmentStandin::screenwidth;
constexpr double H = EquipmentStandin::screenheight;

// Dice are 240 square, and edges that only touch do not overlap: at the same y, x of 0 and 240 are
// clear of each other, 0 and 239 are not.
bool overlaps(double x, double y, const std::vector<std::pair<double, double>>& occupied) {
    return std::any_of(occupied.begin(), occupied.end(), [&](const auto& p) {
        return x < p.first + 240 && p.first < x + 240 && y < p.second + 240 && p.second < y + 240;
    });
}

// The closures hold f by reference, so the object that owns the field must live for as long as
// they may be called. The end value is copied.
kit::tween::Tweens::Property prop(const char* name, double& f, double to) {
    return {name, [&f] { return f; }, [&f](double v) { f = v; }, to};
}

void runscript(const std::string& script, const std::string& kind) {
    if (!script.empty()) Script::rungamescript(script, kind);
}

} // namespace

void Fighter::startturn() {
    saveturnhistory("startturn");
    equipmenthistory = std::make_shared<dyn::Array>();
    CS::State& c = CS::state();
    if (isplayer) {
        // Only the player's turns move the flee delay and the turn count.
        c.turn = "player";
        --c.fleedelay;
        ++c.turncount;
    } else {
        c.turn = "monster";
    }
    Standins::state().combatturn = c.turn;
    doendturnnow = false;
    roll_total = roll_totaldice = roll_realtotal = 0;
    roll_barposition = 0;
    roll_jackpot = roll_offset = roll_range = 0;
    roll_error = false;
    roll_jackpotbonus = 1;
    // Old dice are disposed before the pool drops its pointers to them.
    for (const DicePtr& d : dicepool) d->dispose();
    dicepool.clear();
    lastequipmentused = nullptr;
    prepequipment();
    reset_readynextturn();
    dropstartturnstatuses();
    // Asked after the start-of-turn statuses have dropped, so a confuse that has just ended does
    // not count.
    c.isconfused = hasstatus("confuse");
    for (const CardPtr& card : equipment) card->resetskillsfornewturn();
    equipmentused = 0;
    runbeforestartturnscripts();
}

void Fighter::dropstartturnstatuses() {
    for (std::size_t i = 0; i < status.size();) {
        StatusPtr s = status[i];
        if (!s->remove_at_startturn) {
            ++i;
        } else if (s->selfinflicted) {
            s->selfinflicted = false;
            ++i;
        } else {
            // The next status moves into slot i, so i stays put. The copy in s keeps the type
            // readable after the erase.
            status.erase(status.begin() + static_cast<std::ptrdiff_t>(i));
            onstatusremove(s->type);
        }
    }
}

void Fighter::placedie(Dice& die, std::int32_t i, std::int32_t position,
                       std::vector<std::pair<double, double>>& occupied) {
    double x, y;
    if (position != BOTTOM) {
        // Tries places from x 2040 leftwards in steps of 300. After 240 the next step would give
        // -60, so the search returns to 2040 one row further down.
        x = 2040, y = 120;
        // Passes repeat until one moves nothing, because a shift away from one die can land on
        // another that was already checked.
        for (bool moved = true; moved && x > 0 && y > 0;) {
            moved = false;
            for (std::size_t k = 0; k < occupied.size(); ++k)
                if (overlaps(x, y, {occupied[k]})) {
                    moved = true;
                    if ((x -= 300) <= 60) x = 2040, y += 300;
                }
        }
    } else {
        // The player's dice start in six columns, so die 7 begins in column 1, and a taken place
        // pushes them right, then up a row.
        x = (i % 6) * 300 + Game::state().playerdicexposition;
        y = H - Game::state().playerdiceyposition;
        for (bool moved = true; moved && x > 0 && y > 0;) {
            moved = false;
            for (std::size_t k = 0; k < occupied.size(); ++k)
                if (overlaps(x, y, {occupied[k]})) {
                    moved = true;
                    if ((x += 300) >= 3300) x = 1596, y -= 300;
                }
        }
    }
    // The search may stop with a place beyond the screen, so the target is clamped to keep the
    // whole die visible.
    die.targetx = std::min(std::max(x, 0.0), W - 240);
    die.targety = std::min(std::max(y, 0.0), H - 240);
    die.x = die.targetx;
    die.y = position != BOTTOM ? -270 : H + 30;
    // The target is recorded, not the off-screen start, so the next die of the same roll keeps
    // clear of it.
    occupied.emplace_back(die.targetx, die.targety);
}

std::vector<Fighter::DicePtr> Fighter::rolldice(std::int32_t count, std::int32_t position,
                                                double startx, double starty,
                                                const std::string& sound, bool turnroll) {
    (void)turnroll;
    Game::State& g = Game::state();
    // The counters restart with each roll; a caller adding to a roll under way has to save them
    // and add them back.
    g.dicetoplace = count;
    g.diceplaced = 0;
    std::int32_t blind = statusvalue("blind");
    std::int32_t lock = statusvalue("lock");
    std::int32_t fire = statusvalue("fire");
    std::int32_t ice = statusvalue("ice");
    const bool hadblind = blind > 0;
    // Effects play one after another on a shared clock. With lock 1 and fire 2, the first die gets
    // lock at 0.6 and fire at 0.85, the second gets fire at 1.1.
    double delay = 0.6;
    std::vector<std::pair<double, double>> occupied;
    for (const DicePtr& d : dicepool)
        occupied.emplace_back(d->playinganimation ? d->targetx : d->x,
                              d->playinganimation ? d->targety : d->y);
    const double speed = BuildConfig::state().speed;
    std::vector<DicePtr> rolled;
    for (std::int32_t i = 0; i < count; ++i) {
        auto die = std::make_shared<Dice>(W, H);
        die->owner = shared_from_this();
        if (blind > 0) --blind, die->blind = true;
        if (lock > 0) die->animate("lock", delay), --lock, delay += 0.25;
        if (fire > 0) die->animate("fire", delay), --fire, delay += 0.25;
        placedie(*die, i, position, occupied);
        kit::tween::Tweens::Spec spec;
        spec.seconds = 0.5 / speed;
        // Each die leaves 0.2 after the one before, divided by speed: at speed 2 the third starts
        // after 0.2 seconds.
        spec.delay = i * 0.2 / speed;
        // The weak pointer keeps the completion from owning the die. The counter still rises if
        // the die has gone, so the placed count can reach its total.
        std::weak_ptr<Dice> weak = die;
        spec.complete = [weak] {
            if (auto d = weak.lock()) d->playinganimation = false;
            ++Game::state().diceplaced;
        };
        die->playinganimation = true;
        std::vector<kit::tween::Tweens::Property> props{prop("y", die->y, die->targety)};
        // A startx of 0 means no starting point was given: the die keeps its column, slides in
        // vertically, and starty is ignored.
        if (startx != 0) {
            die->x = startx;
            die->y = starty;
            props.push_back(prop("x", die->x, die->targetx));
        }
        kit::tween::Tweens::shared().to(die, std::move(props), std::move(spec));
        die->roll(shared_from_this());
        rolled.push_back(die);
        dicepool.push_back(die);
    }
    Game::sfx(sound);
    // Ice searches the whole pool, not just the new dice. Setting frozen at once lets the next
    // search pass over this die.
    for (; ice > 0; --ice) {
        DicePtr d = Game::gethighestunfrozendice(dicepool);
        if (!d) break;
        d->frozen = true;
        d->animate("ice", delay);
        delay += 0.25;
    }
    if (hadblind && hasstatus("blind")) getstatus("blind")->value = 0;
    // What found no die is taken off the status: fire 3 over two dice leaves 1, and the value
    // drops by 1.
    for (auto [kind, left] : {std::pair{"ice", ice}, {"fire", fire}})
        if (left > 0 && hasstatus(kind)) getstatus(kind)->value -= left;
    Game::updatedicehistory(rolled);
    return rolled;
}

void Fighter::prepequipment() {
    for (const CardPtr& c : equipment) {
        c->unweaken();
        c->damagethisturn = c->damagethisscript = 0;
    }
    // Spent once-per-battle cards leave the list as a monster turn begins, before the reset below,
    // so that only the remaining cards are reset.
    if (CS::state().turn == "monster")
        std::erase_if(equipment, [](const CardPtr& c) {
            if (c->onceperbattle && c->usedthisbattle) c->dispose();
            return c->onceperbattle && c->usedthisbattle;
        });
    for (const CardPtr& c : equipment) c->resetfornewturn(CS::state().turn);
}

void Fighter::fetchequipment(const std::string& side) {
    std::vector<CardPtr> cards = getequipmentposition();
    Game::State& g = Game::state();
    g.equipmentplaced = 0;
    g.equipmenttoplace = static_cast<std::int32_t>(cards.size());
    equipmentslotsleft = 0;
    const double speed = BuildConfig::state().speed;
    for (std::size_t k = 0; k < cards.size(); ++k) {
        CardPtr c = cards[k];
        c->y = c->finalpos->y;
        c->x = side == "left" ? -(c->width * 1.5) : W + c->width * 0.5;
        c->initialpos = utils::Point::make(c->x, c->y);
        // A card that is not ready keeps its slot in the row but stays off screen, and is taken
        // off the total so that nothing waits for it.
        if (!c->ready) {
            --g.equipmenttoplace;
            continue;
        }
        kit::tween::Tweens::Spec spec;
        spec.seconds = 0.5 / (EquipmentStandin::animationspeed * speed);
        // The last card leaves first: of four cards, the one at index 3 has no delay and the one
        // at index 0 waits 0.3 / speed.
        spec.delay = 0.1 * static_cast<double>(cards.size() - 1 - k) / speed;
        spec.complete = [] { ++Game::state().equipmentplaced; };
        kit::tween::Tweens::shared().to(c, {prop("x", c->x, c->finalpos->x)}, std::move(spec));
    }
}

void Fighter::reset_readynextturn() {
    for (const CardPtr& c : equipment) {
        c->availablethisturn = true;
        // A card barred from the next turn sits out exactly this one, as its flag is restored at
        // the same time.
        if (!c->availablenextturn) c->availablenextturn = true, c->availablethisturn = false;
    }
}

void Fighter::runbeforestartturnscripts() {
    runscript(scriptbeforestartturn, "fighter_scriptbeforestartturn");
    for (const CardPtr& c : equipment)
        runscript(c->scriptbeforestartturn, "equipment_scriptbeforestartturn");
}

void Fighter::runonstartturnscripts() {
    runscript(scriptonstartturn, "fighter_scriptonstartturn");
    for (const CardPtr& c : equipment)
        runscript(c->scriptonstartturn, "equipment_scriptonstartturn");
}

void Fighter::endturn() {
    // Scripts run before the statuses take effect and are swept, so they still see those that end
    // with this turn.
    runscript(scriptendturn, "fighter_scriptendturn");
    for (const CardPtr& c : equipment) runscript(c->scriptendturn, "equipment_scriptendturn");
    StatusApply::endturn(*this);
    for (std::size_t i = 0; i < status.size();) {
        if (status[i]->remove_at_endturn)
            removestatus(status[i]->type);
        else
            ++i;
    }
}

void Fighter::endturnnow() {
    doendturnnow = true;
    Game::sfx("clicked_nextturn");
    EquipmentStandin::tutorialevent("playerendturn");
    CS::state().equipmentfreezekludge = 0;
    // Commands are queued in this order so that the tidy-up comes after the wait for the card
    // animations.
    CS::addcommand("wait", "playerequipmentanimating");
    CS::addcommand("playertidyup");
}

// The cards a curse may reach, in random order; taken from the back.
std::vector<Fighter::CardPtr> Fighter::cursecandidates() const {
    std::vector<CardPtr> cards;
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
        // Takes one card whatever the status value, which is left unchanged here.
        std::vector<CardPtr> cards = cursecandidates();
        if (!cards.empty()) cards.back()->animate("alternate_poison");
    }
    for (const char* kind : {"shock", "alternate_shock", "weaken"}) {
        if (!hasstatus(kind)) continue;
        cursed = true;
        // Candidates are drawn afresh for each status, so one card can receive both shock and
        // weaken.
        std::vector<CardPtr> cards = cursecandidates();
        StatusPtr s = getstatus(kind);
        // Spends one point per card until points or cards run out: shock 3 with two cards curses
        // both and leaves 1. The point goes now, ahead of the animation.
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
    Game::State& g = Game::state();
    for (std::int32_t face : reserveddice) {
        // Rolling one die resets both counters, so the old values are added back: 3 placed of 5
        // becomes 3 of 6.
        const std::int32_t placed = g.diceplaced, toplace = g.dicetoplace;
        auto d = rolldice(1, isplayer ? BOTTOM : 0);
        g.diceplaced += placed;
        g.dicetoplace += toplace;
        // The kept face replaces whatever the roll gave.
        if (!d.empty()) d[0]->basevalue = face;
    }
    reserveddice.clear();
}

std::int32_t Fighter::remainingdice() const {
    return static_cast<std::int32_t>(
        std::count_if(dicepool.begin(), dicepool.end(),
                      [](const DicePtr& d) { return d->available() && d->assigned.expired(); }));
}

} // namespace elements
