/*
 * Holds one die's behaviour: its roll, its ways of being used up, its flights off and onto the
 * stage, and its frame-by-frame handling. update drives the rest: it advances timers, handles the
 * pointer, then moves the die and pins it to its slot. Dragging depends on the shared Game::ui()
 * counters, so the dice must be updated in a steady order. Drawing and overlays go through
 * DiceViewHooks, and timed changes through tweens whose durations are divided by the game speed.
 */
#include "elements/dice/Dice.h"

#include <cmath>

#include "dyn/Std.h"
#include "elements/dice/DiceViewHooks.h"
#include "elements/motion/FieldSlide.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/turns/Fight.h"
#include "game/config/BuildConfig.h"
#include "game/data/Rules.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Random.h"
#include "lumenkitaddons/Easing.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

// A divisor for tween times: at speed 2 a 0.5 second flight takes 0.25. Zero or less counts as 1,
// which keeps the division valid.
double speed() {
    const double s = BuildConfig::state().speed;
    return s > 0 ? s : 1.0;
}

std::int32_t pickface(const std::vector<std::int32_t>& faces) {
    return lumenkit::Random::pick(faces).value_or(0);
}

double expoin(double t, double b, double c, double d) {
    return lumenkitaddons::Easing::easeInExpo(t, b, c, d);
}

} // namespace

Dice::Dice(double x, double y)
    : x(x), y(y), startdraggingposition(utils::Point::make()), targetx(x), targety(y) {
    // Hiding the overlay sets its alpha to 0, so the alpha of 1 has to be set afterwards.
    set_showoverlayimage(false);
    overlayimage_alpha = 1.0;
}

void Dice::roll(const dyn::InstancePtr& fighter) {
    const Rules::State& r = Rules::state();
    const auto f = Fighter::of(fighter);
    const bool player = f && f->isplayer;
    std::int32_t face;
    // The enemy rule is tested first: with both rules on, enemies roll from their own range and
    // the player rolls a plain 1 to 6. A die without a fighter counts as an enemy's.
    if (r.modifyenemydicerange)
        face = player ? lumenkit::Random::int_(1, 6) : pickface(r.actualenemydicerange);
    else if (r.modifyplayerdicerange)
        face = player ? pickface(r.actualplayerdicerange) : lumenkit::Random::int_(1, 6);
    else
        face = lumenkit::Random::int_(1, 6);
    // Custom ranges may hold other numbers: 8 becomes 6, and the 0 that pickface gives when
    // nothing is picked becomes 1.
    basevalue = std::clamp(face, 1, 6);
}

std::shared_ptr<Fighter> Dice::ownerfighter() const { return Fighter::of(owner.lock()); }

// assigned is a weak reference, so a die whose card has been destroyed counts as free again.
bool Dice::available() const { return assigned.expired() && !locked && !consumed; }

void Dice::copyfrom(const Dice& other) {
    // Position, owner, slot and burning state are not taken over.
    temporary = other.temporary;
    basevalue = other.basevalue;
    modifier = other.modifier;
    blind = other.blind;
}

std::string Dice::toString() const {
    std::string s = std::to_string(basevalue);
    // A burning, locked 4 on a card reads "(4)!lock".
    if (!assigned.expired()) s = "(" + s + ")";
    if (burn) s += "!";
    if (alternateburn) s += "alt!";
    if (priority) s += "PRIORITY";
    if (locked) s += "lock";
    return s;
}

bool Dice::set_showoverlayimage(bool show) {
    showoverlayimage = show;
    // Hiding also puts the fire out, so callers lose burn with the overlay. alternateburn is left
    // alone; callers that want it cleared do so themselves.
    if (!show) {
        burn = false;
        overlayimage_alpha = 0;
        if (const auto& hook = DiceViewHooks::current().removeoverlay; graphic && hook) hook(*this);
    }
    return show;
}

bool Dice::intween(const dyn::Value& object) { return Game::intween(object); }

// --- consumption ---

void Dice::consumemark() {
    consumed = true;
    priority = false;
}

void Dice::fade(double from, double seconds) {
    // With zero seconds no tween starts and the die stays at this alpha, which is why consumenow
    // passes 0.
    dicealpha = from;
    if (seconds > 0) {
        kit::tween::Tweens::Spec spec;
        spec.seconds = seconds / speed();
        // Easing in exponentially keeps the die visible for most of the time and drops it near the
        // end.
        spec.curve = &expoin;
        kit::tween::Tweens::shared().to(
            shared_from_this(), {FieldSlide::property("dicealpha", dicealpha, 0)}, std::move(spec));
    }
    if (showoverlayimage) {
        burn = false;
        alternateburn = false;
        set_showoverlayimage(false);
    }
}

void Dice::consumenow() {
    if (consumed) return;
    consumemark();
    fade(0, 0);
}

void Dice::consumedice() {
    // A second call would start the fade over. The mark is set before the fade, so the die is
    // unavailable at once while still visible.
    if (consumed) return;
    consumemark();
    fade(dicealpha, 0.25);
}

void Dice::fastconsumedice() {
    if (consumed) return;
    consumemark();
    fade(0.8, 0.125);
}

void Dice::veryfastconsumedice(double seconds) {
    if (consumed) return;
    consumemark();
    fade(0.8, seconds);
}

double Dice::offscreeny(std::int32_t direction) {
    constexpr std::int32_t bottom = -300000;
    // One special value means down and any other means up. On a stage 1080 high the targets are
    // 1320 and -240.
    return direction == bottom ? StageSize::current().height + 240 : -240;
}

void Dice::flyoff(std::int32_t direction, double delay, std::function<void(Dice&)> then) {
    kit::tween::Tweens::Spec spec;
    spec.seconds = 0.5 / speed();
    spec.delay = delay / speed();
    // Held weakly so the callback does not keep the die alive; if the die is gone, the follow-up
    // is skipped.
    std::weak_ptr<Dice> me = std::static_pointer_cast<Dice>(shared_from_this());
    spec.complete = [me, then = std::move(then)] {
        if (auto d = me.lock()) then(*d);
    };
    kit::tween::Tweens::shared().to(
        shared_from_this(), {FieldSlide::property("y", y, offscreeny(direction))}, std::move(spec));
}

void Dice::removedice(std::int32_t direction, double delay) {
    // The die counts as consumed only once it has landed off stage, not during the flight.
    flyoff(direction, delay, [](Dice& d) { d.consumenow(); });
}

void Dice::animatereroll(std::int32_t face, std::int32_t direction, double delay) {
    const std::int32_t v = std::clamp(face, 1, 6);
    // Saved before the flight changes y, as the way back ends here. The new face is set off stage,
    // where the switch is not seen; without a delay the round trip takes one second at speed 1.
    const double back = y;
    flyoff(direction, delay, [v, back](Dice& d) {
        d.basevalue = v;
        kit::tween::Tweens::Spec spec;
        spec.seconds = 0.5 / speed();
        kit::tween::Tweens::shared().to(d.shared_from_this(),
                                        {FieldSlide::property("y", d.y, back)}, std::move(spec));
    });
}

void Dice::animateremovedice(std::int32_t direction) {
    flyoff(direction, 0, [](Dice& d) {
        d.consumed = true;
        d.dicealpha = 0;
        if (!d.showoverlayimage) return;
        d.set_showoverlayimage(false);
        d.alternateburn = false;
    });
}

void Dice::burnnow() {
    set_showoverlayimage(true);
    overlayimage = "fire";
    if (const auto& hook = DiceViewHooks::current().loadoverlay) hook(*this, "fire");
    overlayimage_xoff = -30;
    overlayimage_yoff = -141;
    overlayimage_frame = 0;
    // Starts almost invisible. The two 0.02 values below are the time per frame and the countdown
    // to the next one.
    overlayimage_alpha = 0.01;
    overlayimage_animate = 0.02;
    overlayimage_animatetime = 0.02;
    overlayimage_repeat = true;
    burn = true;
}

void Dice::draw() {
    if (const auto& hook = DiceViewHooks::current().draw) hook(*this);
}

void Dice::remove() {
    if (const auto& hook = DiceViewHooks::current().remove; graphic && hook) hook(*this);
}

void Dice::dispose() {
    // The tweens are stopped first, and the graphic is released last because the hook still needs
    // it.
    kit::tween::Tweens::shared().stop(this);
    if (const auto& hook = DiceViewHooks::current().dispose; graphic && hook) hook(*this);
    graphic.reset();
}

// --- per frame ---

void Dice::pintoslot() {
    auto card = assigned.lock();
    if (!card || inlerp || card->skillcard == "witch") return;
    // A negative position turns into a huge index here, so the size check below rejects it too.
    const auto i = static_cast<std::size_t>(assignedposition);
    const Game::UiState& g = Game::ui();
    const bool shocked = card->shockedsetting > 0;
    const auto& positions = shocked ? card->shocked_slotpositions : card->slotpositions;
    if (i >= positions.size()) return;
    double sx = 0, sy = 0;
    // Shocked cards have their own slot positions and take no slot shake. Otherwise a card at x
    // 100 with a slot at 40 and a shake of 3 puts the die at 143 plus the global offset.
    if (!shocked && i < card->slotshake.size()) {
        sx = card->slotshake[i]->x;
        sy = card->slotshake[i]->y;
    }
    x = card->x + positions[i]->x + sx + g.dicexoffset;
    y = card->y + positions[i]->y + sy + g.diceyoffset;
}

void Dice::advancetimers() {
    const double dt = Game::state().deltatime;
    if (flash > 0) flash = std::max(0.0, flash - dt);
    if (!showoverlayimage || !(overlayimage_animate > 0)) return;
    overlayimage_animatetime -= dt;
    if (overlayimage_animatetime > 0) return;
    // The overshoot is dropped, so a call advances at most one frame, however long the frame took.
    overlayimage_animatetime = overlayimage_animate;
    // No overlay loaded means no frames to show: a loop rests on frame 0, a single run ends.
    const auto& frames = DiceViewHooks::current().overlayframes;
    const std::int32_t total = graphic && frames ? frames(*this) : 0;
    const std::int32_t next = overlayimage_frame + 1;
    if (overlayimage_repeat) {
        overlayimage_frame = total > 0 ? next % total : 0;
        return;
    }
    // With 8 frames, a next of 8 ends the single run here, while a loop wraps to 0. Ending it
    // hides the overlay and so clears burn.
    overlayimage_frame = next;
    if (next >= total) set_showoverlayimage(false);
}

bool Dice::mouseover() const {
    const auto p = DiceViewHooks::pointerposition();
    return lumenkit::Geom::inbox(p.x, p.y, x, y, dicesize, dicesize);
}

// A click on a locked die jolts it; it is never draggable.
void Dice::lockedclick() {
    // A jolt still under way blocks a new one until both offsets are back at 0.
    if (!lumenkit::Mouse::leftclick() || shakex != 0 || shakey != 0 || !mouseover()) return;
    const double t = 0.08 / speed();
    const auto me = shared_from_this();
    for (auto [name, f] : {std::pair{"shakex", &shakex}, std::pair{"shakey", &shakey}}) {
        *f = lumenkit::Random::int_(-24, 24);
        kit::tween::Tweens::Spec spec;
        spec.seconds = t;
        kit::tween::Tweens::shared().to(me, {FieldSlide::property(name, *f, 0)}, std::move(spec));
    }
    Game::sfx("_lock");
}

bool Dice::draggable() {
    bool d = canbedragged && Fight::state().turn == "player";
    if (locked) {
        // Called from the query itself, so a locked die reacts to clicks even outside the player's
        // turn.
        lockedclick();
        d = false;
    }
    if (frozen || consumed || Fight::state().selectspellslotmode) d = false;
    if (!d) return false;
    const auto card = assigned.lock();
    // A die on a card can be taken back only while that card is ready.
    return !card || card->ready;
}

// Picking up a burning die puts the fire out at the owner's cost.
void Dice::paypickupcost() {
    burn = false;
    set_showoverlayimage(false);
    // The owner is both parties of the script: a cost of 2 runs "attack(2, FIRE);" from the owner
    // on the owner.
    const auto self = owner.lock();
    Script::actionexecute("attack(" + std::to_string(Rules::state().burningdicecost) + ", FIRE);",
                          self, self, 0);
    Game::sfx("pickupburningdice");
}

// Taking a die out of a spare slot fires the card it leaves.
void Dice::releasesparedie() {
    const auto card = assigned.lock();
    if (!card) return;
    // The slot is looked up before the die is removed, since assignedposition is what finds it.
    // The local card pointer keeps the card usable afterwards.
    const auto i = static_cast<std::size_t>(assignedposition);
    if (i >= card->slots.size() || !Game::diceslotissparedice(card->slots[i])) return;
    card->ready = true;
    card->removedice(std::static_pointer_cast<Dice>(shared_from_this()));
    Fight::useequipmentifready(card, Game::player(), Game::monster());
}

void Dice::pickup() {
    Game::UiState& g = Game::ui();
    const auto p = DiceViewHooks::pointerposition();
    startdraggingposition = utils::Point::make(p.x, p.y);
    // Flights in progress land at once where they were going.
    if (Game::intween(dyn::Value::instance(shared_from_this())))
        kit::tween::Tweens::shared().stop(this, true);
    if (burn)
        paypickupcost();
    else
        Game::sfx(blind ? "pickupblinddice" : "pickupdice");
    dicecol = 0xFFFFFF;
    // id_dice is this die's number only during its own update, so pickup must be called from
    // there.
    g.active_dice = g.id_dice;
    g.active_diceobj = shared_from_this();
    g.selected_dice = shared_from_this();
    releasesparedie();
}

void Dice::drag() {
    const auto p = DiceViewHooks::pointerposition();
    const auto dragged = std::dynamic_pointer_cast<Dice>(Game::ui().active_diceobj);
    // A move along one axis only leaves the die on its card.
    if (p.dx != 0 && p.dy != 0 && dragged)
        if (auto card = dragged->assigned.lock()) card->removedice(dragged);
    // A die still assigned after a straight move is put back on its slot by pintoslot later in the
    // same update. On a stage 1920 wide, x stays within -120 and 1800.
    x = std::clamp(x + p.dx, -120.0, StageSize::current().width - 120.0);
    y = std::clamp(y + p.dy, -120.0, StageSize::current().height - 120.0);
}

void Dice::move() {
    if (!hasmotion) return;
    vx += ax;
    vy += ay;
    // Acceleration shrinks by 1 per call towards 0. From rest with ax 3, vx becomes 3 and is
    // damped to 1.8, and ax falls to 2; the next call gives 3.8 damped to 2.28. Steps count calls,
    // not seconds.
    for (double* a : {&ax, &ay}) *a = *a > 1 ? *a - 1 : (*a < -1 ? *a + 1 : 0);
    vx *= 0.6;
    vy *= 0.6;
    if (std::abs(vx) < 0.05) vx = 0;
    if (std::abs(vy) < 0.05) vy = 0;
    x += vx;
    y += vy;
    if (vx == 0 && vy == 0) hasmotion = false;
}

void Dice::kick(double angle, double strength) {
    hasmotion = true;
    // The angle is in degrees: 0 pushes right and 90 down, as y grows towards the bottom. Earlier
    // acceleration is replaced, while velocity is kept.
    ax = std::cos(angle * M_PI / 180) * strength;
    ay = std::sin(angle * M_PI / 180) * strength;
}

void Dice::update(std::int32_t size) {
    Game::UiState& g = Game::ui();
    // Counted before the alpha test, so a faded die still uses up its number and those after it
    // keep theirs.
    ++g.id_dice;
    dicesize = size;
    if (!(dicealpha > 0)) return;
    dicecol = 0xDDDDDD;
    advancetimers();
    bool dragged = false;
    if (draggable()) {
        if (mouseover()) {
            dicecol = 0xEEEEEE;
            g.hot_dice = g.id_dice;
            if (g.active_dice == 0 && lumenkit::Mouse::leftheld()) pickup();
        }
        // Tested outside the pointer check, so a fast pointer that leaves the die does not drop
        // it.
        dragged = g.active_dice == g.id_dice;
        if (dragged) drag();
    }
    if (!dragged) move();
    // Runs after drag and move, so a slot overrides both.
    pintoslot();
    // Later tints win: highlight over temporary, and temporary over the hover and pickup colours.
    if (temporary) dicecol = 0xF7E26B;
    if (highlight > 0) dicecol = highlight;
    Animation::runqueue(animation);
}

} // namespace elements
